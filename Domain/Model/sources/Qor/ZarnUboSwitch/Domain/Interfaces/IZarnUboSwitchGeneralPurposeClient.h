/*
 * Abstract client of the general-purpose backend: version per ModuleVersion, a unique id, board
 * update from a file path, reboot, config dumps either to the log or as a returned string, and a
 * 64-bit user flags word read and written whole.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the GeneralPurpose service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchGeneralPurposeClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchGeneralPurposeClient() override = default;

    virtual std::string GetVersion(const Dto::Header& header, Dto::ModuleVersion module) = 0;
    virtual std::string GetUniqueId(const Dto::Header& header) = 0;
    virtual void BoardUpdater(const Dto::Header& header, const std::string& updateFilePath) = 0;
    virtual void Reboot(const Dto::Header& header) = 0;
    virtual void DumpCurrentConfigToLog(const Dto::Header& header) = 0;
    virtual std::string DumpCurrentConfig(const Dto::Header& header) = 0;
    // Flags are one std::int64_t; to change one bit, read with GetUserFlags, modify the value and
    // write it back with SetUserFlags, since this interface has only whole-word calls.
    virtual std::int64_t GetUserFlags(const Dto::Header& header) = 0;
    virtual void SetUserFlags(const Dto::Header& header, std::int64_t flags) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
