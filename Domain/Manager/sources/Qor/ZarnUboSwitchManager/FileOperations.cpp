/*
 * Implements the file helpers on POSIX calls, with a local Fd owner so that every early return
 * closes its descriptors. Failures return false or nullopt and leave errno for ErrorText;
 * DeleteAllFiles copies the value of the error_code into errno.
 */
#include "Qor/ZarnUboSwitchManager/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "Qor/FileSystem/FileSystem.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

using Qor::FileSystem::FileSystem;

// Closes on scope exit and keeps errno.
class Fd
{
public:
    explicit Fd(int fd)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd < 0)
            return;
        // close can change errno, so the value is saved to keep the failing call's error for the
        // caller.
        int const error = errno;
        ::close(m_fd);
        errno = error;
    }
    Fd(Fd const&) = delete;
    Fd& operator=(Fd const&) = delete;
    int Get() const { return m_fd; }
    // m_fd is set to -1 first so the destructor does not close the descriptor again. A failing
    // final close makes the whole copy fail.
    bool Close()
    {
        int const fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

} // namespace

bool FileOperations::SameFile(std::string const& first, std::string const& second)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool FileOperations::CopyFile(std::string const& source, std::string const& target, mode_t mode)
{
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
        return false;
    Fd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode));
    // The open mode applies only when the file is created and is masked by umask, so fchmod forces
    // the mode on an existing target too.
    if (out.Get() < 0 || ::fchmod(out.Get(), mode) != 0)
        return false;
    std::vector<char> buffer(1 << 16);
    for (;;)
    {
        ssize_t const read = ::read(in.Get(), buffer.data(), buffer.size());
        if (read < 0)
        {
            // A read interrupted by a signal is retried instead of failing the copy.
            if (errno == EINTR)
                continue;
            return false;
        }
        if (read == 0)
            break;
        if (!FileSystem::WriteAll(out.Get(), buffer.data(), static_cast<std::size_t>(read)))
            return false;
    }
    return out.Close();
}

bool FileOperations::CreateDirectories(std::string const& path, mode_t mode)
{
    std::string prefix;
    std::size_t position = 0;
    while (position < path.size())
    {
        // The search starts at position + 1 so a leading slash is not a split point. For "/a/b"
        // the prefixes are "/a" and then "/a/b".
        std::size_t const next = path.find('/', position + 1);
        prefix = path.substr(0, next);
        position = next == std::string::npos ? path.size() : next;
        if (prefix.empty() || prefix == "/")
            continue;
        // An existing entry is accepted, but it must be a folder: stat follows links, and a plain
        // file sets ENOTDIR.
        if (::mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST)
            return false;
        struct stat status
        {
        };
        if (::stat(prefix.c_str(), &status) != 0)
            return false;
        if (!S_ISDIR(status.st_mode))
        {
            errno = ENOTDIR;
            return false;
        }
    }
    return true;
}

bool FileOperations::DeleteAllFiles(std::string const& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
    {
        errno = error.value();
        return false;
    }
    for (auto const& entry : entries)
    {
        // Each entry is removed with remove_all; the first failure stops the loop and leaves the
        // remaining entries in place.
        std::filesystem::remove_all(entry.path(), error);
        if (error)
        {
            errno = error.value();
            return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> FileOperations::FreeSpace(std::string const& folder)
{
    struct statvfs status
    {
    };
    if (::statvfs(folder.c_str(), &status) != 0)
        return std::nullopt;
    // The available blocks are multiplied by the fragment size in 64 bits, so large file systems
    // do not overflow.
    return std::uint64_t{status.f_bavail} * status.f_frsize;
}

std::string FileOperations::ErrorText(int error)
{
    return std::strerror(error);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
