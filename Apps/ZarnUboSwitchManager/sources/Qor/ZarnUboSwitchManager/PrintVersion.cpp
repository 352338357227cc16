/*
 * Prints the version line from the IAppVersion kept since construction; the parameterless Print
 * only forwards to the stream overload with standard output.
 */
#include "Qor/ZarnUboSwitchManager/PrintVersion.h"

#include <iostream>

namespace Qor
{
namespace ZarnUboSwitchManager
{

PrintVersion::PrintVersion(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> appVersion)
    : m_appVersion(std::move(appVersion))
{
}

void PrintVersion::Print() const
{
    Print(std::cout);
}

void PrintVersion::Print(std::ostream& out) const
{
    // std::endl flushes the stream, so the line is written out before the caller goes on.
    out << "project name: " << m_appVersion->ProjectName() << " version: " << m_appVersion->Version() << " "
        << m_appVersion->DateTime() << std::endl;
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
