/*
 * Implements the file-system helpers on POSIX calls, answering false on failure with errno kept
 * through any cleanup. Type checks use stat or lstat; copying streams through a fixed buffer and
 * removes a failed destination; deletion opens the directory once and walks it with openat,
 * fstatat and unlinkat. Cleanup helpers restore errno after close calls so the caller sees the
 * error of the step that failed.
 */
#include "Qor/FileSystem/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor
{
namespace FileSystem
{

namespace
{

bool HasType(char const* path, bool followLinks, mode_t type)
{
    struct stat status;
    // stat follows a link to its target while lstat reports the link itself; S_IFMT masks off the
    // permission bits before the type is compared.
    int const result = followLinks ? ::stat(path, &status) : ::lstat(path, &status);
    return result == 0 && (status.st_mode & S_IFMT) == type;
}

// Closes a descriptor and keeps errno unless the close itself is what failed.
bool CloseKeepingError(int fd)
{
    int const error = errno;
    bool const closed = ::close(fd) == 0;
    if (closed)
        errno = error;
    return closed;
}

bool CopyContent(int from, int to)
{
    // Reads 64 KiB chunks until read answers 0 at end of file, retrying interrupted reads; a
    // failed write stops at once.
    char buffer[65536];
    for (;;)
    {
        ssize_t const n = ::read(from, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!FileSystem::WriteAll(to, buffer, static_cast<std::size_t>(n)))
            return false;
    }
}

struct DirectoryCloser
{
    void operator()(DIR* directory) const
    {
        // errno is saved around closedir so destroying the handle on a failure path does not
        // overwrite the error that caused it.
        int const error = errno;
        ::closedir(directory);
        errno = error;
    }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

// Empties the directory open on fd (taken over). Entries are reached relative
// to their directory, so no link on the way is followed and no joined path
// can outgrow a buffer.
bool DeleteEntries(int fd, std::regex const* pattern, bool recursive)
{
    // On success fdopendir owns fd and the handle's deleter closes it; on failure fd is still ours
    // and is closed here.
    DirectoryHandle directory(::fdopendir(fd));
    if (!directory)
    {
        CloseKeepingError(fd);
        return false;
    }
    int const directoryFd = ::dirfd(directory.get());
    for (;;)
    {
        // readdir answers null both at the end and on error; zeroing errno first tells the two
        // apart.
        errno = 0;
        dirent* entry = ::readdir(directory.get());
        if (!entry)
            return errno == 0;
        char const* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;

        bool isDirectory = entry->d_type == DT_DIR;
        // Some file systems leave d_type unknown, so the entry is examined without following
        // links; only recursive mode needs this, since a flat pass never descends.
        if (recursive && entry->d_type == DT_UNKNOWN)
        {
            struct stat status;
            if (::fstatat(directoryFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
            isDirectory = S_ISDIR(status.st_mode);
        }

        if (recursive && isDirectory)
        {
            // O_NOFOLLOW makes a symbolic link fail to open instead of being descended into; the
            // child descriptor passes to the recursive call, which owns it from then on.
            int const child = ::openat(directoryFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0 || !DeleteEntries(child, pattern, recursive))
                return false;
            if (::unlinkat(directoryFd, name, AT_REMOVEDIR) == 0)
                continue;
            // With a pattern, non-matching files may stay below and leave the sub-directory
            // non-empty, which is expected, so the walk goes on; POSIX allows either errno for a
            // non-empty directory.
            if ((errno == ENOTEMPTY || errno == EEXIST) && pattern)
                continue;
            return false;
        }
        // In recursive mode sub-directories are never tested against the pattern; other entries
        // must match the whole name.
        if (pattern && !std::regex_match(name, *pattern))
            continue;
        if (::unlinkat(directoryFd, name, 0) != 0)
            return false;
    }
}

bool DeleteAllIn(char const* directory, char const* pattern, bool recursive, int extraOpenFlags)
{
    int const fd = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraOpenFlags);
    if (fd < 0)
        return false;
    std::unique_ptr<std::regex> compiled;
    if (pattern)
    {
        try
        {
            // A bad pattern throws std::regex_error; the descriptor is closed before rethrowing.
            compiled = std::make_unique<std::regex>(pattern, std::regex::ECMAScript);
        }
        catch (...)
        {
            CloseKeepingError(fd);
            throw;
        }
    }
    return DeleteEntries(fd, compiled.get(), recursive);
}

} // namespace

bool FileSystem::IsDirectory(char const* path)
{
    return HasType(path, true, S_IFDIR);
}
bool FileSystem::IsFile(char const* path)
{
    return HasType(path, true, S_IFREG);
}
bool FileSystem::IsLink(char const* path)
{
    return HasType(path, false, S_IFLNK);
}

bool FileSystem::CreateDirectory(char const* path)
{
    return ::mkdir(path, 0777) == 0;
}

bool FileSystem::CreateDirectories(char const* path)
{
    std::string const whole(path);
    // Each '/' and the end of the string mark a prefix to check: "/a/b" gives "/a" then "/a/b",
    // while the leading slash at position 0 is skipped since it names the root.
    for (std::size_t end = 0; end <= whole.size(); ++end)
    {
        if (end < whole.size() && whole[end] != '/')
            continue;
        if (end == 0)
            continue;
        std::string const prefix = whole.substr(0, end);
        struct stat status;
        if (::stat(prefix.c_str(), &status) != 0)
        {
            // EEXIST is accepted so a directory made by someone else between stat and mkdir still
            // counts.
            if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
                return false;
        }
        else if (!S_ISDIR(status.st_mode))
        {
            errno = ENOTDIR;
            return false;
        }
    }
    return true;
}

bool FileSystem::DeleteFile(char const* path)
{
    return ::unlink(path) == 0;
}

bool FileSystem::WriteAll(int fd, char const* data, std::size_t size)
{
    while (size > 0)
    {
        ssize_t const written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FileSystem::CopyFile(char const* source, char const* destination)
{
    int const from = ::open(source, O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    struct stat sourceStatus, destinationStatus;
    // The source's device and inode identify it for the comparison with the destination before
    // anything is truncated.
    if (::fstat(from, &sourceStatus) != 0)
    {
        CloseKeepingError(from);
        return false;
    }
    // Opening the destination truncates it; onto the source that loses the file.
    if (::stat(destination, &destinationStatus) == 0 && destinationStatus.st_dev == sourceStatus.st_dev &&
        destinationStatus.st_ino == sourceStatus.st_ino)
    {
        CloseKeepingError(from);
        errno = EINVAL;
        return false;
    }
    int const to = ::open(destination, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (to < 0)
    {
        CloseKeepingError(from);
        return false;
    }
    bool copied = CopyContent(from, to);
    int error = errno;
    struct stat written;
    // Taken while the destination is still open, so the identity compared during cleanup is that
    // of the file actually written.
    bool const regular = ::fstat(to, &written) == 0 && S_ISREG(written.st_mode);
    // A failing close can lose written data, so it fails an otherwise good copy; an earlier error
    // is kept in preference.
    if (::close(to) != 0 && copied)
    {
        copied = false;
        error = errno;
    }
    ::close(from);
    if (!copied)
    {
        // Remove what was written, but only a regular file that is still the
        // one opened: never a device such as /dev/full, never a newer file.
        struct stat current;
        if (regular && ::lstat(destination, &current) == 0 && current.st_dev == written.st_dev &&
            current.st_ino == written.st_ino)
        {
            ::unlink(destination);
        }
        errno = error;
        return false;
    }
    return true;
}

bool FileSystem::DeleteAllFiles(char const* directory, char const* pattern, bool recursive)
{
    return DeleteAllIn(directory, pattern, recursive, 0);
}

bool FileSystem::DeleteAllFiles(char const* directory, bool recursive)
{
    return DeleteAllFiles(directory, nullptr, recursive);
}

bool FileSystem::DeleteDirectories(char const* directory)
{
    // O_NOFOLLOW refuses a link as the top directory; below it DeleteEntries never follows links
    // either.
    if (!DeleteAllIn(directory, nullptr, true, O_NOFOLLOW))
        return false;
    return ::rmdir(directory) == 0;
}

} // namespace FileSystem
} // namespace Qor
