/*
 * Declares the fake collector as one overridden Collect plus public static stages, so each stage
 * can run on its own with chosen counts. The aliases name what the stages exchange. Names is the
 * ordered interface list, and Infos maps an interface name to its description. Counters and Stats
 * map a name to one record per member port. Builders taking e, p, a or l expect them from one
 * inventory, with a = ceil(l / 6).
 */
#pragma once

#include "Qor/Monitoring/IMonitoringCollector.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qor::Monitoring
{

// Invents a complete, self-consistent switch at every call: E plain Ethernet
// interfaces, P PRS pairs and L LAG member ports in A = ceil(L / 6) LAG groups
// over 48 front ports, with LLDP neighbours as raw TLV frames.
class FakeMonitoringCollector : public IMonitoringCollector
{
public:
    using Names = std::vector<std::string>;
    using Infos = std::map<std::string, Qor::ZarnUboSwitch::Domain::Dto::IfInfo>;
    using Counters = std::map<std::string, std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthCnt>>;
    using Stats = std::map<std::string, std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthStat>>;

    // Draws a random inventory within the 48 front ports and fills values; a std::exception is
    // logged, not rethrown.
    void Collect(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values) override;

    // Fills the store from the inventory E, P, L and PTP count given.
    static void CollectInventory(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values, int e,
                                 int p, int l, int ptpCount);

    static std::string PortName(int portNumber);
    static Names GetInterfaceNames(int e, int p, int a);
    // names must follow GetInterfaceNames order for the same e and p, because position decides
    // each interface's kind.
    static Infos GetInterfacesInformation(const Names& names, int e, int p, int l);
    // Returns E + 2P + L records; the two members of a PRS pair share settings.
    static std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthInfo> GetEthernetInformation(int e, int p, int l);
    // Keyed by plain port, prs and lag names; each PRS pair holds one idle record.
    static Counters GetEthernetCounters(const Names& names, int e, int p, int a, int l);
    static Stats GetEthernetBandwidths(const Names& names, int e, int p, int a, int l);
    static std::string GetMainMacAddress();
    static Qor::ZarnUboSwitch::Domain::Dto::LldpConfig GetLLDPConfiguration();
    // Plain ports 1 and 2 receive fixed neighbour frames, and the rest receive random ones.
    static std::vector<Qor::ZarnUboSwitch::Domain::Dto::LldpInfo> GetTopology(int e, int p, int a);
    // Config i lists the first i ports.
    static std::vector<Qor::ZarnUboSwitch::Domain::Dto::PTPConfig> GetPTPConfigurations(int count);
    static Qor::ZarnUboSwitch::Domain::Dto::ConfigFile GetCurrentConfiguration();

    static Qor::ZarnUboSwitch::Domain::Dto::IfInfo
    GenerateRandomInterfaceInfo(Qor::ZarnUboSwitch::Domain::Dto::IfType type, const Names& members);
    static Qor::ZarnUboSwitch::Domain::Dto::EthInfo GenerateRandomEthernetInfo(const std::string& portName);
    static Qor::ZarnUboSwitch::Domain::Dto::EthCnt GenerateRandomInterfaceCounters(const std::string& portName);
    static Qor::ZarnUboSwitch::Domain::Dto::EthStat GenerateRandomInterfaceStats(const std::string& portName);
    // firstPortMinusOne is the port just before the first member, and memberCount ports follow it.
    static Names GenerateEthNamesForLagInterface(int firstPortMinusOne, int memberCount);

    // Frames put the type shifted left one bit in the first byte and a one-byte length in the
    // second, so values must stay under 256 bytes.
    static std::string GenerateTlvFrame(uint8_t type, uint8_t subtype, const std::string& value);
    static std::string GenerateTlvFrame(uint8_t type, const std::string& value);
    static std::string GenerateTlvManagementAddressFrame(uint8_t type, uint8_t subtype, const std::string& address);

    // The First and Second Real frames and the vendor description are built from fixed bytes and
    // text; the Random ones draw fresh values on each call.
    static std::string GenerateFirstRealTlvChassisIdMacAddress();
    static std::string GenerateSecondRealTlvChassisIdMacAddress();
    static std::string GenerateFirstRealTlvPortIdMacAddress();
    static std::string GenerateSecondRealTlvPortIdMacAddress();
    static std::string GenerateFirstRealTlvTimeToLive();
    static std::string GenerateFirstRealTlvSystemName();
    static std::string GenerateFirstRealTlvSystemDescription();
    static std::string GenerateMellanoxTlvDeviceTypeSerialNumberAndVersion();
    static std::string GenerateRandomTlvChassisId();
    // Six random bytes, unframed.
    static std::string GenerateRandomMacAddress();
    static std::string GenerateRandomTlvMacAddress();
    static std::string GenerateRandomTlvTimeToLive();
    static std::string GenerateRandomTlvInterfaceName();
    static std::string GenerateRandomTlvDeviceName();
    // Unframed text used as the value of the random type-6 frame.
    static std::string GenerateRandomDeviceText();
    static std::string GenerateRandomTlvDeviceTypeSerialNumberAndVersion();
    static std::string GenerateRandomTlvIpV4Address();
};

} // namespace Qor::Monitoring
