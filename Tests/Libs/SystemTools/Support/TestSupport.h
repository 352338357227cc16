#pragma once

// Small helpers shared by the tests of the support libraries: temporary
// directories, whole-file reads and writes, and running a test's body in a
// forked child so that changes of signal state or of descriptor 1 stay
// there.

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QorTest
{

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qor-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;

    std::string const& Path() const { return m_path; }
    std::string operator/(std::string const& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void WriteFile(std::string const& path, std::string const& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

inline std::string ReadFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline bool Exists(std::string const& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// Writes an executable shell script.
inline std::string WriteScript(std::string const& path, std::string const& body)
{
    WriteFile(path, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
    return path;
}

struct ChildOutcome
{
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    std::string report; // what the child wrote to its report descriptor
};

// Runs body in a forked child. The child ends with body's result as its exit
// code; whatever it writes to the descriptor it is handed comes back in
// report. Exceptions in the child end it with code 99.
inline ChildOutcome RunInChild(std::function<int(int reportFd)> const& body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    pid_t const pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
    {
        ::close(fds[0]);
        int code = 99;
        try
        {
            code = body(fds[1]);
        }
        catch (...)
        {
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (;;)
    {
        ssize_t const n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            outcome.report.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

inline void Report(int fd, std::string const& text)
{
    std::size_t done = 0;
    while (done < text.size())
    {
        ssize_t const n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace QorTest
