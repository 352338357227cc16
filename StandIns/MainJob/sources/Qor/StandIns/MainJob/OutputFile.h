#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "Qor/RedirectOutput/RedirectOutput.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// A program's output, read from a pipe in pieces of at most ReadSize bytes and
// appended to a file that is moved to "<file>.bak" before a piece whenever it
// is beyond its size: the file stays within size + ReadSize bytes, and the
// supervisor holds no more than one piece, whatever the program writes.
class OutputFile
{
public:
    static constexpr long ReadSize = 4096;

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
    long m_size;
    std::FILE* m_stream = nullptr;
    std::unique_ptr<RedirectOutput::RedirectOutput> m_file;
    int m_reader = -1;
    int m_programEnd = -1;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
