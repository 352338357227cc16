/*
 * Abstract client of the configuration backend: list config files of a given type, load, back up,
 * copy, rename or delete them, read and set their comments, reset or load the factory default, and
 * save the running config as the start-up config. Every call takes a Dto::Header, and files are
 * named by Dto::ConfigFile values.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the Config service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchConfigClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchConfigClient() override = default;

    virtual std::vector<Dto::ConfigFile> ListConfigFile(const Dto::Header& header, const Dto::ConfigType& type) = 0;
    virtual void Reset(const Dto::Header& header) = 0;
    virtual void LoadConfig(const Dto::Header& header, const Dto::ConfigFile& file) = 0;
    virtual void LoadFactoryDefault(const Dto::Header& header) = 0;
    virtual void SaveRunningConfig2StartUpConfig(const Dto::Header& header) = 0;
    virtual void BackupRunningConfig(const Dto::Header& header, const Dto::ConfigFile& file) = 0;
    virtual void SetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file) = 0;
    virtual std::string GetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file) = 0;
    virtual Dto::ConfigFile GetCurrentConfig(const Dto::Header& header) = 0;
    // CopyConfig and RenameConfig both take source before destination, and both are ConfigFile, so
    // a swapped pair still compiles.
    virtual void CopyConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                            const Dto::ConfigFile& destination) = 0;
    virtual void DeleteConfig(const Dto::Header& header, const Dto::ConfigFile& file) = 0;
    virtual void RenameConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                              const Dto::ConfigFile& destination) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
