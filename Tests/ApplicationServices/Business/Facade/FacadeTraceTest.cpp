// Golden call traces: one row per facade operation, with its arguments, the
// value the fake backend answers and the exact text on standard output.

#include "FacadeTestSupport.h"

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <thread>
#include <tuple>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{
namespace
{

namespace Dto = Domain::Dto;
using Domain::Common::Guid;
using Domain::Exception::DomainException;
using Strings = std::vector<std::string>;

// "\n" + title + "\n", one line each, "\n".
std::string Call(const std::string& title, const Strings& lines = {})
{
    // Builds the text the facade is expected to print when an operation is entered: an empty line,
    // "ApplicationServices -> title()", each argument line, then an empty line. For example
    // Call("Reboot", {Plain}) yields "\nApplicationServices -> Reboot()\nHeader: Header\n\n". With
    // no lines, the title line is followed directly by the closing empty line.
    std::string text = "\nApplicationServices -> " + title + "()\n";
    // Lines are appended in the order given, and that order must match the order in which the
    // facade prints its arguments, because the comparison is byte for byte.
    for (const auto& line : lines)
    {
        text += line + "\n";
    }
    // The final "\n" adds the empty line that closes the block, so consecutive blocks in a capture
    // are separated by two line breaks.
    return text + "\n";
}

// Builds the block printed when an operation returns a value; the "<-" arrow marks the result.
// Result("GetUniqueId", "UID-1") yields "\nApplicationServices <- GetUniqueId()\nUID-1\n\n". An
// empty value still leaves its own empty line, which is what the empty-list rows expect.
std::string Result(const std::string& operation, const std::string& value)
{
    // The value is placed on its own line exactly as passed; any escaping in the expected text is
    // written into the value by the row itself.
    return "\nApplicationServices <- " + operation + "()\n" + value + "\n\n";
}

// Argument line for the default header H, which carries no token.
const std::string Plain = "Header: Header";
// Argument line for a header whose token is set: the trace shows a fixed mask in place of the
// value, while the backend still receives the real token, as the last test checks.
const std::string Masked = "Header: Header Token: [********]";

// A header with its token set, so the trace must show Masked rather than Plain.
Dto::Header TokenHeader()
{
    // Default-constructed apart from the token.
    Dto::Header header;
    // The token text must never appear on standard output, which the final test checks by
    // searching the capture for it.
    header.Token = std::string("s3cr3t-token");
    return header;
}

// Sample arguments and values.
struct Samples
{
    // Fills only the fields that the expected traces depend on; lldpConfig and ethConfig stay
    // entirely default-constructed, and their traces come from their own ToString.
    Samples()
    {
        // file has a name and a comment, and other has only a name; both are printed through
        // ConfigFile::ToString, so the expected text follows whatever that method writes.
        file.Name = "startup.cfg";
        file.Comment = std::string("first");
        other.Name = "backup.cfg";
        // The route key and interface list are written out literally in the AddRoute row, so a
        // change here must be mirrored in that row's text.
        route.Key.IpSrc.Address = "10.0.0.1";
        route.Key.IpDst.Address = "239.1.1.1";
        route.Key.VlanId = 12;
        route.IfList = {"eth1", "eth2"};
        // described copies route after its key and interfaces are set, then adds a description,
        // giving a second route that differs only in that field.
        described = route;
        described.Description = std::string("studio A");
        // All four session fields appear literally in the AddMirroringSession row;
        // GetAllMirroringSessions returns two copies of this session.
        session.name = "mirror";
        session.source = "eth1";
        session.destination = "eth9";
        session.mode = Dto::MirroringMode::Both;
        nat.Name = "nat1";
        nat.PublicInterface = "eth3";
        // A negative inner VLAN id; the AddNatting row expects it printed as -4, unlike the 16-bit
        // fields below, whose negative values the expected text shows wrapped.
        nat.InnerVlanId = -4;
        // An outward flow with incoming VLAN 7; the NatFlow rows print it through ToString rather
        // than literal text.
        flow.FlowDirection = Dto::FlowDirection::Out;
        flow.OutFlow.IncommingVlanId = 7;
        // Used only by SetIpAddress. Its subnet mask is set, so that trace shows both address and
        // mask, while ipConfig.Ip leaves the mask unset and its trace shows only the address.
        ip.Address = "192.168.1.10";
        ip.SubNetMask = std::string("255.255.255.0");
        ipConfig.Ip.Address = "10.1.1.1";
        // 127 is the domain used by the PTP rows; AddInterfaces passes the same number directly.
        ptp.Domain = 127;
        // Packet type and clock mode appear by name in the SetPTPConfig row.
        ptp.PacketType = Dto::PTPPacketType::UDP;
        ptp.ClockMode = Dto::PTPClockMode::Boundary;
        ptp.IfList = {"eth1"};
        // Only the flood policy is set. AddVlan prints it, while SetVlanProperties, given a
        // default VlanProp, prints the bare "Vlan Properties:" label.
        vlanProp.MulticastFloodPolicy = Dto::MulticastFloodPolicy::DropAll;
        // The threshold 5 shows up in GetPrsParam's result; SetPrsParam passes a default PrsParam
        // instead, whose trace is only the label.
        prsParam.agingThreshold = 5;
        lldpInfo.IfName = "eth1";
        // Two TLV entries: key -1 with a two-byte value, and key 100 with an empty value. The
        // GetLldpInfo row expects the key printed as 65535 and each value shown both escaped and
        // as hex; the empty value gives empty Value and Hex fields.
        lldpInfo.Tlv = {{-1, std::string("\x0A\xFF", 2)}, {100, std::string()}};
        // -2 in a field that the CageStatus row expects printed as 65534, that is -2 + 65536, so
        // the expected text treats it as an unsigned 16-bit number.
        cage.Number = -2;
        // Value 0 is not printed as a named cage type; the expected text shows "[Unknown Cage
        // Type]".
        cage.Type = static_cast<Dto::CageType>(0);
        cage.Vendor = "ACME";
        // Port 3 and 4 sub-ports appear literally in the GetHardwareDesc row's result text.
        hwDesc.Port = 3;
        hwDesc.NbSubPort = 4;
    }

