#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// A descriptor for writes that never wait on the reader: a terminal or a pipe
// opened anew, non-blocking (the descriptor's own flags stay as they are, for
// whoever else writes there); a copy for anything else. -1 when none, or when
// the terminal or pipe cannot be opened so.
int NonBlockingCopy(int fd);
// Writes what the descriptor takes now (a socket's without waiting).
long WriteNow(int fd, char const* data, std::size_t size);

// The job's lines kept in a file of the run folder, appended one by one: it is
// moved to "<file>.bak" once beyond its size, so it stays within the size and
// a line. It is never opened through a link.
class JobLog
{
public:
    // Throws when the file is a link (or not a plain file).
    JobLog(std::string path, long size);
    ~JobLog();
    JobLog(JobLog const&) = delete;
    JobLog& operator=(JobLog const&) = delete;

    void Append(std::string const& line);
    // For a child that appends its own line (-1: none).
    int Descriptor() const { return m_fd; }

private:
    void Open();

    std::string m_path;
    long m_size;
    int m_fd = -1;
};

// The job's own lines on an output, and each in the job's log, written only as the output takes them, so
// that a stopped terminal (Ctrl-S) or a full pipe never holds the job. At most
// MaxLines lines wait; those past it are dropped, and one line says how many
// once the output takes lines again.
class OutputQueue
{
public:
    static constexpr std::size_t MaxLines = 256;

    // log: the job's log (empty: none), kept within logSize bytes.
    OutputQueue(int fd, std::string const& log = {}, long logSize = 0);
    ~OutputQueue();
    OutputQueue(OutputQueue const&) = delete;
    OutputQueue& operator=(OutputQueue const&) = delete;

    void Push(std::string const& line);
    // Writes what the output takes now.
    void Flush();
    // For POLLOUT while lines wait; -1 otherwise.
    int Descriptor() const { return m_lines.empty() || m_closed ? -1 : m_fd; }
    bool Empty() const { return m_lines.empty() || m_closed; }
    // Its reader has gone: nothing is written to it any more (the log goes on).
    void Close() { m_closed = true; }
    JobLog& Log() { return m_log; }

private:
    int m_fd = -1;
    std::deque<std::string> m_lines; // each with its line break
    std::size_t m_written = 0;       // of the first line
    std::size_t m_dropped = 0;
    bool m_closed = false;
    JobLog m_log;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
