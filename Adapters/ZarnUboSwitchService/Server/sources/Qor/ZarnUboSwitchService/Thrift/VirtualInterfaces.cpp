/*
 * Implements the single VirtualInterfaces operation. Configure logs an Info record and forwards
 * the interface name, IP configuration and vid to the facade's ConfigureVI.
 */
#include "Qor/ZarnUboSwitchService/Thrift/VirtualInterfaces.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

VirtualInterfaces::VirtualInterfaces(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "VirtualInterfaces")
{
    QOR_LOG_INFO(m_logger, "Server VirtualInterfaces::VirtualInterfaces Called");
}

void VirtualInterfaces::Configure(const QorSwitchApi::Header_t& header, const std::string& interfaceName,
                                  const QorSwitchApi::IfIpConfig_t& ipConfig, const int16_t vid)
{
    // vid is passed as the int16_t that the generated interface provides.
    QOR_SERVER_CALL("VirtualInterfaces::Configure", ConfigureVI, header, interfaceName, ipConfig, vid);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