    // Every member is only read after construction: rows reach them through S() in their call
    // lambdas and through s in their expected strings.
    Dto::ConfigFile file;
    Dto::ConfigFile other;
    Dto::McRoute route;
    Dto::McRoute described;
    Dto::MirroringSession session;
    Dto::Nat nat;
    Dto::NatFlow flow;
    Dto::IPAddress ip;
    Dto::IfIpConfig ipConfig;
    Dto::PTPConfig ptp;
    Dto::VlanProp vlanProp;
    Dto::PrsParam prsParam;
    Dto::LldpConfig lldpConfig;
    Dto::LldpInfo lldpInfo;
    Dto::CageInfo cage;
    Dto::HwDesc hwDesc;
    Dto::EthConfig ethConfig;
};

// Returns one shared Samples, built on the first call. A function-local static is constructed
// once, even across threads, and lives until program exit, so non-capturing lambdas can call S()
// when a test runs, long after Cases has returned.
const Samples& S()
{
    static const Samples samples;
    return samples;
}

// One row of the parameterised test: the facade call to make, the answer the fake backend gives,
// the backend event that must appear, and the exact standard output.
struct TraceCase
{
    // Becomes the suffix of the generated test name and is what a failing row prints.
    const char* name;
    // Holds whatever type the operation returns in that row, for example std::int64_t for
    // GetUserFlags. An empty any, written {} in the rows, leaves the backend result as the rig set
    // it.
    std::any answer;         // what the fake backend returns
    const char* backendCall; // the backend operation that must have been made; empty: none
    // Runs exactly one facade operation. Rows that return a value also check it inside the lambda
    // with EXPECT_*, so a wrong return value fails the row separately from the trace.
    std::function<void(ApplicationServices&)> call;
    std::string expected;                            // standard output, byte for byte
    // When set, the call must throw a DomainException with this exact what() text. When unset, the
    // call runs outside any try block, so an unexpected exception fails the test.
    std::optional<std::string> error = std::nullopt; // the DomainException text, when the call fails
};

// Lets Google Test print a failing row by its name instead of dumping the struct's raw bytes.
std::ostream& operator<<(std::ostream& stream, const TraceCase& value)
{
    return stream << value.name;
}

// Default header used by most rows. It has no token, so its trace line is Plain, and as a
// namespace-scope constant the lambdas can use it without capturing.
const Dto::Header H{};

// Builds every row afresh; it is called once, when INSTANTIATE_TEST_SUITE_P registers the suite.
std::vector<TraceCase> Cases()
{
    // s is used here only to build the expected strings; the call lambdas read S() themselves
    // because they capture nothing.
    const Samples& s = S();
    // T is local to this function, so the rows that use it capture it by value ([T]) to keep it
    // alive after Cases returns.
    const Dto::Header T = TokenHeader();
    // Rows are grouped by facade area. In each row, Call lists the arguments in the order the
    // facade prints them, and Result appears only for operations whose return value is traced.
    // List results put a space before each element, so two files give " a b" and an empty list
    // gives "". Out-of-range enum casts check the bracketed unknown-value names, and strings
    // containing a line break check that the break is written escaped, so an argument cannot begin
    // a line that reads like another call header.
    std::vector<TraceCase>
        cases =
            {
                // Config
                {"ListConfigFile", std::vector<Dto::ConfigFile>{s.file, s.other}, "ListConfigFile",
                 [](ApplicationServices& f) { EXPECT_EQ(2u, f.ListConfigFile(H, Dto::ConfigType::Unknown).size()); },
                 Call("ListConfigFile", {Plain, "Config Type: Unknown"}) +
                     Result("ListConfigFile", " " + s.file.ToString() + " " + s.other.ToString())},
                {"ListConfigFileEmpty", std::vector<Dto::ConfigFile>{}, "ListConfigFile",
                 [](ApplicationServices& f) { EXPECT_TRUE(f.ListConfigFile(H, Dto::ConfigType::__LAST__).empty()); },
                 Call("ListConfigFile", {Plain, "Config Type: __LAST__"}) + Result("ListConfigFile", "")},
                {"ListConfigFileOutOfRange", std::vector<Dto::ConfigFile>{}, "ListConfigFile",
                 [](ApplicationServices& f) { f.ListConfigFile(H, static_cast<Dto::ConfigType>(9)); },
                 Call("ListConfigFile", {Plain, "Config Type: [Unknown Config Type]"}) + Result("ListConfigFile", "")},
                {"ResetConfig", {}, "Reset", [T](ApplicationServices& f) { f.ResetConfig(T); }, Call("ResetConfig")},
                {"LoadConfig",
                 {},
                 "LoadConfig",
                 [T](ApplicationServices& f) { f.LoadConfig(T, S().file); },
                 Call("LoadConfig", {Masked, "Config File: " + s.file.ToString()})},
                {"LoadFactoryDefault",
                 {},
                 "LoadFactoryDefault",
                 [](ApplicationServices& f) { f.LoadFactoryDefault(H); },
                 Call("LoadFactoryDefault", {Plain})},
                {"SaveRunningConfig2StartUpConfig",
                 {},
                 "SaveRunningConfig2StartUpConfig",
                 [](ApplicationServices& f) { f.SaveRunningConfig2StartUpConfig(H); },
                 Call("SaveRunningConfig2StartUpConfig", {Plain})},
                {"BackupRunningConfig",
                 {},
                 "BackupRunningConfig",
                 [](ApplicationServices& f) { f.BackupRunningConfig(H, S().file); },
                 Call("BackupRunningConfig", {Plain, "Config File: " + s.file.ToString()})},
                {"SetConfigComment",
                 {},
                 "SetConfigComment",
                 [](ApplicationServices& f) { f.SetConfigComment(H, S().file); },
                 Call("SetConfigComment", {Plain, "Config File: " + s.file.ToString()})},
                {"GetConfigComment", std::string("a\nforged line"), "GetConfigComment",
                 [](ApplicationServices& f) { EXPECT_EQ("a\nforged line", f.GetConfigComment(H, S().file)); },
                 Call("GetConfigComment", {Plain, "Config File: " + s.file.ToString()}) +
                     Result("GetConfigComment", "a\\x0Aforged line")},
                {"GetCurrentConfig", s.file, "GetCurrentConfig",
                 [](ApplicationServices& f) { EXPECT_EQ(S().file.Name, f.GetCurrentConfig(H).Name); },
                 Call("GetCurrentConfig", {Plain}) + Result("GetCurrentConfig", s.file.ToString())},
                {"CopyConfig",
                 {},
                 "CopyConfig",
                 [](ApplicationServices& f) { f.CopyConfig(H, S().file, S().other); },
                 Call("CopyConfig", {Plain, "Source Config File: " + s.file.ToString(),
                                     "Destination Config File: " + s.other.ToString()})},
                {"DeleteConfig",
                 {},
                 "DeleteConfig",
                 [](ApplicationServices& f) { f.DeleteConfig(H, S().file); },
                 Call("DeleteConfig", {Plain, "Config File: " + s.file.ToString()})},
                {"RenameConfig",
                 {},
                 "RenameConfig",
                 [](ApplicationServices& f) { f.RenameConfig(H, S().file, S().other); },
                 Call("RenameConfig", {Plain, "Source Config File: " + s.file.ToString(),
                                       "Destination Config File: " + s.other.ToString()})},

                // Ethernet
                {"ConfigureEth",
                 {},
                 "ConfigureEth",
                 [](ApplicationServices& f) {
                     // The expected trace title for this operation is "Configure", while the
                     // backend event is "ConfigureEth"; the two names are checked separately. This
                     // row, and GetEthInfo, GetIfInfo, GetEthCnt and GetEthStats, expect no Result
                     // block at all.
                     f.ConfigureEth(H, S().ethConfig, {"eth1", "eth2"});
                 },
                 Call("Configure", {Plain, "Ethernet Config: " + s.ethConfig.ToString(), "Ethernet List: eth1 eth2"})},
                {"GetEthInfo", std::vector<Dto::EthInfo>(2), "GetEthInfo",
                 [](ApplicationServices& f) { EXPECT_EQ(2u, f.GetEthInfo(H, {}).size()); },
                 Call("GetEthInfo", {Plain, "Ethernet List: "})},
                {"GetHardwareDesc", std::vector<Dto::HwDesc>{s.hwDesc}, "GetHardwareDesc",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetHardwareDesc(H).size()); },
                 Call("GetHardwareDesc", {Plain}) + Result("GetHardwareDesc", " HwDesc: Port: [3] Nb Sub Port: [4]")},

