/*
 * Implements the protection-switching proxy, forwarding each call to the generated PrsIfClient
 * through the base Forward, header first. ConfigurePrs names one Prs with its primary and
 * secondary interface. Every other call takes a prsList of names, and the two getters return
 * std::map values keyed by std::string.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftProtectionSwitchingProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::PrsIfClient;

// Moves the fabric into the base along with this class's own name.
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
    // primaryIf and secondaryIf are both strings, so their order must match the generated
    // Configure. A swap is not caught at compile time.
    Forward(&Generated::Configure, header, prsName, primaryIf, secondaryIf);
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::SetPrsParam(const Dto::Header& header,
                                                                    const std::vector<std::string>& prsList,
                                                                    const Dto::PrsParam& param)
{
    // A single PrsParam is forwarded together with the whole prsList.
    Forward(&Generated::SetParam, header, prsList, param);
}

std::map<std::string, Dto::PrsParam>
ZarnUboSwitchThriftProtectionSwitchingProxyClient::GetPrsParam(const Dto::Header& header,
                                                               const std::vector<std::string>& prsList)
{
    // Returns the map as Forward yields it. GetParam and GetStatus differ only in value type:
    // PrsParam versus PrsState.
    return Forward(&Generated::GetParam, header, prsList);
}

std::map<std::string, Dto::PrsState>
ZarnUboSwitchThriftProtectionSwitchingProxyClient::GetPrsStatus(const Dto::Header& header,
                                                                const std::vector<std::string>& prsList)
{
    return Forward(&Generated::GetStatus, header, prsList);
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::ForcePrsPath(const Dto::Header& header,
                                                                     const std::vector<std::string>& prsList,
                                                                     const Dto::PrsPath& path)
{
    // ForcePrsPath reaches the generated ForcePath with one PrsPath for the whole list.
    Forward(&Generated::ForcePath, header, prsList, path);
}

void ZarnUboSwitchThriftProtectionSwitchingProxyClient::ResetPrs(const Dto::Header& header,
                                                                 const std::vector<std::string>& prsList)
{
    // ResetPrs reaches the generated Reset, forwarding only the header and the list.
    Forward(&Generated::Reset, header, prsList);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
