#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/ILocalReboot.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// NetworkManagement::Reboot as the reboot domain command finds it through
// ApplianceServices, when the backend could not reboot the appliance.
class NetworkReboot : public ILocalReboot
{
public:
    explicit NetworkReboot(NetworkSettings settings = {});
    void Reboot() override;

private:
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
