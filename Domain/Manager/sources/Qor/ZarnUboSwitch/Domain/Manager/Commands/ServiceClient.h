#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"

#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// For each backend client interface: the factory operation that makes one
// and the service name that the domain commands' log lines carry. The
// interfaces are only named here; a command includes the one it calls.
template <typename Client>
struct ServiceClient;

#define QOR_SERVICE_CLIENT(Service, LogName)                                                                           \
    template <>                                                                                                        \
    struct ServiceClient<Interfaces::IZarnUboSwitch##Service##Client>                                                  \
    {                                                                                                                  \
        static constexpr const char* Name = LogName;                                                                   \
        static constexpr auto Make =                                                                                   \
            &Interfaces::IZarnUboSwitchClientFactory::CreateZarnUboSwitch##Service##ProxyClient;                       \
    }

QOR_SERVICE_CLIENT(Config, "Config");
QOR_SERVICE_CLIENT(Ethernet, "Ethernet");
QOR_SERVICE_CLIENT(GeneralPurpose, "GeneralPurpose");
QOR_SERVICE_CLIENT(HwMonitoring, "Monitoring");
QOR_SERVICE_CLIENT(Interfaces, "Interfaces");
QOR_SERVICE_CLIENT(LinkAggregation, "LagIf");
QOR_SERVICE_CLIENT(LLDP, "LLDP");
QOR_SERVICE_CLIENT(McRoute, "McRoute");
QOR_SERVICE_CLIENT(Mirroring, "Mirroring");
QOR_SERVICE_CLIENT(Natting, "Natting");
QOR_SERVICE_CLIENT(ProtectionSwitching, "PrsIf");
QOR_SERVICE_CLIENT(PTP, "PTP");
QOR_SERVICE_CLIENT(VirtualInterfaces, "VirtualInterfaces");
QOR_SERVICE_CLIENT(Vlan, "Vlan");
QOR_SERVICE_CLIENT(Management, "Management");

#undef QOR_SERVICE_CLIENT

// A new client of the service; a missing factory or client is a failure of the command.
template <typename Client>
std::unique_ptr<Client> MakeClient(const std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory>& factory)
{
    std::unique_ptr<Client> client = factory ? ((*factory).*ServiceClient<Client>::Make)() : nullptr;
    if (!client)
    {
        throw Exception::DomainException("No backend client available", Dto::ErrorCode::SystemError);
    }
    return client;
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