                // GeneralPurpose
                {"GetVersion", std::string("7.0.1"), "GetVersion",
                 [](ApplicationServices& f) { EXPECT_EQ("7.0.1", f.GetVersion(H, Dto::ModuleVersion::API)); },
                 Call("GetVersion", {Plain, "ModuleVersion: API(s)"}) + Result("GetVersion", "7.0.1")},
                {"GetUniqueId", std::string("UID-1"), "GetUniqueId",
                 [](ApplicationServices& f) { EXPECT_EQ("UID-1", f.GetUniqueId(H)); },
                 Call("GetUniqueId", {Plain}) + Result("GetUniqueId", "UID-1")},
                {"BoardUpdater",
                 {},
                 "board update /tmp/image.bin",
                 [](ApplicationServices& f) { f.BoardUpdater(H, "/tmp/image.bin"); },
                 Call("BoardUpdater", {Plain, "Update File Path: /tmp/image.bin"})},
                {"Reboot", {}, "Reboot", [](ApplicationServices& f) { f.Reboot(H); }, Call("Reboot", {Plain})},
                {"DumpCurrentConfigToLog",
                 {},
                 "DumpCurrentConfigToLog",
                 [](ApplicationServices& f) { f.DumpCurrentConfigToLog(H); },
                 Call("DumpCurrentConfigToLog", {Plain})},
                {"DumpCurrentConfig", std::string("cfg"), "DumpCurrentConfig",
                 [](ApplicationServices& f) { EXPECT_EQ("cfg", f.DumpCurrentConfig(H)); },
                 Call("DumpCurrentConfig", {Plain}) + Result("DumpCurrentConfig", "cfg")},
                {"GetUserFlags", std::int64_t(-1), "GetUserFlags",
                 [](ApplicationServices& f) { EXPECT_EQ(-1, f.GetUserFlags(H)); },
                 Call("GetUserFlags", {Plain}) + Result("GetUserFlags", "-1")},
                {"SetUserFlags",
                 {},
                 "SetUserFlags",
                 [](ApplicationServices& f) { f.SetUserFlags(H, 1099511627776); },
                 Call("SetUserFlags", {Plain, "Flags: 1099511627776"})},

