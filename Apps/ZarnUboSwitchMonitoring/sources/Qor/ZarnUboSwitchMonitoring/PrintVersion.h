#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

// One line: project name, version, build date and time.
class PrintVersion
{
public:
    explicit PrintVersion(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> appVersion);
    std::string Text() const;
    void Print() const;

private:
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> m_appVersion;
};

} // namespace Qor::ZarnUboSwitchMonitoring
