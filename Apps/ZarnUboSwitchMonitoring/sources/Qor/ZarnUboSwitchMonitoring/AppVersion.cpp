/*
 * Supplies the monitoring daemon's fixed project name, a fixed version string and a build stamp
 * taken at compile time; CreateAppVersion hands it out behind the IAppVersion interface.
 */
#include "Qor/ZarnUboSwitchMonitoring/AppVersion.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor::ZarnUboSwitchMonitoring
{

std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> AppVersion::CreateAppVersion()
{
    return std::make_shared<AppVersion>();
}

AppVersion::AppVersion()
    : m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("AppVersion"))
{
}

std::string AppVersion::ProjectName() const
{
    return "ZarnUboSwitchMonitoring";
}
std::string AppVersion::Version() const
{
    return "2.2.23";
}
std::string AppVersion::DateTime() const
{
    // The stamp changes only when this file is compiled again.
    return std::string(__DATE__) + " " + __TIME__;
}

} // namespace Qor::ZarnUboSwitchMonitoring