                // HwMonitoring
                {
                    "CageTemperatures", std::vector<std::int32_t>{41, -3}, "CageTemperatures",
                    [](ApplicationServices& f) {
                        // The negative reading checks that signed 32-bit values keep their sign,
                        // printed as "41 -3", with no leading space, unlike lists of objects.
                        EXPECT_EQ((std::vector<std::int32_t>{41, -3}), f.CageTemperatures(H));
                    },
                    Call("CageTemperatures", {Plain}) + Result("CageTemperatures", "41 -3")},
                {"FanSpeed", std::vector<std::int32_t>{}, "FanSpeed",
                 [](ApplicationServices& f) { EXPECT_TRUE(f.FanSpeed(H).empty()); },
                 Call("FanSpeed", {Plain}) + Result("FanSpeed", "")},
                {"PSUVoltage", Dto::Voltages{}, "PSUVoltage", [](ApplicationServices& f) { f.PSUVoltage(H); },
                 Call("PSUVoltage", {Plain}) + Result("PSUVoltage", Dto::Voltages{}.ToString())},
                {"PicVersion", std::string("pic 3"), "PicVersion",
                 [](ApplicationServices& f) { EXPECT_EQ("pic 3", f.PicVersion(H)); },
                 Call("PicVersion", {Plain}) + Result("PicVersion", "pic 3")},
                {"BoardInfo", Dto::HwInfo{}, "BoardInfo", [](ApplicationServices& f) { f.BoardInfo(H); },
                 Call("BoardInfo", {Plain}) + Result("BoardInfo", Dto::HwInfo{}.ToString())},
                {"SystemTemperatures", Dto::SystemTemperatures{}, "SystemTemperatures",
                 [](ApplicationServices& f) { f.SystemTemperatures(H); },
                 Call("SystemTemperatures", {Plain}) +
                     Result("SystemTemperatures",
                            "SystemTemperatures: S1: [0] S2: [0] S3: [0] S4: [0] S5: [0] Average: [0] "
                            "hot Test: [0] CPU: [0] LM 75 AIR: [0] LM 75  SFP: [0] LM 75 QSFP: [0]")},
                {"CageStatus", std::vector<Dto::CageInfo>{s.cage}, "CageStatus",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.CageStatus(H).size()); },
                 Call("CageStatus", {Plain}) +
                     Result("CageStatus",
                            " CageInfo: Number: [65534] Type: [[Unknown Cage Type]] Present: [False] Vendor: "
                            "[ACME] PN: [] SN: []")},

                // Interfaces
                {"GetIfList", std::vector<std::string>{"eth1", "eth2"}, "GetIfList",
                 [](ApplicationServices& f) { EXPECT_EQ((Strings{"eth1", "eth2"}), f.GetIfList(H)); },
                 Call("GetIfList", {Plain}) + Result("GetIfList", "eth1 eth2")},
                {"GetIfInfo", std::map<std::string, Dto::IfInfo>{{"eth1", {}}}, "GetIfInfo",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetIfInfo(H, {"eth1"}).size()); },
                 Call("GetIfInfo", {Plain, "Interface List: eth1"})},
                {"GetEthCnt", std::map<std::string, std::vector<Dto::EthCnt>>{{"eth1", {}}}, "GetEthCnt",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetEthCnt(H, {"eth1"}).size()); },
                 Call("GetEthCnt", {Plain, "Interface List: eth1"})},
                {"GetEthStats", std::map<std::string, std::vector<Dto::EthStat>>{{"eth1", {}}}, "GetEthStats",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetEthStats(H, {"eth1"}).size()); },
                 Call("GetEthStats", {Plain, "Interface List: eth1"})},
                {"GetMainMacAddr", std::string("00:11:22:33:44:55"), "GetMainMacAddr",
                 [](ApplicationServices& f) { EXPECT_EQ("00:11:22:33:44:55", f.GetMainMacAddr(H)); },
                 Call("GetMainMacAddr", {Plain}) + Result("GetMainMacAddr", "00:11:22:33:44:55")},
                {"GetMacAddr", std::map<std::string, std::string>{{"eth2", "b"}, {"eth1", "a"}}, "GetMacAddr",
                 [](ApplicationServices& f) {
                     // The map is built with eth2 first, but std::map orders by key, so the
                     // expected result lists eth1 before eth2. GetPrsStatus works the same way:
                     // "b" is inserted first and also carries an out-of-range state.
                     EXPECT_EQ(2u, f.GetMacAddr(H, {"eth1", "eth2"}).size());
                 },
                 Call("GetMacAddr", {Plain, "Interface List: eth1 eth2"}) +
                     Result("GetMacAddr", "[Key: eth1 Value: a] [Key: eth2 Value: b]")},
                {"SetIfDescription",
                 {},
                 "SetIfDescription",
                 [](ApplicationServices& f)
                 { f.SetIfDescription(H, "eth1", "uplink\nApplicationServices -> Reboot()"); },
                 Call("SetIfDescription",
                      {Plain, "Interface Name: eth1", "Description: uplink\\x0AApplicationServices -> Reboot()"})},
                {"SetIfStatus",
                 {},
                 "SetIfStatus",
                 [](ApplicationServices& f) { f.SetIfStatus(H, {"eth1"}, Dto::IfStatus::Enabled); },
                 Call("SetIfStatus", {Plain, "Interface List: eth1", "Interface Status: Enabled"})},
                {"SetIfStatusLast",
                 {},
                 "SetIfStatus",
                 [](ApplicationServices& f) { f.SetIfStatus(H, {"eth1"}, Dto::IfStatus::__LAST__); },
                 Call("SetIfStatus", {Plain, "Interface List: eth1", "Interface Status: __LAST__"})},
                {"SetIfStatusUnknown",
                 {},
                 "SetIfStatus",
                 [](ApplicationServices& f) { f.SetIfStatus(H, {"eth1"}, Dto::IfStatus::Unknown); },
                 Call("SetIfStatus", {Plain, "Interface List: eth1", "Interface Status: Unknown"})},
                {"SetIfStatusOutOfRange",
                 {},
                 "SetIfStatus",
                 [](ApplicationServices& f) { f.SetIfStatus(H, {"eth1"}, static_cast<Dto::IfStatus>(7)); },
                 Call("SetIfStatus", {Plain, "Interface List: eth1", "Interface Status: [Unknown Interface Status]"})},
                {"SetVID",
                 {},
                 "SetVID",
                 [](ApplicationServices& f) { f.SetVID(H, {"eth1", "eth2"}, -5); },
                 Call("SetVID", {Plain, "Interface List: eth1 eth2", "Vlan Id: -5"})},
                {"SetIpConfig",
                 {},
                 "SetIpConfig",
                 [](ApplicationServices& f) { f.SetIpConfig(H, "eth1", S().ipConfig); },
                 Call("SetIpConfig",
                      {Plain, "Interface Name: eth1",
                       "Interface Ip Configuration: IfIpConfig: IP Address : IP V6: [False] Address: [10.1.1.1]"})},
                {"AddToVlan",
                 {},
                 "AddToVlan",
                 [](ApplicationServices& f) { f.AddToVlan(H, {"eth1"}, 100); },
                 Call("AddToVlan", {Plain, "Interface List: eth1", "Vlan Id: 100"})},
                {"RemoveFromVlan",
                 {},
                 "RemoveFromVlan",
                 [](ApplicationServices& f) { f.RemoveFromVlan(H, {}, 100); },
                 Call("RemoveFromVlan", {Plain, "Interface List: ", "Vlan Id: 100"})},
                {"DeleteIfs",
                 {},
                 "DeleteIfs",
                 [](ApplicationServices& f) { f.DeleteIfs(H, {"vi1"}); },
                 Call("DeleteIfs", {Plain, "Interface List: vi1"})},
                {"DeleteAllIfs",
                 {},
                 "DeleteAllIfs",
                 [](ApplicationServices& f) { f.DeleteAllIfs(H); },
                 Call("DeleteAllIfs", {Plain})},

                // LinkAggregation and LLDP
                {"ConfigureLag",
                 {},
                 "ConfigureLag",
                 [](ApplicationServices& f) { f.ConfigureLag(H, "lag1", {"eth1", "eth2"}); },
                 Call("ConfigureLag", {Plain, "Lag Name: lag1", "Ethernet List: eth1 eth2"})},
                {"SetLldpConfig",
                 {},
                 "SetLldpConfig",
                 [](ApplicationServices& f) { f.SetLldpConfig(H, S().lldpConfig); },
                 Call("SetLldpConfig", {Plain, "lldp Config: lldpConfig:"})},
                {"GetLldpConfig", s.lldpConfig, "GetLldpConfig", [](ApplicationServices& f) { f.GetLldpConfig(H); },
                 Call("GetLldpConfig", {Plain}) + Result("GetLldpConfig", "lldpConfig:")},
                {"GetLldpInfo", std::vector<Dto::LldpInfo>{s.lldpInfo}, "GetLldpInfo",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetLldpInfo(H).size()); },
                 Call("GetLldpInfo", {Plain}) +
                     Result("GetLldpInfo", " lldpInfo: Name: [eth1] Tlv: [[Key: 65535 Value: \\x0A\xFF Hex: 0AFF] "
                                           "[Key: 100 Value:  Hex: ]]")},

                // McRoute
                {"AddRoute",
                 {},
                 "AddRoute",
                 [](ApplicationServices& f) { f.AddRoute(H, S().route, "user1", false, 5); },
                 Call("AddRoute",
                      {Plain,
                       "Route: McRoute: Key: [McRouteKey: IP Source: [IP Address : IP V6: [False] Address: "
                       "[10.0.0.1]] IP Destination: [IP Address : IP V6: [False] Address: [239.1.1.1]] Vlan Id: "
                       "[12]] Interfaces: [eth1 eth2]",
                       "User Id: user1", "Persistent: False", "TTL: 5"})},
                {"KeepAlive",
                 {},
                 "KeepAlive",
                 [](ApplicationServices& f) { f.KeepAlive(H, {"u1", "u2"}); },
                 Call("KeepAlive", {Plain, "User Id List: u1 u2"})},
                {"SetRouteDescription",
                 {},
                 "SetRouteDescription",
                 [](ApplicationServices& f) { f.SetRouteDescription(H, S().route.Key, "desc"); },
                 Call("SetRouteDescription", {Plain, "Route Key: " + s.route.Key.ToString(), "Description: desc"})},
                {"DeleteByRoute",
                 {},
                 "DeleteByRoute",
                 [](ApplicationServices& f) { f.DeleteByRoute(H, {S().route, S().described}, "user1"); },
                 Call("DeleteByRoute",
                      {Plain, "Route List: " + (" " + s.route.ToString()) + (" " + s.described.ToString()),
                       "User Id: user1"})},
                {"DeleteByUserId",
                 {},
                 "DeleteByUserId",
                 [](ApplicationServices& f) { f.DeleteByUserId(H, {"u1"}); },
                 Call("DeleteByUserId", {Plain, "User Id List: u1"})},
                {"DeleteAllRoutes",
                 {},
                 "DeleteAllRoutes",
                 [](ApplicationServices& f) { f.DeleteAllRoutes(H); },
                 Call("DeleteAllRoutes", {Plain})},
                {"GetAllRoutes", std::vector<Dto::McRoute>{s.described}, "GetAllRoutes",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetAllRoutes(H).size()); },
                 Call("GetAllRoutes", {Plain}) + Result("GetAllRoutes", " " + s.described.ToString())},
                {"GetAllRoutesEmpty", std::vector<Dto::McRoute>{}, "GetAllRoutes",
                 [](ApplicationServices& f) { EXPECT_TRUE(f.GetAllRoutes(H).empty()); },
                 Call("GetAllRoutes", {Plain}) + Result("GetAllRoutes", "")},

                // Mirroring
                {"AddMirroringSession",
                 {},
                 "AddMirroringSession",
                 [](ApplicationServices& f) { f.AddMirroringSession(H, S().session); },
                 Call("AddMirroringSession",
                      {Plain,
                       "Mirroring Session: MirroringSession: Name: [mirror] Source: [eth1] Destination: [eth9] Mode: "
                       "[Both]"})},
                {"DeleteMirroringSession",
                 {},
                 "DeleteMirroringSession",
                 [](ApplicationServices& f) { f.DeleteMirroringSession(H, "mirror"); },
                 Call("DeleteMirroringSession", {Plain, "Mirroring Session Name: mirror"})},
                {"DeleteAllMirroringSessions",
                 {},
                 "DeleteAllMirroringSessions",
                 [](ApplicationServices& f) { f.DeleteAllMirroringSessions(H); },
                 Call("DeleteAllMirroringSessions", {Plain})},
                {"GetAllMirroringSessions", std::vector<Dto::MirroringSession>{s.session, s.session},
                 "GetAllMirroringSessions",
                 [](ApplicationServices& f) { EXPECT_EQ(2u, f.GetAllMirroringSessions(H).size()); },
                 Call("GetAllMirroringSessions", {Plain}) +
                     Result("GetAllMirroringSessions", " " + s.session.ToString() + " " + s.session.ToString())},

                // Natting
                {"AddNatting",
                 {},
                 "AddNatting",
                 [](ApplicationServices& f) { f.AddNatting(H, S().nat); },
                 Call("AddNatting", {Plain, "Nat: Nat: Name: [nat1] Public Interface: [eth3] Inner Vlan Id: [-4]"})},
                {"DeleteNatting",
                 {},
                 "DeleteNatting",
                 [](ApplicationServices& f) { f.DeleteNatting(H, "nat1"); },
                 Call("DeleteNatting", {Plain, "Name: nat1"})},
                {"AddFlow",
                 {},
                 "AddFlow",
                 [](ApplicationServices& f) { f.AddFlow(H, S().flow, "user2", true, 5); },
                 Call("AddFlow",
                      {Plain, "NatFlow: " + s.flow.ToString(), "UserId: user2", "Persistent: True", "TTL: 5"})},
                {"DeleteNattingByFlow",
                 {},
                 "DeleteNattingByFlow",
                 [](ApplicationServices& f) { f.DeleteNattingByFlow(H, {S().flow}, "user2"); },
                 Call("DeleteNattingByFlow", {Plain, "NatFlows:  " + s.flow.ToString(), "UserId: user2"})},
                {"DeleteNattingByUserId",
                 {},
                 "DeleteNattingByUserId",
                 [](ApplicationServices& f) { f.DeleteNattingByUserId(H, {"u1", "u2"}); },
                 Call("DeleteNattingByUserId", {Plain, "UserIdList: u1 u2"})},
                {"DeleteAllFlows",
                 {},
                 "DeleteAllFlows",
                 [](ApplicationServices& f) { f.DeleteAllFlows(H); },
                 Call("DeleteAllFlows", {Plain})},
                {"DeleteAllNatting",
                 {},
                 "DeleteAllNatting",
                 [](ApplicationServices& f) { f.DeleteAllNatting(H); },
                 Call("DeleteAllNatting", {Plain})},
                {"KeepNattingAlive",
                 {},
                 "KeepNattingAlive",
                 [](ApplicationServices& f) { f.KeepNattingAlive(H, {}); },
                 Call("KeepNattingAlive", {Plain, "UserIdList: "})},
                {"GetNattingInfos", Dto::NattingInfo{}, "GetNattingInfos",
                 [](ApplicationServices& f) { EXPECT_TRUE(f.GetNattingInfos(H).Nats.empty()); },
                 Call("GetNattingInfos", {Plain}) + Result("GetNattingInfos", "NattingInfo: Nats: [] Flows: []")},

                // ProtectionSwitching
                {"ConfigurePrs",
                 {},
                 "ConfigurePrs",
                 [](ApplicationServices& f) { f.ConfigurePrs(H, "prs1", "eth1", "eth2"); },
                 Call("ConfigurePrs",
                      {Plain, "Prs Name: prs1", "Primary Interface: eth1", "Secondary Interface: eth2"})},
                {"SetPrsParam",
                 {},
                 "SetPrsParam",
                 [](ApplicationServices& f) { f.SetPrsParam(H, {"prs1"}, Dto::PrsParam{}); },
                 Call("SetPrsParam", {Plain, "Prs List: prs1", "Prs Param: PrsParam: "})},
                {"GetPrsParam", std::map<std::string, Dto::PrsParam>{{"prs1", s.prsParam}}, "GetPrsParam",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetPrsParam(H, {"prs1"}).size()); },
                 Call("GetPrsParam", {Plain, "Prs List: prs1"}) +
                     Result("GetPrsParam", "[Key: prs1 Value: PrsParam:  Aging Threshold: [5]]")},
                {"GetPrsStatus",
                 std::map<std::string, Dto::PrsState>{{"b", static_cast<Dto::PrsState>(42)},
                                                      {"a", Dto::PrsState::IsOnWorkingPath}},
                 "GetPrsStatus", [](ApplicationServices& f) { EXPECT_EQ(2u, f.GetPrsStatus(H, {"a", "b"}).size()); },
                 Call("GetPrsStatus", {Plain, "Prs List: a b"}) +
                     Result("GetPrsStatus",
                            "[Key: a Value: IsOnWorkingPath] [Key: b Value: [Unknown Protection Switching State]]")},
                {"GetPrsStatusEmpty", std::map<std::string, Dto::PrsState>{}, "GetPrsStatus",
                 [](ApplicationServices& f) { EXPECT_TRUE(f.GetPrsStatus(H, {}).empty()); },
                 Call("GetPrsStatus", {Plain, "Prs List: "}) + Result("GetPrsStatus", "")},
                {"ForcePrsPath",
                 {},
                 "ForcePrsPath",
                 [](ApplicationServices& f) { f.ForcePrsPath(H, {"prs1"}, static_cast<Dto::PrsPath>(7)); },
                 Call("ForcePrsPath", {Plain, "Prs List: prs1", "Prs Path: [Unknown Protection Switching Path]"})},
                {"ResetPrs",
                 {},
                 "ResetPrs",
                 [](ApplicationServices& f) { f.ResetPrs(H, {"prs1", "prs2"}); },
                 Call("ResetPrs", {Plain, "Prs List: prs1 prs2"})},

                // PTP
                {"SetPTPConfig",
                 {},
                 "SetPTPConfig",
                 [](ApplicationServices& f) { f.SetPTPConfig(H, S().ptp); },
                 Call("SetPTPConfig", {Plain, "PTP Config: PTP Config: Domain: [127] Packet Type: [UPD] Clock Mode: "
                                              "[Boundary] Interface Names: [eth1]"})},
                {"AddInterfaces",
                 {},
                 "AddInterfaces",
                 [](ApplicationServices& f) { f.AddInterfaces(H, 127, {"eth1"}); },
                 Call("AddInterfaces", {Plain, "Domain: 127", "Interface List: eth1"})},
                {"RemoveInterfaces",
                 {},
                 "RemoveInterfaces",
                 [](ApplicationServices& f) { f.RemoveInterfaces(H, -1, {}); },
                 Call("RemoveInterfaces", {Plain, "Domain: 65535", "Interface List: "})},
                {"DelPTPConfig",
                 {},
                 "DelPTPConfig",
                 [](ApplicationServices& f) { f.DelPTPConfig(H, -128); },
                 Call("DelPTPConfig", {Plain, "Domain: 65408"})},
                {"GetPTPConfig", std::vector<Dto::PTPConfig>{s.ptp}, "GetPTPConfig",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetPTPConfig(H).size()); },
                 Call("GetPTPConfig", {Plain}) + Result("GetPTPConfig", " " + s.ptp.ToString())},

                // VirtualInterfaces and Vlan
                {"ConfigureVI",
                 {},
                 "ConfigureVI",
                 [](ApplicationServices& f) { f.ConfigureVI(H, "vi1", S().ipConfig, 30); },
                 Call("ConfigureVI", {Plain, "Interface Name: vi1",
                                      "Interface Ip Configuration: " + s.ipConfig.ToString(), "Vlan Id: 30"})},
                {"AddVlan",
                 {},
                 "AddVlan",
                 [](ApplicationServices& f) { f.AddVlan(H, 10, S().vlanProp); },
                 Call("AddVlan",
                      {Plain, "Vlan Id: 10", "Vlan Properties: Vlan Properties: Multicast Flood Policy: [DropAll]"})},
                {"SetVlanProperties",
                 {},
                 "SetVlanProperties",
                 [](ApplicationServices& f) { f.SetVlanProperties(H, 10, Dto::VlanProp{}); },
                 Call("SetVlanProperties", {Plain, "Vlan Id: 10", "Vlan Properties: Vlan Properties:"})},
                {"DeleteVlans",
                 {},
                 "DeleteVlans",
                 [](ApplicationServices& f) { f.DeleteVlans(H, {10, 20}); },
                 Call("DeleteVlans", {Plain, "Vlan Id List: 10 20"})},
                {"DeleteVlansEmpty",
                 {},
                 "DeleteVlans",
                 [](ApplicationServices& f) { f.DeleteVlans(H, {}); },
                 Call("DeleteVlans", {Plain, "Vlan Id List: "})},
                {"DeleteAllVlans",
                 {},
                 "DeleteAllVlans",
                 [](ApplicationServices& f) { f.DeleteAllVlans(H); },
                 Call("DeleteAllVlans", {Plain})},
                {"GetVlanDesc", std::vector<Dto::VlanDesc>{Dto::VlanDesc{}}, "GetVlanDesc",
                 [](ApplicationServices& f) { EXPECT_EQ(1u, f.GetVlanDesc(H).size()); },
                 Call("GetVlanDesc", {Plain}) +
                     Result("GetVlanDesc",
                            " VlanDesc : Vlan Id: [0] Vlan Properties: [Vlan Properties:] Interfaces: []")},

                // Management: the operations served by the manager itself. The test
                // processor refuses those that would work on this machine.
                {"SetIpAddress",
                 {},
                 "",
                 [](ApplicationServices& f) { f.SetIpAddress(S().ip, Dto::ChangeMode::Immediate); },
                 std::string(
                     "\nApplicationServices -> SetIpAddress()\n"
                     "Ip Address: IP Address : IP V6: [False] Address: [192.168.1.10] SubNet Mask: [255.255.255.0]\n"
                     "Change Mode: Immediate\n\n"),
                 std::string("Command Aborted\n")},
                {"GetIpAddress",
                 {},
                 "",
                 [](ApplicationServices& f) { f.GetIpAddress(); },
                 Call("GetIpAddress"),
                 std::string("Command Aborted\n")},
                {"RestartNetwork",
                 {},
                 "",
                 [](ApplicationServices& f) { f.RestartNetwork(); },
                 Call("RestartNetwork"),
                 std::string("Command Aborted\n")},
                {"SetHostname",
                 {},
                 "",
                 [](ApplicationServices& f) { f.SetHostname("switch-1", static_cast<Dto::ChangeMode>(5)); },
                 Call("SetHostname", {"Host Name: switch-1", "Change Mode: [Unknown Change Mode Value]"}),
                 std::string("Command Aborted\n")},
                {"GetHostname",
                 {},
                 "",
                 [](ApplicationServices& f) { f.GetHostname(); },
                 Call("GetHostname"),
                 std::string("Command Aborted\n")},
                {"ExtractLog",
                 {},
                 "",
                 [](ApplicationServices& f) { f.ExtractLog(Dto::TargetLocation::UsbKey); },
                 Call("ExtractLog", {"Target Location: UsbKey"}),
                 std::string("Command Aborted\n")},
                {"GetTaskIds",
                 {},
                 "",
                 [](ApplicationServices& f) { EXPECT_TRUE(f.GetTaskIds().empty()); },
                 Call("GetTaskIds") + Result("GetTaskIds", "")},
            };
    // The management rows at the end name no backend call and expect "Command Aborted\n", because
    // the sandboxed processor refuses them. Their traces carry no header line since those
    // operations take none. GetTaskIds is answered by the task manager, so it neither fails nor
    // touches the backend.
    return cases;
}

