/*
 * Implements the Config backend proxy, where every operation is one Forward of a generated
 * ConfigClient method. Forward converts the domain arguments to wire form, runs the call under the
 * guard on the client the fabric hands out at that moment, and converts any reply back. Refusals,
 * time-outs and other Thrift failures therefore surface as DomainException. Some domain names
 * differ from the generated ones: CopyConfig goes to Copy, DeleteConfig to Delete and RenameConfig
 * to Rename.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftConfigProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::ConfigClient;

// The string names the logger, so every record from this proxy is filed under its class name.
ZarnUboSwitchThriftConfigProxyClient::ZarnUboSwitchThriftConfigProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftConfigProxyClient")
{
}

std::vector<Dto::ConfigFile> ZarnUboSwitchThriftConfigProxyClient::ListConfigFile(const Dto::Header& header,
                                                                                  const Dto::ConfigType& type)
{
    // type is converted through the tag of the generated parameter. By Thrift's convention for
    // containers, the list reply comes back through the generated out-parameter before FromWire
    // converts it.
    return Forward(&Generated::ListConfigFile, header, type);
}

void ZarnUboSwitchThriftConfigProxyClient::Reset(const Dto::Header& header)
{
    Forward(&Generated::Reset, header);
}

void ZarnUboSwitchThriftConfigProxyClient::LoadConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Forward(&Generated::LoadConfig, header, file);
}

void ZarnUboSwitchThriftConfigProxyClient::LoadFactoryDefault(const Dto::Header& header)
{
    Forward(&Generated::LoadFactoryDefault, header);
}

void ZarnUboSwitchThriftConfigProxyClient::SaveRunningConfig2StartUpConfig(const Dto::Header& header)
{
    Forward(&Generated::SaveRunningConfig2StartUpConfig, header);
}

void ZarnUboSwitchThriftConfigProxyClient::BackupRunningConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Forward(&Generated::BackupRunningConfig, header, file);
}

void ZarnUboSwitchThriftConfigProxyClient::SetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Forward(&Generated::SetConfigComment, header, file);
}

std::string ZarnUboSwitchThriftConfigProxyClient::GetConfigComment(const Dto::Header& header,
                                                                   const Dto::ConfigFile& file)
{
    return Forward(&Generated::GetConfigComment, header, file);
}

Dto::ConfigFile ZarnUboSwitchThriftConfigProxyClient::GetCurrentConfig(const Dto::Header& header)
{
    return Forward(&Generated::GetCurrentConfig, header);
}

void ZarnUboSwitchThriftConfigProxyClient::CopyConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                                                      const Dto::ConfigFile& destination)
{
    // Arguments reach the generated method by position, so source must stay before destination to
    // match Copy's parameters; the same holds for Rename below.
    Forward(&Generated::Copy, header, source, destination);
}

void ZarnUboSwitchThriftConfigProxyClient::DeleteConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Forward(&Generated::Delete, header, file);
}

void ZarnUboSwitchThriftConfigProxyClient::RenameConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                                                        const Dto::ConfigFile& destination)
{
    Forward(&Generated::Rename, header, source, destination);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
