/*
 * Forwards the switch's general-purpose calls, such as versions, unique id, reboot, board update
 * and config dumps, to GeneralPurposeClient with the wrapper's header. It also converts the user
 * flags between the console's unsigned type and the IDL's signed one.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneralPurpose.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpGeneralPurpose : public ServiceWrapper<GeneralPurposeClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpGeneralPurpose, GeneralPurpose)
    virtual ~ZarnIpGeneralPurpose() = default;

    // module selects which component's version string is returned.
    void getVersion(std::string& result, ModuleVersion_t::type module) { client->GetVersion(result, header, module); }
    void getUniqueId(std::string& result) { client->GetUniqueId(result, header); }
    void BoardUpdater(std::string const& filePath) { client->BoardUpdater(header, filePath); }
    void Reboot() { client->Reboot(header); }
    void DumpCurrentConfigToLog() { client->DumpCurrentConfigToLog(header); }
    void DumpCurrentConfig(std::string& result) { client->DumpCurrentConfig(result, header); }
    // The flags travel as the IDL's i64 with the same bits.
    uint64_t GetUserFlags() { return static_cast<uint64_t>(client->GetUserFlags(header)); }
    // A flag word with bit 63 set, 0x8000000000000000, travels as the negative i64 minimum and is
    // turned back into the same unsigned value by GetUserFlags.
    void SetUserFlags(uint64_t flags) { client->SetUserFlags(header, static_cast<int64_t>(flags)); }
};

} // namespace Cli
} // namespace QorSwitchApi
