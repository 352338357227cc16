/*
 * Declares the monitoring daemon's IAppVersion implementation, built directly or through
 * CreateAppVersion, which returns it as a shared interface pointer.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"
#include "qor/logging/ILogger.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

class AppVersion : public ZarnUboSwitch::Domain::Interfaces::IAppVersion
{
public:
    static std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> CreateAppVersion();
    AppVersion();

    std::string ProjectName() const override;
    std::string Version() const override;
    // The compiler's build date and time.
    std::string DateTime() const override;

private:
    // Taken from the logger registry under the name "AppVersion" at construction; none of the
    // methods shown here log through it.
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace Qor::ZarnUboSwitchMonitoring
