#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftInterfacesProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthCntConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthStatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::InterfacesClient;

ZarnUboSwitchThriftInterfacesProxyClient::ZarnUboSwitchThriftInterfacesProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftInterfacesProxyClient")
{
}

std::vector<std::string> ZarnUboSwitchThriftInterfacesProxyClient::GetIfList(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<std::string> names;
            client.GetIfList(names, HeaderConverter::ToGenerated(header));
            return names;
        });
}

std::map<std::string, Dto::IfInfo>
ZarnUboSwitchThriftInterfacesProxyClient::GetIfInfo(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Call(
        [&](Generated& client)
        {
            std::map<std::string, QorSwitchApi::IfInfo_t> reply;
            client.GetInfo(reply, HeaderConverter::ToGenerated(header), ifList);
            return IfInfoConverter::FromGenerated(reply);
        });
}

std::map<std::string, std::vector<Dto::EthCnt>>
ZarnUboSwitchThriftInterfacesProxyClient::GetEthCnt(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Call(
        [&](Generated& client)
        {
            std::map<std::string, std::vector<QorSwitchApi::EthCnt_t>> reply;
            client.GetCnt(reply, HeaderConverter::ToGenerated(header), ifList);
            return EthCntConverter::FromGenerated(reply);
        });
}

std::map<std::string, std::vector<Dto::EthStat>>
ZarnUboSwitchThriftInterfacesProxyClient::GetEthStats(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Call(
        [&](Generated& client)
        {
            std::map<std::string, std::vector<QorSwitchApi::EthStat_t>> reply;
            client.GetStats(reply, HeaderConverter::ToGenerated(header), ifList);
            return EthStatConverter::FromGenerated(reply);
        });
}

std::string ZarnUboSwitchThriftInterfacesProxyClient::GetMainMacAddr(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::string address;
            client.GetMainMacAddr(address, HeaderConverter::ToGenerated(header));
            return address;
        });
}

std::map<std::string, std::string>
ZarnUboSwitchThriftInterfacesProxyClient::GetMacAddr(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Call(
        [&](Generated& client)
        {
            std::map<std::string, std::string> addresses;
            client.GetMacAddr(addresses, HeaderConverter::ToGenerated(header), ifList);
            return addresses;
        });
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetIfDescription(const Dto::Header& header, const std::string& ifName,
                                                                const std::string& description)
{
    Call([&](Generated& client) { client.SetDescription(HeaderConverter::ToGenerated(header), ifName, description); });
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetIfStatus(const Dto::Header& header,
                                                           const std::vector<std::string>& ifList,
                                                           const Dto::IfStatus& status)
{
    Call([&](Generated& client)
         { client.SetStatus(HeaderConverter::ToGenerated(header), ifList, EnumConverter::ToGeneratedEnum(status)); });
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetVID(const Dto::Header& header, const std::vector<std::string>& ifList,
                                                      std::int16_t vid)
{
    Call([&](Generated& client) { client.SetVID(HeaderConverter::ToGenerated(header), ifList, vid); });
}

void ZarnUboSwitchThriftInterfacesProxyClient::SetIpConfig(const Dto::Header& header, const std::string& ifName,
                                                           const Dto::IfIpConfig& ipConfig)
{
    Call(
        [&](Generated& client) {
            client.SetIpConfig(HeaderConverter::ToGenerated(header), ifName,
                               IfIpConfigConverter::ToGenerated(ipConfig));
        });
}

void ZarnUboSwitchThriftInterfacesProxyClient::AddToVlan(const Dto::Header& header,
                                                         const std::vector<std::string>& ifList, std::int16_t vid)
{
    Call([&](Generated& client) { client.AddToVlan(HeaderConverter::ToGenerated(header), ifList, vid); });
}

void ZarnUboSwitchThriftInterfacesProxyClient::RemoveFromVlan(const Dto::Header& header,
                                                              const std::vector<std::string>& ifList, std::int16_t vid)
{
    Call([&](Generated& client) { client.RemoveFromVlan(HeaderConverter::ToGenerated(header), ifList, vid); });
}

void ZarnUboSwitchThriftInterfacesProxyClient::DeleteIfs(const Dto::Header& header,
                                                         const std::vector<std::string>& ifList)
{
    Call([&](Generated& client) { client.Delete(HeaderConverter::ToGenerated(header), ifList); });
}

void ZarnUboSwitchThriftInterfacesProxyClient::DeleteAllIfs(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DeleteAll(HeaderConverter::ToGenerated(header)); });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
