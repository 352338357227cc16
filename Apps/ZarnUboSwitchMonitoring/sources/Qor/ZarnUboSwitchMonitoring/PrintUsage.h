/*
 * Usage text for the command line, returned or printed.
 */
#pragma once

#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

class PrintUsage
{
public:
    static std::string Text();
    static void Print();
};

} // namespace Qor::ZarnUboSwitchMonitoring
