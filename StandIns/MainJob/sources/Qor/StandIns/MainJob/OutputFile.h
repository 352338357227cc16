#pragma once

#include <string>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// A program's output, read from a pipe in pieces of at most ReadSize bytes and
// appended to a file that is moved to "<file>.bak" before a piece whenever it
// is beyond its size (the new file begins with a dated banner, as the
// daemons' own files do): the file stays within size + ReadSize bytes and the
// banner, and the supervisor holds no more than one piece, whatever the
// program writes. The file is never opened through a link.
class OutputFile
{
public:
    static constexpr long ReadSize = 4096;

    // Throws when the file is a link (or not a plain file).
    OutputFile(std::string const& path, long size);
    ~OutputFile();
    OutputFile(OutputFile const&) = delete;
    OutputFile& operator=(OutputFile const&) = delete;

    // The pipe's writing end, for the program; closed here once it runs.
    int ProgramEnd() const { return m_programEnd; }
    void CloseProgramEnd();
    // The reading end (non-blocking); -1 once the pipe is at its end.
    int Descriptor() const { return m_reader; }
    // Moves what the pipe holds, at most the given number of pieces.
    void Pump(int pieces = 16);
    // Moves all that the pipe holds now.
    void Drain() { Pump(1 << 20); }

private:
    // Moves the file aside and begins a new one once it is beyond its size;
    // where none can be begun (a link planted meanwhile), it goes on as it is.
    void Split();

    std::string m_path;
    long m_size;
    int m_file = -1;
    int m_reader = -1;
    int m_programEnd = -1;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
