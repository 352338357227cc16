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
// whoever else writes there); a copy for anything else. -1 when none.
int NonBlockingCopy(int fd);
// Writes what the descriptor takes now (a socket's without waiting).
long WriteNow(int fd, char const* data, std::size_t size);

// The job's own lines on an output, written only as the output takes them, so
// that a stopped terminal (Ctrl-S) or a full pipe never holds the job. At most
// MaxLines lines wait; those past it are dropped, and one line says how many
// once the output takes lines again.
class OutputQueue
{
public:
    static constexpr std::size_t MaxLines = 256;

    explicit OutputQueue(int fd);
    ~OutputQueue();
    OutputQueue(OutputQueue const&) = delete;
    OutputQueue& operator=(OutputQueue const&) = delete;

    void Push(std::string const& line);
    // Writes what the output takes now.
    void Flush();
    // For POLLOUT while lines wait; -1 otherwise.
    int Descriptor() const { return m_lines.empty() || m_closed ? -1 : m_fd; }
    bool Empty() const { return m_lines.empty() || m_closed; }
    // Its reader has gone: nothing is written any more.
    void Close() { m_closed = true; }

private:
    int m_fd = -1;
    std::deque<std::string> m_lines; // each with its line break
    std::size_t m_written = 0;       // of the first line
    std::size_t m_dropped = 0;
    bool m_closed = false;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
