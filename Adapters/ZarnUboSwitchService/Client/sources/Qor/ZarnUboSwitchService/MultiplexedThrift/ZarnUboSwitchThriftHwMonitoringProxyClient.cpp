/*
 * Implements the HwMonitoring backend proxy: seven queries, each taking only the header and
 * forwarded under the guard to the generated HwMonitoringClient method of the same name.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftHwMonitoringProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::HwMonitoringClient;

ZarnUboSwitchThriftHwMonitoringProxyClient::ZarnUboSwitchThriftHwMonitoringProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftHwMonitoringProxyClient")
{
}

std::vector<std::int32_t> ZarnUboSwitchThriftHwMonitoringProxyClient::CageTemperatures(const Dto::Header& header)
{
    // Integer lists are the same on both sides, so after Thrift fills this reply through the
    // out-parameter, FromWire returns it unchanged.
    return Forward(&Generated::CageTemperatures, header);
}

std::vector<std::int32_t> ZarnUboSwitchThriftHwMonitoringProxyClient::FanSpeed(const Dto::Header& header)
{
    return Forward(&Generated::FanSpeed, header);
}

Dto::Voltages ZarnUboSwitchThriftHwMonitoringProxyClient::PSUVoltage(const Dto::Header& header)
{
    // A structure reply goes through the FromWire overload for its wire type, chosen by overload
    // resolution on the generated reply type.
    return Forward(&Generated::PSUVoltage, header);
}

std::string ZarnUboSwitchThriftHwMonitoringProxyClient::PicVersion(const Dto::Header& header)
{
    return Forward(&Generated::PicVersion, header);
}

Dto::HwInfo ZarnUboSwitchThriftHwMonitoringProxyClient::BoardInfo(const Dto::Header& header)
{
    return Forward(&Generated::BoardInfo, header);
}

Dto::SystemTemperatures ZarnUboSwitchThriftHwMonitoringProxyClient::SystemTemperatures(const Dto::Header& header)
{
    return Forward(&Generated::SystemTemperatures, header);
}

std::vector<Dto::CageInfo> ZarnUboSwitchThriftHwMonitoringProxyClient::CageStatus(const Dto::Header& header)
{
    return Forward(&Generated::CageStatus, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
