/*
 * Declares the VirtualInterfaces handler over the generated VirtualInterfacesIf interface and its
 * facade; the handler has one operation.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVirtualInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/VirtualInterfaces.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "VirtualInterfaces": virtual IP interfaces.
class VirtualInterfaces : public ServerHandler<QorSwitchApi::VirtualInterfacesIf,
                                               Domain::Interfaces::IVirtualInterfacesServerApplicationService>
{
public:
    explicit VirtualInterfaces(std::shared_ptr<Facade> facade);

    // ipConfig is an IfIpConfig_t, converted to its domain value before ConfigureVI receives it.
    void Configure(const QorSwitchApi::Header_t& header, const std::string& interfaceName,
                   const QorSwitchApi::IfIpConfig_t& ipConfig, const int16_t vid) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
