/*
 * Declares the Thrift handler for the Config service, bound through ServerHandler to
 * IConfigServerApplicationService. Each override matches a ConfigIf method. Structs, lists and
 * strings come back through a leading reference parameter, as Thrift's C++ service interfaces
 * require.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IConfigServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/Config.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Config": stored configuration files and the running configuration.
class Config : public ServerHandler<QorSwitchApi::ConfigIf, Domain::Interfaces::IConfigServerApplicationService>
{
public:
    // Explicit, so a facade pointer never turns into a handler by implicit conversion.
    explicit Config(std::shared_ptr<Facade> facade);

    // The type argument is a Thrift enum value, passed by its generated ::type.
    void ListConfigFile(std::vector<QorSwitchApi::ConfigFile_t>& result, const QorSwitchApi::Header_t& header,
                        const QorSwitchApi::ConfigType_t::type type) override;
    void GetCurrentConfig(QorSwitchApi::ConfigFile_t& result, const QorSwitchApi::Header_t& header) override;
    void Reset(const QorSwitchApi::Header_t& header) override;
    void LoadConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file) override;
    void LoadFactoryDefault(const QorSwitchApi::Header_t& header) override;
    void SaveRunningConfig2StartUpConfig(const QorSwitchApi::Header_t& header) override;
    void BackupRunningConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file) override;
    // Delete, Rename and Copy keep these short Thrift names; the service methods behind them end
    // in Config.
    void Delete(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file) override;
    void Rename(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& src,
                const QorSwitchApi::ConfigFile_t& dst) override;
    void Copy(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& src,
              const QorSwitchApi::ConfigFile_t& dst) override;
    void SetConfigComment(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file) override;
    void GetConfigComment(std::string& result, const QorSwitchApi::Header_t& header,
                          const QorSwitchApi::ConfigFile_t& file) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
