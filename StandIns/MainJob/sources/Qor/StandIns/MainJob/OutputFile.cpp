/*
 * Copies a program's output from a pipe into a size-bounded file. The constructor opens the file
 * for append and a pipe whose write end the program gets and whose read end is non-blocking. Pump
 * reads at most the given number of pieces and calls Split before each write to rotate the file. A
 * read of 0 or a real error closes the reader.
 */
#include "Qor/StandIns/MainJob/OutputFile.h"

#include "Qor/LogBanner/UtcTimeText.h"
#include "Qor/StandIns/MainJob/FileText.h"
#include "Qor/StandIns/MainJob/Process.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

OutputFile::OutputFile(std::string const& path, long size)
    : m_path(path),
      m_size(size)
{
    // OpenPlain gives a negative descriptor on failure, and the constructor then throws with the
    // path.
    m_file = OpenPlain(m_path, O_WRONLY | O_CREAT | O_APPEND);
    if (m_file < 0)
        throw OpenError(m_path);
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
    {
        ::close(m_file);
        throw SystemError("pipe");
    }
    m_reader = pipe[0];
    m_programEnd = pipe[1];
    ::fcntl(m_reader, F_SETFL, O_NONBLOCK);
}

// CloseProgramEnd first, so the write end never outlives the object.
OutputFile::~OutputFile()
{
    CloseProgramEnd();
    for (int const fd : {m_reader, m_file})
    {
        if (fd >= 0)
            ::close(fd);
    }
}

void OutputFile::CloseProgramEnd()
{
    if (m_programEnd >= 0)
        ::close(m_programEnd);
    m_programEnd = -1;
}

void OutputFile::Split()
{
    struct stat status
    {
    };
    std::string const aside = m_path + ".bak";
    if (::fstat(m_file, &status) != 0 || status.st_size <= m_size || ::rename(m_path.c_str(), aside.c_str()) != 0)
        return;
    // O_EXCL refuses a name that someone made again between the rename and this open.
    int const fresh = OpenPlain(m_path, O_WRONLY | O_CREAT | O_EXCL | O_APPEND);
    if (fresh < 0)
    {
        // Without a fresh file the old name is put back and writing goes on into the same file.
        std::rename(aside.c_str(), m_path.c_str());
        return;
    }
    std::string const dashes(96, '-');
    std::string const half(35, '-');
    std::string const banner =
        dashes + "\n" + half + " " + LogBanner::UtcTimeText(std::time(nullptr)) + " " + half + "\n" + dashes + "\n";
    WriteAll(fresh, banner.data(), banner.size());
    ::close(m_file);
    m_file = fresh;
}

void OutputFile::Pump(int pieces)
{
    char piece[ReadSize];
    // A negative read with EINTR retries without counting; EAGAIN means the pipe is empty for now.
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
        // The size is checked before each piece. With size 1000 and the file at 999, a 4096-byte
        // piece leaves 5095 bytes, and the next piece rotates the file.
        Split();
        WriteAll(m_file, piece, static_cast<std::size_t>(got));
    }
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
