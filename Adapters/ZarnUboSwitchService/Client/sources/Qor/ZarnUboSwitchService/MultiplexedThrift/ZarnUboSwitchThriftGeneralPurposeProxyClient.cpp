/*
 * Implements the GeneralPurpose backend proxy. Each operation is one guarded Forward to the
 * generated GeneralPurposeClient method of the same name, so arguments and replies are converted
 * by type.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftGeneralPurposeProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::GeneralPurposeClient;

ZarnUboSwitchThriftGeneralPurposeProxyClient::ZarnUboSwitchThriftGeneralPurposeProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftGeneralPurposeProxyClient")
{
}

std::string ZarnUboSwitchThriftGeneralPurposeProxyClient::GetVersion(const Dto::Header& header,
                                                                     Dto::ModuleVersion module)
{
    // module, a domain enumeration, is converted through the tag of the generated parameter; the
    // version string reply needs no conversion.
    return Forward(&Generated::GetVersion, header, module);
}

std::string ZarnUboSwitchThriftGeneralPurposeProxyClient::GetUniqueId(const Dto::Header& header)
{
    return Forward(&Generated::GetUniqueId, header);
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::BoardUpdater(const Dto::Header& header,
                                                                const std::string& updateFilePath)
{
    Forward(&Generated::BoardUpdater, header, updateFilePath);
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::Reboot(const Dto::Header& header)
{
    Forward(&Generated::Reboot, header);
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::DumpCurrentConfigToLog(const Dto::Header& header)
{
    Forward(&Generated::DumpCurrentConfigToLog, header);
}

std::string ZarnUboSwitchThriftGeneralPurposeProxyClient::DumpCurrentConfig(const Dto::Header& header)
{
    return Forward(&Generated::DumpCurrentConfig, header);
}

std::int64_t ZarnUboSwitchThriftGeneralPurposeProxyClient::GetUserFlags(const Dto::Header& header)
{
    // By Thrift's convention, scalar replies come back as the generated method's return value
    // rather than through an out-parameter, and Invoke tells the two apart by the parameter count.
    // The int64 then passes through FromWire unchanged.
    return Forward(&Generated::GetUserFlags, header);
}

void ZarnUboSwitchThriftGeneralPurposeProxyClient::SetUserFlags(const Dto::Header& header, std::int64_t flags)
{
    Forward(&Generated::SetUserFlags, header, flags);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
