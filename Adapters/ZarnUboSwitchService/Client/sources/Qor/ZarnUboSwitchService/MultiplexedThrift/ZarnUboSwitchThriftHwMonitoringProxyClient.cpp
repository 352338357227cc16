#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftHwMonitoringProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/CageInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SystemTemperaturesConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VoltagesConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::HwMonitoringClient;

ZarnUboSwitchThriftHwMonitoringProxyClient::ZarnUboSwitchThriftHwMonitoringProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftHwMonitoringProxyClient")
{
}

std::vector<std::int32_t> ZarnUboSwitchThriftHwMonitoringProxyClient::CageTemperatures(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<std::int32_t> temperatures;
            client.CageTemperatures(temperatures, HeaderConverter::ToGenerated(header));
            return temperatures;
        });
}

std::vector<std::int32_t> ZarnUboSwitchThriftHwMonitoringProxyClient::FanSpeed(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<std::int32_t> speeds;
            client.FanSpeed(speeds, HeaderConverter::ToGenerated(header));
            return speeds;
        });
}

Dto::Voltages ZarnUboSwitchThriftHwMonitoringProxyClient::PSUVoltage(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            QorSwitchApi::Voltages_t reply;
            client.PSUVoltage(reply, HeaderConverter::ToGenerated(header));
            return VoltagesConverter::FromGenerated(reply);
        });
}

std::string ZarnUboSwitchThriftHwMonitoringProxyClient::PicVersion(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::string version;
            client.PicVersion(version, HeaderConverter::ToGenerated(header));
            return version;
        });
}

Dto::HwInfo ZarnUboSwitchThriftHwMonitoringProxyClient::BoardInfo(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            QorSwitchApi::HwInfo_t reply;
            client.BoardInfo(reply, HeaderConverter::ToGenerated(header));
            return HwInfoConverter::FromGenerated(reply);
        });
}

Dto::SystemTemperatures ZarnUboSwitchThriftHwMonitoringProxyClient::SystemTemperatures(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            QorSwitchApi::SystemTemperatures_t reply;
            client.SystemTemperatures(reply, HeaderConverter::ToGenerated(header));
            return SystemTemperaturesConverter::FromGenerated(reply);
        });
}

std::vector<Dto::CageInfo> ZarnUboSwitchThriftHwMonitoringProxyClient::CageStatus(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::CageInfo_t> reply;
            client.CageStatus(reply, HeaderConverter::ToGenerated(header));
            return CageInfoConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
