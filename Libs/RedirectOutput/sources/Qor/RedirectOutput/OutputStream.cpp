/*
 * Picks the stream that console output goes to: std::cout while OutputStream::outputFilePath is
 * empty, otherwise one process-wide file that is emptied when opened. The singleton and its two
 * accessors all return that same stream.
 */
#include "Qor/RedirectOutput/OutputStream.h"

#include <fstream>
#include <iostream>
#include <mutex>

namespace Qor
{
namespace ZarnUboSwitchManager
{

std::string OutputStream::outputFilePath;

namespace
{

std::ostream& Stream()
{
    static std::once_flag opened;
    static std::ofstream file;
    if (OutputStream::outputFilePath.empty())
        return std::cout;
    // Opened once only, at the first call with a non-empty path, so a path set later is ignored
    // while an empty path still gives std::cout.
    std::call_once(opened, [] { file.open(OutputStream::outputFilePath, std::ios::out | std::ios::trunc); });
    return file;
}

} // namespace

OutputStream& OutputStream::Instance()
{
    static OutputStream instance;
    return instance;
}

std::ostream& OutputStream::GetOutputStream()
{
    return Stream();
}

std::ostream& OutputStream::operator()() const
{
    return Stream();
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
