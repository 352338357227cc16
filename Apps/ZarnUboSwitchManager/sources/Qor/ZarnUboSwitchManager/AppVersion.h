#pragma once

#include <memory>
#include <string>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The manager's name, version and build stamp.
class AppVersion : public ZarnUboSwitch::Domain::Interfaces::IAppVersion
{
public:
    static std::unique_ptr<AppVersion> CreateAppVersion();

    AppVersion();
    ~AppVersion() override = default;

    std::string ProjectName() const override;
    std::string Version() const override;
    // The compiler's build date and time, "Mmm dd yyyy hh:mm:ss".
    std::string DateTime() const override;

private:
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
