/*
 * Checks the one-line text each Dto record gives through ToString against tables of record and
 * expected text, and through operator<< for Header and ConfigFile. Make builds a default record
 * and lets a lambda set fields on it. ExpectTexts compares every row and reports the index of any
 * failing row. Across the records, plain fields always print and optional fields print only when
 * set. Enum values outside the named ones print a bracketed Unknown label, nested records and
 * lists embed their own text, and control bytes in free text show as \xHH. The TextForm helpers
 * for lists and whole lines are checked at the end.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NattingInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/SystemTemperatures.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Voltages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Qor::ZarnUboSwitch::Domain::Dto;
using Qor::ZarnUboSwitch::Domain::Common::Guid;

namespace
{

// Each row pairs a record with the exact text its ToString must return.
template <typename Record>
using Table = std::vector<std::pair<Record, std::string>>;

template <typename Record>
void ExpectTexts(const Table<Record>& table)
{
    for (std::size_t row = 0; row < table.size(); ++row)
    {
        // The row index in the failure message names which entry broke, since one table holds
        // several cases.
        EXPECT_EQ(table[row].second, table[row].first.ToString()) << "row " << row;
    }
}

// Starts from a default-constructed record, so each row changes only the fields its lambda sets,
// and every other field prints in its default form.
template <typename Record, typename Fill>
Record Make(Fill fill)
{
    Record record;
    fill(record);
    return record;
}

// Builds an IPAddress with only the address set: bIpv6 stays false and the mask and gateway stay
// unset, which is the form that Ip1 and Ip2 spell out.
IPAddress Address(const std::string& text)
{
    IPAddress address;
    address.Address = text;
    return address;
}

// Records that embed an IPAddress embed exactly this text, so these strings are reused inside
// larger expected texts.
const std::string Ip1 = "IP Address : IP V6: [False] Address: [10.0.0.1]";
const std::string Ip2 = "IP Address : IP V6: [False] Address: [239.1.1.1]";
const std::string DefaultIp = "IP Address : IP V6: [False] Address: []";

} // namespace

TEST(RecordTextTest, Header)
{
    // An unset Token omits the field entirely, while a Token set to an empty string prints "Token:
    // []". Presence decides, not emptiness.
    ExpectTexts<Header>({
        {Header(), "Header"},
        {Make<Header>([](auto& h) { h.Token = std::string("abc"); }), "Header Token: [abc]"},
        {Make<Header>([](auto& h) { h.Token = std::string(); }), "Header Token: []"},
    });
    // operator<< writes the same text as ToString.
    std::ostringstream stream;
    stream << Make<Header>([](auto& h) { h.Token = std::string("t"); });
    EXPECT_EQ("Header Token: [t]", stream.str());
}

TEST(RecordTextTest, IPAddress)
{
    ExpectTexts<IPAddress>({
        {Address("10.0.0.1"), Ip1},
        {Make<IPAddress>(
             [](auto& a)
             {
                 // Setting bIpv6 prints True. The mask and gateway appear only because they are
                 // set here.
                 a.bIpv6 = true;
                 a.Address = "fe80::1";
                 a.SubNetMask = std::string("ffff::");
                 a.DefaultGateway = std::string("fe80::fe");
             }),
         "IP Address : IP V6: [True] Address: [fe80::1] SubNet Mask: [ffff::] Default Gateway: [fe80::fe]"},
        {Make<IPAddress>([](auto& a) { a.DefaultGateway = std::string("1.1.1.1"); }),
         DefaultIp + " Default Gateway: [1.1.1.1]"},
    });
}

TEST(RecordTextTest, ConfigFile)
{
    // Name always prints. Type, Comment, State, Base Name and Base Type print only when set, so
    // the first row shows the name alone and the third omits Comment and both Base fields.
    ExpectTexts<ConfigFile>({
        {Make<ConfigFile>([](auto& f) { f.Name = "startup"; }), "ConfigFile: Name: [startup]"},
        {Make<ConfigFile>(
             [](auto& f)
             {
                 f.Name = "n";
                 f.Type = ConfigType::Release;
                 f.Comment = std::string("c");
                 f.State = ConfigState::Altered;
                 f.BaseName = std::string("b");
                 f.BaseType = ConfigType::Default;
             }),
         "ConfigFile: Name: [n] Type: [Release] Comment: [c] State: [Altered] Base Name: [b]Base  Type: [Default]"},
        {Make<ConfigFile>(
             [](auto& f)
             {
                 // 9 and -5 match no named value. Each prints its Unknown label in its own
                 // brackets inside the field's brackets, giving a double bracket.
                 f.Type = static_cast<ConfigType>(9);
                 f.State = static_cast<ConfigState>(-5);
             }),
         "ConfigFile: Name: [] Type: [[Unknown Config Type]] State: [[Unknown Config State]]"},
    });
    std::ostringstream stream;
    stream << Make<ConfigFile>([](auto& f) { f.Name = "x"; });
    EXPECT_EQ("ConfigFile: Name: [x]", stream.str());
}

TEST(RecordTextTest, EthConfigAndHwDesc)
{
    // Mode, Speed and FEC type always print, so a default EthConfig shows all three as Unknown.
    ExpectTexts<EthConfig>({
        {EthConfig(), "EthConfig: Mode: [Unknown] Speed: [Unknown] FEC type: [Unknown]"},
        {Make<EthConfig>(
             [](auto& c)
             {
                 c.Mode = static_cast<EthMode>(9);
                 c.Speed = EthSpeed::S100G;
                 c.FecType = EthFecType::RS_FEC;
             }),
         "EthConfig: Mode: [[Unknown Ethernet Mode]] Speed: [S100G] FEC type: [RS_FEC]"},
    });
    // The port prints as its value modulo 65536, so -1 shows as 65535 and -128 as 65408 (65536 -
    // 128). The sub-port count 127 prints unchanged.
    ExpectTexts<HwDesc>({
        {HwDesc(), "HwDesc: Port: [0] Nb Sub Port: [0]"},
        {Make<HwDesc>(
             [](auto& d)
             {
                 d.Port = -1;
                 d.NbSubPort = 127;
             }),
         "HwDesc: Port: [65535] Nb Sub Port: [127]"},
        {Make<HwDesc>([](auto& d) { d.Port = -128; }), "HwDesc: Port: [65408] Nb Sub Port: [0]"},
    });
}

TEST(RecordTextTest, IfIpConfig)
{
    ExpectTexts<IfIpConfig>({
        {IfIpConfig(), "IfIpConfig: " + DefaultIp},
        {Make<IfIpConfig>(
             [](auto& c)
             {
                 // The embedded address text is the one Ip1 gives, followed by the mask set on the
                 // nested address. Dhcp prints only when set, here as False.
                 c.Ip = Address("10.0.0.1");
                 c.Ip.SubNetMask = std::string("255.0.0.0");
                 c.Dhcp = false;
             }),
         "IfIpConfig: " + Ip1 + " SubNet Mask: [255.0.0.0] Dhcp: [False]"},
    });
}

TEST(RecordTextTest, HwInfoCageInfoAndReadings)
{
    ExpectTexts<HwInfo>({
        {Make<HwInfo>(
             [](auto& i)
             {
                 // A Board SN of -1 prints signed. A Unique WWN of -9000000000, beyond the 32-bit
                 // range, prints signed and in full.
                 i.BoardSN = -1;
                 i.BoardType = 2;
                 i.UniqueWWN = -9000000000LL;
                 i.ApplicationType = 4;
                 i.Flags = 5;
                 i.Description = "board";
             }),
         "HwInfo: Board SN: [-1] Board Type: [2] Unique WWN: [-9000000000] Application Type: [4] Flags: [5] "
         "Description: [board]"},
    });
    // A default cage prints number 0, type SFP, Present False and empty vendor, part and serial
    // texts.
    ExpectTexts<CageInfo>({
        {CageInfo(), "CageInfo: Number: [0] Type: [SFP] Present: [False] Vendor: [] PN: [] SN: []"},
        {Make<CageInfo>(
             [](auto& c)
             {
                 // The number prints modulo 65536, so -2 shows as 65534. Type value 0 prints the
                 // Unknown label, so it matches no named cage type.
                 c.Number = -2;
                 c.Type = static_cast<CageType>(0);
                 c.Present = true;
                 c.Vendor = "v";
                 c.PN = "p";
                 c.SN = "s";
             }),
         "CageInfo: Number: [65534] Type: [[Unknown Cage Type]] Present: [True] Vendor: [v] PN: [p] SN: [s]"},
    });
    // Every temperature field prints, in this fixed order, and a negative reading keeps its sign.
    ExpectTexts<SystemTemperatures>({
        {Make<SystemTemperatures>(
             [](auto& t)
             {
                 t.S1 = 1, t.S2 = 2, t.S3 = 3, t.S4 = 4, t.S5 = 5, t.Avg = 6, t.Hottest = 7, t.CPU = 8;
                 t.LM75_AIR = 9, t.LM75_SFP = 10, t.LM75_QSFP = -11;
             }),
         "SystemTemperatures: S1: [1] S2: [2] S3: [3] S4: [4] S5: [5] Average: [6] hot Test: [7] CPU: [8] "
         "LM 75 AIR: [9] LM 75  SFP: [10] LM 75 QSFP: [-11]"},
    });
    // Every voltage prints under its own label, and -8 keeps its sign.
    ExpectTexts<Voltages>({
        {Make<Voltages>(
             [](auto& v)
             {
                 v._1_8V = 1, v._3_3V = 2, v._3_3V_S = 3, v._3_3V_ARM = 4, v._5V = 5, v._12V = 6, v._1_1V_AVDD = 7;
                 v._1_1V_VDD = -8;
             }),
         "Voltages: 1.8V: [1] 3.3V: [2] 3.3V SFP and QSFP: [3] 3.3V ARM: [4] 5V: [5] 12V: [6] 1.1V Analog VDD: [7] "
         "1.1V Core VDD: [-8]"},
    });
}

TEST(RecordTextTest, Lldp)
{
    // Every lldpConfig field is optional: the default prints the prefix alone, and the last row
    // shows only TTL.
    ExpectTexts<LldpConfig>({
        {LldpConfig(), "lldpConfig:"},
        {Make<LldpConfig>(
             [](auto& c)
             {
                 c.SystemName = std::string("sw");
                 c.SystemDescr = std::string("d");
                 c.ManagementIP = std::string("1.2.3.4");
                 c.ChassisId = std::string("c");
                 // TTL -1 prints as -1, unlike the port fields above, which print modulo 65536.
                 c.TTL = -1;
             }),
         "lldpConfig: System Name: [sw] System Description: [d] Management IP: [1.2.3.4] Chassis Id: [c] TTL: [-1]"},
        {Make<LldpConfig>([](auto& c) { c.TTL = 120; }), "lldpConfig: TTL: [120]"},
    });
    // An empty Tlv map prints as "Tlv: []".
    ExpectTexts<LldpInfo>({
        {Make<LldpInfo>([](auto& i) { i.IfName = "eth1"; }), "lldpInfo: Name: [eth1] Tlv: []"},
        {Make<LldpInfo>(
             [](auto& i)
             {
                 i.IfName = "eth1";
                 // Entries print in order of their signed keys (-1, 1, 5), yet key -1 prints as
                 // 65535. Each value prints with its control bytes escaped, followed by its raw
                 // bytes as uppercase hex pairs, so "ab" gives 6162. An empty value leaves both
                 // Value and Hex empty.
                 i.Tlv[5] = "ab";
                 i.Tlv[-1] = std::string("\x0A\xFF", 2);
                 i.Tlv[1] = "";
             }),
         "lldpInfo: Name: [eth1] Tlv: [[Key: 65535 Value: \\x0A\xFF Hex: 0AFF] [Key: 1 Value:  Hex: ] "
         "[Key: 5 Value: ab Hex: 6162]]"},
    });
}

TEST(RecordTextTest, McRoute)
{
    // The key text nests both full address texts in brackets and prints the VLAN id -3 signed.
    const auto key = Make<McRouteKey>(
        [](auto& k)
        {
            k.IpSrc = Address("10.0.0.1");
            k.IpDst = Address("239.1.1.1");
            k.VlanId = -3;
        });
    const std::string keyText = "McRouteKey: IP Source: [" + Ip1 + "] IP Destination: [" + Ip2 + "] Vlan Id: [-3]";
    ExpectTexts<McRouteKey>({{key, keyText}});
    ExpectTexts<McRoute>({
        {Make<McRoute>(
             [&](auto& r)
             {
                 r.Key = key;
                 // The interface names are joined by single spaces.
                 r.IfList = {"eth1", "eth2"};
             }),
         "McRoute: Key: [" + keyText + "] Interfaces: [eth1 eth2]"},
        {Make<McRoute>(
             [&](auto& r)
             {
                 r.Key = key;
                 // With no interfaces set, the list prints as empty brackets. Description prints
                 // only when set.
                 r.Description = std::string("video");
             }),
         "McRoute: Key: [" + keyText + "] Interfaces: [] Description: [video]"},
    });
}

TEST(RecordTextTest, MirroringAndNat)
{
    // A default session prints mode Rx. The value 3 matches no named mode and prints the Unknown
    // label.
    ExpectTexts<MirroringSession>({
        {MirroringSession(), "MirroringSession: Name: [] Source: [] Destination: [] Mode: [Rx]"},
        {Make<MirroringSession>(
             [](auto& s)
             {
                 s.name = "m";
                 s.source = "eth1";
                 s.destination = "eth2";
                 s.mode = static_cast<MirroringMode>(3);
             }),
         "MirroringSession: Name: [m] Source: [eth1] Destination: [eth2] Mode: [[Unknown Mirroring Mode]]"},
    });
    const auto nat = Make<Nat>(
        [](auto& n)
        {
            n.Name = "nat";
            n.PublicInterface = "eth1";
            n.InnerVlanId = 10;
        });
    const std::string natText = "Nat: Name: [nat] Public Interface: [eth1] Inner Vlan Id: [10]";
    ExpectTexts<Nat>({{nat, natText}});

    // The port -1 prints signed. The in-flow and out-flow texts built here are reused inside the
    // NatFlow and NattingInfo rows.
    const auto in = Make<InFlow>(
        [](auto& f)
        {
            f.DestinationIp = Address("10.0.0.1");
            f.DestinationPort = -1;
            f.NewDestinationIp = Address("239.1.1.1");
            f.NextHop = "hop";
        });
    const std::string inText = "InFlow: Destination Ip: [" + Ip1 + "] Destination Port: [-1] New Destination Ip: [" +
                               Ip2 + "] Next Hop: [hop]";
    ExpectTexts<InFlow>({{in, inText}});
    const auto out = Make<OutFlow>(
        [](auto& f)
        {
            f.DestinationIp = Address("10.0.0.1");
            f.IncommingVlanId = 7;
        });
    const std::string outText = "OutFlow: Destination Ip: [" + Ip1 + "] Incomming Vlan Id: [7]";
    ExpectTexts<OutFlow>({{out, outText}});

    // Flow direction always prints and defaults to In. Flow Status appears only once Status is
    // set.
    const auto flow = Make<NatFlow>(
        [&](auto& f)
        {
            f.InFlow = in;
            f.OutFlow = out;
        });
    const std::string flowText = "NatFlow: Flow Direction: [In] In Flow: [" + inText + "] Out Flow: [" + outText + "]";
    ExpectTexts<NatFlow>({
        {flow, flowText},
        {Make<NatFlow>(
             [&](auto& f)
             {
                 f = flow;
                 // 2 matches no named direction.
                 f.FlowDirection = static_cast<FlowDirection>(2);
                 f.Status = NatFlowStatus::Timeout;
             }),
         "NatFlow: Flow Direction: [[Unknown FlowDirection]] In Flow: [" + inText + "] Out Flow: [" + outText +
             "] Flow Status: [Timeout]"},
    });
    // A NatFlow's text ends with the out-flow's closing bracket directly followed by its own.
    EXPECT_EQ("]]", flowText.substr(flowText.size() - 2));

    // Each list item is preceded by one space and nothing follows the last one. Two Nats give "[ n
    // n]" and an empty list gives "[]".
    ExpectTexts<NattingInfo>({
        {NattingInfo(), "NattingInfo: Nats: [] Flows: []"},
        {Make<NattingInfo>(
             [&](auto& i)
             {
                 i.Nats = {nat, nat};
                 i.Flows = {flow};
             }),
         "NattingInfo: Nats: [ " + natText + " " + natText + "] Flows: [ " + flowText + "]"},
    });
}

TEST(RecordTextTest, PrsParam)
{
    // A default PrsParam prints its prefix and one space. Each set field adds a space and its
    // text, so two spaces follow the colon once any field is set.
    ExpectTexts<PrsParam>({
        {PrsParam(), "PrsParam: "},
        {Make<PrsParam>([](auto& p) { p.clockSource = PrsClock::_0ms10; }), "PrsParam:  Clock Source: [_0ms10]"},
        {Make<PrsParam>(
             [](auto& p)
             {
                 p.enAutoSwitching = true;
                 p.agingThreshold = 3;
                 // 5 matches no named clock source.
                 p.clockSource = static_cast<PrsClock>(5);
                 p.enAutoRevertOP = false;
                 p.canStartOnPrs = true;
                 p.timeBeforeTestOtherPath = -4;
             }),
         "PrsParam:  Auto Switching: [True] Aging Threshold: [3] Clock Source: [[Unknown Protection Switching Clock]] "
         "Auto Revert OP: [False] Can Start On Protection Switching: [True] Time Before Test Other Path: [-4]"},
    });
}

TEST(RecordTextTest, PTPConfig)
{
    // Domain, packet type, clock mode and interfaces always print. Profile and the slave list
    // print only when set.
    ExpectTexts<PTPConfig>({
        {PTPConfig(), "PTP Config: Domain: [0] Packet Type: [Unknown] Clock Mode: [Unknown] Interface Names: []"},
        {Make<PTPConfig>(
             [](auto& c)
             {
                 // Domain -1 prints as 65535 while 127 prints as is, the same modulo-65536 form as
                 // the port.
                 c.Domain = -1;
                 c.PacketType = PTPPacketType::UDP;
                 c.ClockMode = PTPClockMode::Boundary;
                 c.IfList = {"a", "b"};
                 c.Profile = PTPProfile::SMPTE_2059;
                 c.SlaveIfList = std::vector<std::string>{"c"};
             }),
         "PTP Config: Domain: [65535] Packet Type: [UPD] Clock Mode: [Boundary] Interface Names: [a b] "
         "PTP Profile: [SMPTE_2059] Slave Interface Names: [c]"},
        {Make<PTPConfig>(
             [](auto& c)
             {
                 c.Domain = 127;
                 // A slave list set to an empty vector still prints, as empty brackets, because it
                 // is set.
                 c.SlaveIfList = std::vector<std::string>();
             }),
         "PTP Config: Domain: [127] Packet Type: [Unknown] Clock Mode: [Unknown] Interface Names: [] "
         "Slave Interface Names: []"},
    });
}

TEST(RecordTextTest, Vlan)
{
    // A default VlanProp prints its prefix alone, and VlanDesc embeds that text unchanged in its
    // Vlan Properties brackets.
    const auto flood = Make<VlanProp>([](auto& p) { p.MulticastFloodPolicy = MulticastFloodPolicy::DropAll; });
    ExpectTexts<VlanProp>({
        {VlanProp(), "Vlan Properties:"},
        {flood, "Vlan Properties: Multicast Flood Policy: [DropAll]"},
    });
    ExpectTexts<VlanDesc>({
        {VlanDesc(), "VlanDesc : Vlan Id: [0] Vlan Properties: [Vlan Properties:] Interfaces: []"},
        {Make<VlanDesc>(
             [&](auto& d)
             {
                 d.VlanId = 4094;
                 d.VlanProperties = flood;
                 d.IfList = {"eth1"};
             }),
         "VlanDesc : Vlan Id: [4094] Vlan Properties: [Vlan Properties: Multicast Flood Policy: [DropAll]] "
         "Interfaces: [eth1]"},
    });
}

TEST(RecordTextTest, Task)
{
    // A default task id prints as the all-zero GUID text.
    const std::string emptyId = "00000000-0000-0000-0000-000000000000";
    // Name, both times, status and progress always print. The error message prints only when set.
    ExpectTexts<Task>({
        {Task(), "Task TaskId: [" + emptyId +
                     "] Name: [] Creation Time: [0] Completed Time: [0] Status: [Unknown] "
                     "Progress: [0]"},
        {Make<Task>(
             [](auto& t)
             {
                 // The id parsed from text prints back in the same lowercase form.
                 t.TaskId = Guid::FromString("00010203-0405-0607-0809-0a0b0c0d0e0f");
                 t.Name = "ExtractLog";
                 t.CreationTime = 1700000000;
                 t.CompletedTime = -1;
                 // 5 matches no named task status. The completed time -1 prints signed.
                 t.Status = static_cast<TaskStatus>(5);
                 t.Progress = 100;
                 t.ErrorMessage = std::string("disk full");
             }),
         "Task TaskId: [00010203-0405-0607-0809-0a0b0c0d0e0f] Name: [ExtractLog] Creation Time: [1700000000] "
         "Completed Time: [-1] Status: [[Unknown Target Status Value]] Progress: [100] Error Message: [disk full]"},
    });
}

TEST(RecordTextTest, ListOfTexts)
{
    // List items join with single spaces, with nothing before the first item or after the last.
    EXPECT_EQ("a b c", ToString(std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ("a", ToString(std::vector<std::string>{"a"}));
    EXPECT_EQ("", ToString(std::vector<std::string>{}));
    EXPECT_EQ("  x", ToString(std::vector<std::string>{"", "", "x"})) << "empty items keep their blanks";
}

// The byte 0x1B and DEL (0x7F) are escaped, while the "[2J" after 0x1B stays plain. An embedded
// zero byte, kept by giving the string an explicit length of 3, shows as \x00.
TEST(RecordTextTest, OutsideTextsCannotBreakTheLine)
{
    // Control characters from the wire are shown as \xHH; everything else, blanks and UTF-8 included, stays.
    ExpectTexts<Header>({
        {Make<Header>([](auto& h) { h.Token = std::string("a\nb\rc\x1B[2J\x7F"); }),
         "Header Token: [a\\x0Ab\\x0Dc\\x1B[2J\\x7F]"},
        {Make<Header>([](auto& h) { h.Token = std::string("caf\xC3\xA9 \\ ok"); }),
         "Header Token: [caf\xC3\xA9 \\ ok]"},
        {Make<Header>([](auto& h) { h.Token = std::string("a\0b", 3); }), "Header Token: [a\\x00b]"},
    });
    // A tab in a description field is escaped the same way, as \x09.
    ExpectTexts<HwInfo>({
        {Make<HwInfo>([](auto& i) { i.Description = "x\ty"; }),
         "HwInfo: Board SN: [0] Board Type: [0] Unique WWN: [0] Application Type: [0] Flags: [0] Description: "
         "[x\\x09y]"},
    });
    // Items of a list are escaped one by one, so the separating space stays plain.
    EXPECT_EQ("eth\\x0A1 eth2", ToString(std::vector<std::string>{"eth\n1", "eth2"}));
    // The line break that ends a facade error text is its own and stays.
    EXPECT_EQ("a\\x0Ab\\x1B\n", TextForm::EscapeLine("a\nb\x1B\n"));
    // Only the single final line break is kept; the break before it is escaped like any other.
    EXPECT_EQ("a\\x0Ab\\x0A\n", TextForm::EscapeLine("a\nb\n\n"));
    // Without a final break, every break is escaped.
    EXPECT_EQ("a\\x0Ab", TextForm::EscapeLine("a\nb"));
    // A lone line break is itself the final one, so it stays, and an empty text stays empty.
    EXPECT_EQ("\n", TextForm::EscapeLine("\n"));
    EXPECT_EQ("", TextForm::EscapeLine(""));
}

TEST(RecordTextTest, TextFormLeavesTheRecordUnchanged)
{
    // ToString is called on a const record and its result is dropped. Comparing with the copy made
    // beforehand shows the call changes no compared field.
    const auto config = Make<PTPConfig>([](auto& c) { c.IfList = {"a"}; });
    const PTPConfig copy = config;
    config.ToString();
    EXPECT_EQ(copy, config);
}