// An empty fixture: each run builds its own FacadeRig, so no state carries over between rows.
class FacadeTraceTest : public ::testing::TestWithParam<TraceCase>
{
};

// For one row: set the backend's answer, run the call with standard output captured, then compare
// the output and the backend's event log.
TEST_P(FacadeTraceTest, WritesTheExactTraceAndRunsItsCommand)
{
    const TraceCase& row = GetParam();
    // A fresh rig per row starts with an empty event log, which the rows naming no backend call
    // rely on.
    FacadeRig rig;
    if (row.answer.has_value())
    {
        rig.backend.SetResult(row.answer);
    }
    // Filled inside the inner block, so the capture's destructor has restored std::cout's buffer
    // before the comparisons below run.
    std::string output;
    {
        // Until the closing brace, every write to std::cout lands in capture.
        StdoutCapture capture;
        if (row.error)
        {
            try
            {
                row.call(*rig.facade);
                // Reached only when the call returned normally although the row expects it to
                // fail.
                ADD_FAILURE() << "no DomainException";
            }
            catch (const DomainException& exception)
            {
                // Both the message text and the error code are fixed per failing row, and every
                // failing row expects SystemError.
                EXPECT_EQ(*row.error, exception.what());
                EXPECT_EQ(Dto::ErrorCode::SystemError, exception.Code());
            }
        }
        else
        {
            row.call(*rig.facade);
        }
        // Taken before the capture ends, because its string stream is a member destroyed with it.
        output = capture.Text();
    }
    // A byte-for-byte comparison: a single extra space or line break in the facade's trace fails
    // the row.
    EXPECT_EQ(row.expected, output);
    // The fake backend records one text event per operation it serves, and the fake board updater
    // and local reboot add "board update <path>" and "local reboot".
    const auto events = rig.backend.Events();
    // An empty backendCall means the backend must see nothing. Otherwise the named event must
    // appear somewhere among the events, not necessarily alone.
    if (*row.backendCall != '\0')
    {
        EXPECT_NE(events.end(), std::find(events.begin(), events.end(), row.backendCall))
            << row.backendCall << " not in " << ::testing::PrintToString(events);
    }
    else
    {
        // Used by the management rows: the refusal must come before any backend event is recorded.
        EXPECT_TRUE(events.empty());
    }
}

