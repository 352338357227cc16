#include "Qor/StandIns/MainJob/OutputQueue.h"

#include "Qor/StandIns/MainJob/FileText.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

int NonBlockingCopy(int fd)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return -1;
    // None for a terminal or a pipe that cannot be opened so (a named pipe
    // whose reader has gone refuses, ENXIO): a copy of the descriptor itself
    // could wait.
    // One already made so (the supervisor makes them before it is the
    // job's root, who may not open them anew) is its own copy.
    bool const blocking = (::fcntl(fd, F_GETFL) & O_NONBLOCK) == 0;
    if (blocking && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)))
        return ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

long WriteNow(int fd, char const* data, std::size_t size)
{
    for (;;)
    {
        ssize_t written = ::send(fd, data, size, MSG_DONTWAIT);
        if (written < 0 && errno == ENOTSOCK)
            written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        return static_cast<long>(written);
    }
}

JobLog::JobLog(std::string path, long size)
    : m_path(std::move(path)),
      m_size(size)
{
    Open();
    if (!m_path.empty() && m_fd < 0 && errno == ELOOP)
        throw OpenError(m_path);
}

JobLog::~JobLog()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void JobLog::Open()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = m_path.empty() ? -1 : OpenPlain(m_path, O_WRONLY | O_CREAT | O_APPEND);
}

void JobLog::Append(std::string const& line)
{
    struct stat status
    {
    };
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0 && status.st_size > m_size &&
        ::rename(m_path.c_str(), (m_path + ".bak").c_str()) == 0)
        Open();
    std::string const text = line + "\n";
    if (m_fd >= 0 && ::write(m_fd, text.data(), text.size()) < 0)
    {
        // A full disk loses the line, not the job.
    }
}

OutputQueue::OutputQueue(int fd, std::string const& log, long logSize)
    : m_fd(NonBlockingCopy(fd)),
      m_log(log, logSize)
{
    m_closed = m_fd < 0;
}

OutputQueue::~OutputQueue()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void OutputQueue::Push(std::string const& line)
{
    m_log.Append(line);
    if (m_closed)
        return;
    if (m_lines.size() >= MaxLines)
    {
        ++m_dropped;
        return;
    }
    m_lines.push_back(line + "\n");
    Flush();
}

void OutputQueue::Flush()
{
    while (!m_closed && !m_lines.empty())
    {
        std::string const& line = m_lines.front();
        long const written = WriteNow(m_fd, line.data() + m_written, line.size() - m_written);
        if (written <= 0)
        {
            // EAGAIN: later, on POLLOUT; EPIPE: the reader has gone, which
            // the job hears of as SIGPIPE.
            if (written < 0 && errno != EAGAIN)
                m_closed = true;
            return;
        }
        m_written += static_cast<std::size_t>(written);
        if (m_written < line.size())
            continue;
        m_lines.pop_front();
        m_written = 0;
        if (m_dropped > 0)
        {
            m_lines.push_back("(" + std::to_string(m_dropped) + (m_dropped == 1 ? " line" : " lines") +
                              " of the job's output dropped while the output took none)\n");
            m_dropped = 0;
        }
    }
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
