/*
 * Builds the data of a freshly started switch: two configuration files with factory-default
 * current, and VLAN 1 set to flood multicast. Every fixed port gets an Ethernet configuration and
 * an enabled interface in VLAN 1, and the LLDP identity is fixed.
 */
#include "Qor/StandIns/SwitchBackend/SwitchData.h"

#include "Qor/StandIns/SwitchBackend/FixedData.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

ConfigFile_t ConfigFile(std::string const& name, ConfigType_t::type type, std::string const& comment)
{
    ConfigFile_t file;
    // The __set_ setters also mark each field as set, so it is written on the wire even when
    // optional.
    file.__set_Name(name);
    file.__set_Type(type);
    file.__set_Comment(comment);
    return file;
}

} // namespace

SwitchData SwitchData::Initial()
{
    SwitchData data;
    data.configFiles["factory-default"] = ConfigFile("factory-default", ConfigType_t::Default, "Factory default");
    data.configFiles["release"] = ConfigFile("release", ConfigType_t::Release, "Release configuration");
    data.currentConfig = "factory-default";

    VlanProp_t defaultVlan;
    defaultVlan.__set_MulticastFloodPolicy(MulticastFloodPolicy_t::Flood);
    data.vlans[1] = defaultVlan;

    for (std::size_t index = 0; index < FixedData::PortCount; ++index)
    {
        std::string const name = FixedData::PortName(index);
        data.portNames.push_back(name);
        EthConfig_t config;
        config.Mode = EthMode_t::KR;
        // Example: ports 0 to 43 get 10G with FEC disabled, and port 44 and above get 100G with
        // RS-FEC.
        config.Speed = index < 44 ? EthSpeed_t::S10G : EthSpeed_t::S100G;
        config.FecType = index < 44 ? EthFecType_t::Disable : EthFecType_t::RS_FEC;
        data.portConfigs[name] = config;

        IfInfo_t info;
        info.Type = IfType_t::Ethernet;
        info.Status = IfStatus_t::Enabled;
        info.Vid = 1;
        info.MacAddr = FixedData::MacAddress(index);
        // Each interface lists VLAN 1, matching vlans[1] above, so the VLAN handler reports every
        // port as a member of VLAN 1 from the start.
        info.Vlan = {1};
        info.IfList = {name};
        data.interfaces[name] = info;
    }

    data.lldpConfig.__set_SystemName("zarnubo");
    data.lldpConfig.__set_SystemDescr("ZarnUbo media switch");
    data.lldpConfig.__set_ManagementIP("192.168.10.2");
    data.lldpConfig.__set_ChassisId(FixedData::MainMacAddress());
    data.lldpConfig.__set_TTL(120);
    return data;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