// One test per row, named after the row. Google Test requires these names to be unique and made
// only of letters, digits and underscores, so each new row must follow that rule.
INSTANTIATE_TEST_SUITE_P(EveryOperation, FacadeTraceTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

// Shows that the call trace is printed before the backend is reached. The backend holds the call
// at release, and while it waits, the capture already holds the whole entry block.
TEST(FacadeTraceOrderTest, TheCallTraceIsWrittenBeforeTheCommandRuns)
{
    FacadeRig rig;
    Gate release;
    // From here on, every backend call stops and waits until release opens.
    rig.backend.BlockCallsAt(&release);
    StdoutCapture capture;
    // The facade call runs on its own thread because it blocks inside the backend until release
    // opens.
    std::thread caller([&] { rig.facade->DeleteAllVlans(Dto::Header()); });
    // Waits until the backend has entered the call; nothing more can be printed before release
    // opens, so the trace must already be complete.
    ASSERT_TRUE(rig.backend.CallEntered().Wait());
    // Only the entry block is expected: DeleteAllVlans returns nothing, so no Result block follows
    // later either.
    EXPECT_EQ(Call("DeleteAllVlans", {Plain}), capture.Text());
    // Lets the blocked call finish; joining before opening the gate would wait forever.
    release.Open();
    caller.join();
}

// Task operations take no header, so their trace lines carry only the task id and, for
// SetTaskAction, the action.
TEST(FacadeTraceOrderTest, TaskOperationsTraceTheIdTheActionAndTheTask)
{
    FacadeRig rig;
    // A freshly generated id that the rig's task manager does not know.
    const Guid id = Guid::Generate();
    StdoutCapture capture;
    // The task manager answers an unknown id with a task that says so.
    const Dto::Task task = rig.facade->GetTask(id);
    // The returned task keeps the requested id and reports the problem through ErrorMessage
    // instead of throwing.
    EXPECT_EQ(id, task.TaskId);
    ASSERT_TRUE(task.ErrorMessage.IsSet());
    // 9 lies outside TaskAction's named values; the call throws after its entry block has been
    // printed.
    EXPECT_THROW(rig.facade->SetTaskAction(id, static_cast<Dto::TaskAction>(9)), DomainException);
    // The expected order is GetTask's entry and result, then SetTaskAction's entry block with no
    // result because it threw. The unknown action appears as its bracketed unknown-value name.
    EXPECT_EQ(Call("GetTask", {"Task Id: " + id.ToString()}) + Result("GetTask", task.ToString()) +
                  Call("SetTaskAction", {"Task Id: " + id.ToString(), "Task Action: [Unknown Task Action Value]"}),
              capture.Text());
}

// Checks what the backend actually receives, as opposed to what the trace shows.
TEST(FacadeTraceOrderTest, ArgumentsReachTheBackendUnchangedAndInOrder)
{
    FacadeRig rig;
    StdoutCapture capture;
    const Dto::Header header = TokenHeader();
    // A header with a token, so the trace masks it while the backend must still get it intact.
    rig.facade->CopyConfig(header, S().file, S().other);
    // Arguments that differ from the trace-test rows: a user id containing a line break,
    // persistent set to true, and a negative TTL.
    rig.facade->AddRoute(header, S().described, "user\n1", true, -3);
    // The backend records each call's arguments in call order, each as a std::any holding a tuple.
    const auto calls = rig.backend.Calls();
    // One backend call per facade operation, and nothing else recorded.
    ASSERT_EQ(2u, calls.size());

    using CopyArguments = std::tuple<Dto::Header, Dto::ConfigFile, Dto::ConfigFile>;
    // std::any_cast needs the exact stored type, so a different element type would throw
    // std::bad_any_cast and fail the test.
    const auto copy = std::any_cast<CopyArguments>(calls[0].arguments);
    // The token is masked in the trace only; the backend receives it.
    EXPECT_EQ("s3cr3t-token", std::get<0>(copy).Token.ThisRef());
    EXPECT_EQ("startup.cfg", std::get<1>(copy).Name);
    EXPECT_EQ("backup.cfg", std::get<2>(copy).Name);

    using RouteArguments = std::tuple<Dto::Header, Dto::McRoute, std::string, bool, std::int16_t>;
    // The TTL element is std::int16_t, and -3 must arrive unchanged, sign included.
    const auto route = std::any_cast<RouteArguments>(calls[1].arguments);
    EXPECT_EQ("studio A", std::get<1>(route).Description.ThisRef());
    // The line break arrives exactly as written: escaping applies only to the printed trace.
    EXPECT_EQ("user\n1", std::get<2>(route));
    EXPECT_TRUE(std::get<3>(route));
    EXPECT_EQ(-3, std::get<4>(route));
    // No part of the token's text reaches standard output for either call, even though both calls
    // received the header.
    EXPECT_EQ(std::string::npos, capture.Text().find("s3cr3t"));
}

} // namespace
} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
