/*
 * Declares the Config backend proxy. The ThriftProxyClient base supplies Open, Close, teardown and
 * the guarded Forward bound to the fabric's GetConfigClient, and this class adds only the Config
 * interface's operations, each a thin forward to the generated ConfigClient. Every operation takes
 * a header, which is converted to its wire form.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "Config" service.
class ZarnUboSwitchThriftConfigProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchConfigClient,
                               QorSwitchApi::ConfigClient, &ZarnUboSwitchThriftClientsFabric::GetConfigClient>
{
public:
    // Shares ownership of the fabric. The proxy closes the fabric when it is destroyed, so a
    // fabric shared with other proxies is closed for all of them.
    explicit ZarnUboSwitchThriftConfigProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    std::vector<Dto::ConfigFile> ListConfigFile(const Dto::Header& header, const Dto::ConfigType& type) override;
    void Reset(const Dto::Header& header) override;
    void LoadConfig(const Dto::Header& header, const Dto::ConfigFile& file) override;
    void LoadFactoryDefault(const Dto::Header& header) override;
    void SaveRunningConfig2StartUpConfig(const Dto::Header& header) override;
    void BackupRunningConfig(const Dto::Header& header, const Dto::ConfigFile& file) override;
    void SetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file) override;
    std::string GetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file) override;
    Dto::ConfigFile GetCurrentConfig(const Dto::Header& header) override;
    // source and destination keep this order all the way to the generated Copy and Rename, which
    // receive them by position.
    void CopyConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                    const Dto::ConfigFile& destination) override;
    void DeleteConfig(const Dto::Header& header, const Dto::ConfigFile& file) override;
    void RenameConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                      const Dto::ConfigFile& destination) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
