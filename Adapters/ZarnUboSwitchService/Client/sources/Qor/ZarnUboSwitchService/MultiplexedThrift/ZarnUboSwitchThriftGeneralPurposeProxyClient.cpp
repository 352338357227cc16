#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftGeneralPurposeProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::GeneralPurposeClient;

ZarnUboSwitchThriftGeneralPurposeProxyClient::ZarnUboSwitchThriftGeneralPurposeProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftGeneralPurposeProxyClient")
{
}

std::string ZarnUboSwitchThriftGeneralPurposeProxyClient::GetVersion(const Dto::Header& header,
                                                                     Dto::ModuleVersion module)
{
    return Call(
        [&](Generated& client)
        {
            std::string version;
            client.GetVersion(version, HeaderConverter::ToGenerated(header), EnumConverter::ToGeneratedEnum(module));
            return version;
        });
}

std::string ZarnUboSwitchThriftGeneralPurposeProxyClient::GetUniqueId(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::string id;
            client.GetUniqueId(id, HeaderConverter::ToGenerated(header));
            return id;
        });
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::BoardUpdater(const Dto::Header& header,
                                                                const std::string& updateFilePath)
{
    Call([&](Generated& client) { client.BoardUpdater(HeaderConverter::ToGenerated(header), updateFilePath); });
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::Reboot(const Dto::Header& header)
{
    Call([&](Generated& client) { client.Reboot(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::DumpCurrentConfigToLog(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DumpCurrentConfigToLog(HeaderConverter::ToGenerated(header)); });
}

std::string ZarnUboSwitchThriftGeneralPurposeProxyClient::DumpCurrentConfig(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::string dump;
            client.DumpCurrentConfig(dump, HeaderConverter::ToGenerated(header));
            return dump;
        });
}

std::int64_t ZarnUboSwitchThriftGeneralPurposeProxyClient::GetUserFlags(const Dto::Header& header)
{
    return Call([&](Generated& client) { return client.GetUserFlags(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::SetUserFlags(const Dto::Header& header, std::int64_t flags)
{
    Call([&](Generated& client) { client.SetUserFlags(HeaderConverter::ToGenerated(header), flags); });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
