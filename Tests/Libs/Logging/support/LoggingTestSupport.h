/*
 * Shared tools for the logging tests: a temporary directory removed on destruction, whole-file
 * reads and writes, line splitting, counting of non-overlapping matches, a parser for spdlog's
 * default line layout, and RunChild, which runs a program and collects its standard output. A
 * typical test creates a TempDir, writes a configuration into it, runs code or a helper process,
 * then reads the log files back. RunChild builds its command through QorTest::ChildCommand and
 * hands the way the child ended to QorTest::CheckChildEnd.
 */
#pragma once

// Small helpers shared by the logging tests: temporary directories, whole-file
// reads, and a child process whose standard output is captured.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/ChildCommand.h"
#include "Support/ChildProcess.h"

namespace LoggingTest
{

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qor-logging-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer with a unique suffix and creates the
        // directory, so m_path takes the final name from the modified pattern.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;

    std::filesystem::path const& Path() const { return m_path; }
    // Returns a std::string instead of a path, so results drop straight into string concatenation
    // and the string-taking helpers.
    std::string operator/(std::string const& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// A file that cannot be opened yields an empty string instead of an exception.
inline std::string ReadFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

inline void WriteFile(std::string const& path, std::string const& content)
{
    // trunc replaces any earlier content, and a write failure surfaces at flush as an exception
    // naming the path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

// getline adds no empty element for a final newline: "a\nb\n" gives "a" and "b", and "" gives
// nothing.
inline std::vector<std::string> SplitLines(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

inline std::size_t CountOccurrences(std::string const& text, std::string const& needle)
{
    std::size_t count = 0;
    // The search resumes after the end of each match, so matches never overlap: "aaa" holds "aa"
    // once.
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

// One line of spdlog's default pattern:
// "[YYYY-MM-DD HH:MM:SS.mmm] [name] [level] text".
struct LogLine
{
    std::string name;
    std::string level;
    std::string text;
};

inline bool ParseLogLine(std::string const& line, LogLine& parsed)
{
    // A 'd' in the shape matches any digit and every other character must match exactly; the shape
    // also covers the "[" that opens the name.
    static char const shape[] = "[dddd-dd-dd dd:dd:dd.ddd] [";
    std::size_t const shapeLength = sizeof(shape) - 1;
    if (line.size() < shapeLength)
        return false;
    for (std::size_t i = 0; i < shapeLength; ++i)
    {
        bool const ok = shape[i] == 'd' ? (line[i] >= '0' && line[i] <= '9') : line[i] == shape[i];
        if (!ok)
            return false;
    }
    // The name runs up to the next "] [", the level up to the following "] ", and the text is the
    // rest. For "...] [Command] [info] reached" this gives Command, info and reached. parsed is
    // only written once every check has passed.
    auto const nameEnd = line.find("] [", shapeLength);
    if (nameEnd == std::string::npos)
        return false;
    auto const levelEnd = line.find("] ", nameEnd + 3);
    if (levelEnd == std::string::npos)
        return false;
    parsed.name = line.substr(shapeLength, nameEnd - shapeLength);
    parsed.level = line.substr(nameEnd + 3, levelEnd - nameEnd - 3);
    parsed.text = line.substr(levelEnd + 2);
    return true;
}

struct ChildResult
{
    int exitCode = -1; // -1 unless the child exited normally
    std::string output;
};

// Runs the program with exactly these arguments (no shell) in workDir and
// collects its standard output; standard error stays the test's.
inline ChildResult RunChild(std::vector<std::string> const& arguments, std::string const& workDir)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    // argv points into command's strings, which stay alive until execv, and the child works on its
    // own copy after fork.
    std::vector<std::string> const command = QorTest::ChildCommand(arguments);
    std::vector<char*> argv;
    for (auto const& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t const pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
    {
        ::close(pipeFds[0]);
        // The child exits with 126 when chdir or dup2 fails and with 127 when execv returns; _exit
        // skips the stdio flushing and exit handlers copied from the parent.
        if (::chdir(workDir.c_str()) != 0 || ::dup2(pipeFds[1], STDOUT_FILENO) < 0)
            ::_exit(126);
        ::close(pipeFds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The write end is closed in the parent first, so read returns 0 once the child closes its
    // copy; otherwise the loop below would never see end of file.
    ChildResult result;
    char buffer[4096];
    for (;;)
    {
        // Reading is retried after EINTR and stops at end of file or on any other error.
        ssize_t const count = ::read(pipeFds[0], buffer, sizeof(buffer));
        if (count > 0)
        {
            result.output.append(buffer, static_cast<std::size_t>(count));
        }
        else if (count == 0 || errno != EINTR)
        {
            break;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    // waitpid is retried after EINTR so the child is always reaped before its status is read.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    // A child ended by a signal leaves exitCode at -1.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    QorTest::CheckChildEnd(arguments.front(), QorTest::EndingOf(status),
                           "(its report went to the test's standard error)");
    return result;
}

} // namespace LoggingTest
