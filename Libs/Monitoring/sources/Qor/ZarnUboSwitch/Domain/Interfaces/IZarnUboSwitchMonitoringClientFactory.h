/*
 * Abstract factory for the five monitoring service clients. Each create call hands the caller sole
 * ownership of a new client through unique_ptr, and each implementation decides how that client
 * reaches the switch.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"

#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// A new, unopened client of one of the monitoring services on every call.
class IZarnUboSwitchMonitoringClientFactory
{
public:
    // Virtual, so deleting an implementation through this interface pointer runs the
    // implementation's own destructor.
    virtual ~IZarnUboSwitchMonitoringClientFactory() = default;
    // Every create method is pure virtual, so only a concrete factory can be instantiated.
    virtual std::unique_ptr<IZarnUboSwitchConfigClient> CreateZarnUboSwitchConfigProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchEthernetClient> CreateZarnUboSwitchEthernetProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchInterfacesClient> CreateZarnUboSwitchInterfacesProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchLLDPClient> CreateZarnUboSwitchLLDPProxyClient() = 0;
    virtual std::unique_ptr<IZarnUboSwitchPTPClient> CreateZarnUboSwitchPTPProxyClient() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
