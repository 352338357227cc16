#include "Qor/StandIns/MainJob/OutputFile.h"

#include "Qor/StandIns/MainJob/Process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

OutputFile::OutputFile(std::string const& path, long size)
    : m_size(size)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw SystemError("pipe");
    m_reader = pipe[0];
    m_programEnd = pipe[1];
    ::fcntl(m_reader, F_SETFL, O_NONBLOCK);
    // The stream is only a holder of the descriptor RedirectOutput puts the
    // file under.
    m_stream = std::fopen("/dev/null", "we");
    if (!m_stream)
        throw SystemError("/dev/null");
    m_file = std::make_unique<RedirectOutput::RedirectOutput>(path.c_str(), m_stream);
}

OutputFile::~OutputFile()
{
    CloseProgramEnd();
    if (m_reader >= 0)
        ::close(m_reader);
    m_file.reset();
    if (m_stream)
        std::fclose(m_stream);
}

void OutputFile::CloseProgramEnd()
{
    if (m_programEnd >= 0)
        ::close(m_programEnd);
    m_programEnd = -1;
}

void OutputFile::Pump(int pieces)
{
    char piece[ReadSize];
    while (m_reader >= 0 && pieces-- > 0)
    {
        ssize_t const got = ::read(m_reader, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        if (got <= 0)
        {
            ::close(m_reader);
            m_reader = -1;
            return;
        }
        m_file->Split(m_size);
        for (ssize_t done = 0; done < got;)
        {
            ssize_t const written = ::write(::fileno(m_stream), piece + done, static_cast<size_t>(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            done += written;
        }
    }
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
