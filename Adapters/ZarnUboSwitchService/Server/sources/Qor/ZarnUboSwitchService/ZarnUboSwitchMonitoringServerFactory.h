#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IConfigServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IEthernetServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILLDPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IPTPServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchMonitoringServer.h"

#include <memory>

namespace Qor::ZarnUboSwitchService::Server
{

// Builds the monitoring server: the five services the monitoring daemon reads, one
// connection at a time, already serving on its own thread when it is returned.
class ZarnUboSwitchMonitoringServerFactory
{
public:
    // How long a connection may stay silent between calls before the server drops it;
    // the next client waits meanwhile, so this is shorter than on the thread-pool servers.
    static constexpr int DefaultConnectionIdleTimeoutMs = 10000;

    ZarnUboSwitchMonitoringServerFactory() = delete;

    static std::unique_ptr<ZarnUboSwitchMonitoringServer> CreateZarnUboSwitchMultiplexedMonitoringServer(
        int port, const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IConfigServerApplicationService>& config,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IEthernetServerApplicationService>& ethernet,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IInterfacesServerApplicationService>& interfaces,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::ILLDPServerApplicationService>& lldp,
        const std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IPTPServerApplicationService>& ptp,
        int connectionIdleTimeoutMs = DefaultConnectionIdleTimeoutMs);

    // Thrift's diagnostic output: the message and a newline on standard output.
    static void RedirectThriftMessage(const char* message);
};

} // namespace Qor::ZarnUboSwitchService::Server
