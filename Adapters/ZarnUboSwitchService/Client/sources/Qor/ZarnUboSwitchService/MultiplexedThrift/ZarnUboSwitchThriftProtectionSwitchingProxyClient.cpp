#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftProtectionSwitchingProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsParamConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsStateConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::PrsIfClient;

ZarnUboSwitchThriftProtectionSwitchingProxyClient::ZarnUboSwitchThriftProtectionSwitchingProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftProtectionSwitchingProxyClient")
{
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::ConfigurePrs(const Dto::Header& header,
                                                                     const std::string& prsName,
                                                                     const std::string& primaryIf,
                                                                     const std::string& secondaryIf)
{
    Call([&](Generated& client)
         { client.Configure(HeaderConverter::ToGenerated(header), prsName, primaryIf, secondaryIf); });
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::SetPrsParam(const Dto::Header& header,
                                                                    const std::vector<std::string>& prsList,
                                                                    const Dto::PrsParam& param)
{
    Call([&](Generated& client)
         { client.SetParam(HeaderConverter::ToGenerated(header), prsList, PrsParamConverter::ToGenerated(param)); });
}

std::map<std::string, Dto::PrsParam>
ZarnUboSwitchThriftProtectionSwitchingProxyClient::GetPrsParam(const Dto::Header& header,
                                                               const std::vector<std::string>& prsList)
{
    return Call(
        [&](Generated& client)
        {
            std::map<std::string, QorSwitchApi::PrsParam_t> reply;
            client.GetParam(reply, HeaderConverter::ToGenerated(header), prsList);
            return PrsParamConverter::FromGenerated(reply);
        });
}

std::map<std::string, Dto::PrsState>
ZarnUboSwitchThriftProtectionSwitchingProxyClient::GetPrsStatus(const Dto::Header& header,
                                                                const std::vector<std::string>& prsList)
{
    return Call(
        [&](Generated& client)
        {
            std::map<std::string, QorSwitchApi::PrsState_t::type> reply;
            client.GetStatus(reply, HeaderConverter::ToGenerated(header), prsList);
            return PrsStateConverter::FromGenerated(reply);
        });
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::ForcePrsPath(const Dto::Header& header,
                                                                     const std::vector<std::string>& prsList,
                                                                     const Dto::PrsPath& path)
{
    Call([&](Generated& client)
         { client.ForcePath(HeaderConverter::ToGenerated(header), prsList, EnumConverter::ToGeneratedEnum(path)); });
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::ResetPrs(const Dto::Header& header,
                                                                 const std::vector<std::string>& prsList)
{
    Call([&](Generated& client) { client.Reset(HeaderConverter::ToGenerated(header), prsList); });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
