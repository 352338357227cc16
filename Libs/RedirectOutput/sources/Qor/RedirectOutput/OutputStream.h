#pragma once

#include <ostream>
#include <string>

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The stream the console menu writes to: standard output while
// outputFilePath is empty, otherwise a file opened (emptied) on first use.
class OutputStream
{
public:
    static OutputStream& Instance();
    static std::string outputFilePath;

    std::ostream& GetOutputStream();
    std::ostream& operator()() const;

    OutputStream(OutputStream const&) = delete;
    OutputStream& operator=(OutputStream const&) = delete;

private:
    OutputStream() = default;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
