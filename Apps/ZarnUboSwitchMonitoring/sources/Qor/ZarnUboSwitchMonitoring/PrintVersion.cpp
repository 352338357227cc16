/*
 * Formats one line from the version object: project name, version, then date and time. Print
 * writes it to standard output and flushes.
 */
#include "Qor/ZarnUboSwitchMonitoring/PrintVersion.h"

#include <iostream>

namespace Qor::ZarnUboSwitchMonitoring
{

PrintVersion::PrintVersion(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> appVersion)
    : m_appVersion(std::move(appVersion))
{
}

std::string PrintVersion::Text() const
{
    return "project name: " + m_appVersion->ProjectName() + " version: " + m_appVersion->Version() + " " +
           m_appVersion->DateTime() + "\n";
}

void PrintVersion::Print() const
{
    std::cout << Text() << std::flush;
}

} // namespace Qor::ZarnUboSwitchMonitoring
