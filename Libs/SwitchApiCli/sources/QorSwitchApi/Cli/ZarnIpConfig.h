/*
 * Gives the console the configuration-file operations of the switch without passing the request
 * header each time. Every method forwards to the ConfigClient call of matching purpose, adding the
 * wrapper's header. Results come back through the first out-parameter, and exceptions from the
 * client pass straight through.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpConfig : public ServiceWrapper<ConfigClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpConfig, Config)

    void listConfigFiles(std::vector<ConfigFile_t>& result, ConfigType_t::type type)
    {
        // The service call is ListConfigFile. The type argument limits the list to one
        // configuration type.
        client->ListConfigFile(result, header, type);
    }
    void GetCurrentConfig(ConfigFile_t& result) { client->GetCurrentConfig(result, header); }
    void Reset() { client->Reset(header); }
    void loadConfig(ConfigFile_t const& file) { client->LoadConfig(header, file); }
    void SaveRunningConfig2StartUpConfig() { client->SaveRunningConfig2StartUpConfig(header); }
    void BackupRunningConfig(ConfigFile_t const& file) { client->BackupRunningConfig(header, file); }
    void Delete(ConfigFile_t const& file) { client->Delete(header, file); }
    // Rename and Copy take the source before the destination, in the same order as the service
    // call.
    void Rename(ConfigFile_t const& src, ConfigFile_t const& dst) { client->Rename(header, src, dst); }
    void Copy(ConfigFile_t const& src, ConfigFile_t const& dst) { client->Copy(header, src, dst); }
    void setConfigComment(ConfigFile_t const& file) { client->SetConfigComment(header, file); }
    void getConfigComment(std::string& result, ConfigFile_t const& file)
    {
        client->GetConfigComment(result, header, file);
    }
};

} // namespace Cli
} // namespace QorSwitchApi
