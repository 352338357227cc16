#pragma once

#include <ostream>

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The usage text of the manager's command line.
class PrintUsage
{
public:
    PrintUsage() = delete;

    // Writes the usage text to standard output.
    static void Print();
    static void Print(std::ostream& out);
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
