#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Config_types.h"
#include "HardwareTypes_types.h"
#include "LldpTypes_types.h"
#include "McRouteTypes_types.h"
#include "NatTypes_types.h"
#include "PortTypes_types.h"
#include "PtpTypes_types.h"
#include "VlanTypes_types.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// A route or a flow with the owner and lifetime it was added with.
template <typename Entry>
struct Owned
{
    Entry entry;
    std::string userId;
    bool persistent = false;
    std::int16_t ttl = 0;
};

struct ProtectionSwitching
{
    std::string primaryIf;
    std::string secondaryIf;
    QorSwitchApi::PrsParam_t param;
    QorSwitchApi::PrsState_t::type state = QorSwitchApi::PrsState_t::IsOnWorkingPath;
};

// Everything the stand-in remembers between calls. Names (configurations,
// interfaces, sessions) are opaque texts: nothing here is a path.
struct SwitchData
{
    std::map<std::string, QorSwitchApi::ConfigFile_t> configFiles;
    std::string currentConfig;
    QorSwitchApi::ConfigState_t::type currentConfigState = QorSwitchApi::ConfigState_t::clean;

    std::vector<std::string> portNames; // in port order
    std::map<std::string, QorSwitchApi::EthConfig_t> portConfigs;
    std::map<std::string, QorSwitchApi::IfInfo_t> interfaces;
    std::map<std::string, ProtectionSwitching> protectionSwitching;
    QorSwitchApi::lldpConfig_t lldpConfig;

    std::vector<Owned<QorSwitchApi::McRoute_t>> routes; // in order of addition
    std::vector<QorSwitchApi::MirroringSession_t> mirroringSessions;
    std::vector<QorSwitchApi::Nat_t> nats;
    std::vector<Owned<QorSwitchApi::NatFlow_t>> flows;
    std::map<std::int8_t, QorSwitchApi::PTPConfig_t> ptpConfigs;
    std::map<std::int16_t, QorSwitchApi::VlanProp_t> vlans;
    std::int64_t userFlags = 0;

    // The state of a freshly started switch.
    static SwitchData Initial();
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
