/*
 * Carries out ILocalReboot by running the reboot command of a NetworkManagement built from the
 * stored settings.
 */
#include "Qor/ZarnUboSwitchManager/NetworkReboot.h"

#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

NetworkReboot::NetworkReboot(NetworkSettings settings)
    : m_settings(std::move(settings))
{
}

void NetworkReboot::Reboot()
{
    NetworkManagement(m_settings).Reboot();
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
