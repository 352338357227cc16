#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftConfigProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConfigFileConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::ConfigClient;

ZarnUboSwitchThriftConfigProxyClient::ZarnUboSwitchThriftConfigProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftConfigProxyClient")
{
}

std::vector<Dto::ConfigFile> ZarnUboSwitchThriftConfigProxyClient::ListConfigFile(const Dto::Header& header,
                                                                                  const Dto::ConfigType& type)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::ConfigFile_t> reply;
            client.ListConfigFile(reply, HeaderConverter::ToGenerated(header), EnumConverter::ToGeneratedEnum(type));
            return ConfigFileConverter::FromGenerated(reply);
        });
}

void ZarnUboSwitchThriftConfigProxyClient::Reset(const Dto::Header& header)
{
    Call([&](Generated& client) { client.Reset(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftConfigProxyClient::LoadConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Call([&](Generated& client)
         { client.LoadConfig(HeaderConverter::ToGenerated(header), ConfigFileConverter::ToGenerated(file)); });
}

void ZarnUboSwitchThriftConfigProxyClient::LoadFactoryDefault(const Dto::Header& header)
{
    Call([&](Generated& client) { client.LoadFactoryDefault(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftConfigProxyClient::SaveRunningConfig2StartUpConfig(const Dto::Header& header)
{
    Call([&](Generated& client) { client.SaveRunningConfig2StartUpConfig(HeaderConverter::ToGenerated(header)); });
}

void ZarnUboSwitchThriftConfigProxyClient::BackupRunningConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Call([&](Generated& client)
         { client.BackupRunningConfig(HeaderConverter::ToGenerated(header), ConfigFileConverter::ToGenerated(file)); });
}

void ZarnUboSwitchThriftConfigProxyClient::SetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Call([&](Generated& client)
         { client.SetConfigComment(HeaderConverter::ToGenerated(header), ConfigFileConverter::ToGenerated(file)); });
}

std::string ZarnUboSwitchThriftConfigProxyClient::GetConfigComment(const Dto::Header& header,
                                                                   const Dto::ConfigFile& file)
{
    return Call(
        [&](Generated& client)
        {
            std::string comment;
            client.GetConfigComment(comment, HeaderConverter::ToGenerated(header),
                                    ConfigFileConverter::ToGenerated(file));
            return comment;
        });
}

Dto::ConfigFile ZarnUboSwitchThriftConfigProxyClient::GetCurrentConfig(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            QorSwitchApi::ConfigFile_t reply;
            client.GetCurrentConfig(reply, HeaderConverter::ToGenerated(header));
            return ConfigFileConverter::FromGenerated(reply);
        });
}

void ZarnUboSwitchThriftConfigProxyClient::CopyConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                                                      const Dto::ConfigFile& destination)
{
    Call(
        [&](Generated& client)
        {
            client.Copy(HeaderConverter::ToGenerated(header), ConfigFileConverter::ToGenerated(source),
                        ConfigFileConverter::ToGenerated(destination));
        });
}

void ZarnUboSwitchThriftConfigProxyClient::DeleteConfig(const Dto::Header& header, const Dto::ConfigFile& file)
{
    Call([&](Generated& client)
         { client.Delete(HeaderConverter::ToGenerated(header), ConfigFileConverter::ToGenerated(file)); });
}

void ZarnUboSwitchThriftConfigProxyClient::RenameConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                                                        const Dto::ConfigFile& destination)
{
    Call(
        [&](Generated& client)
        {
            client.Rename(HeaderConverter::ToGenerated(header), ConfigFileConverter::ToGenerated(source),
                          ConfigFileConverter::ToGenerated(destination));
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
