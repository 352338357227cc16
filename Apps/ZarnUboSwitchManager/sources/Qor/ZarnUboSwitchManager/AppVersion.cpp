/*
 * Implements the manager's IAppVersion with a fixed project name and version text, and a build
 * stamp.
 */
#include "Qor/ZarnUboSwitchManager/AppVersion.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

std::unique_ptr<AppVersion> AppVersion::CreateAppVersion()
{
    return std::make_unique<AppVersion>();
}

AppVersion::AppVersion()
    : m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("AppVersion"))
{
}

std::string AppVersion::ProjectName() const
{
    return "ZarnUBOSwitchManager";
}

std::string AppVersion::Version() const
{
    return "2.2.24";
}

std::string AppVersion::DateTime() const
{
    // __DATE__ and __TIME__ are fixed when this file is compiled, so the stamp changes only when
    // this file is rebuilt.
    return std::string(__DATE__) + " " + __TIME__;
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
