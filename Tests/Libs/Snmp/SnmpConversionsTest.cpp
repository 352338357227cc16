/*
 * Checks the conversions that turn monitoring records into SNMP MibValue cells. Counters become
 * decimal octet strings, and bit rates become rounded megabit numbers. Integers and counters are
 * clamped to their SNMP syntax, addresses become four IpAddress octets, and texts are cut to a
 * column's width. Whole records are then checked column by column through data_access_to_generated
 * and ConvertPort, including where a PRS record's second port and a LAG port's columns sit. The
 * Port helper gives every row test the same counter and rate values, so column positions can be
 * read off directly.
 */
#include "Qor/Snmp/Dataset/DataAccess.h"
#include "Qor/Snmp/MibValue.h"
#include "Qor/Snmp/PortColumns.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthSpeed.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{

using namespace Qor::Snmp;
namespace Metrics = Qor::ZarnUboSwitch::Domain::Dto::Metrics;

std::string Octets(const MibValue& value)
{
    std::string text;
    for (std::size_t i = 0; i < value.length; ++i)
    {
        text += (i ? "." : "") + std::to_string(static_cast<unsigned char>(value.bytes[i]));
    }
    return text;
}

TEST(SnmpConversionsTest, CounterTexts)
{
    const struct
    {
        long long counter;
        const char* text;
    } cases[] = {{0, "0"},
                 {9, "9"},
                 {10, "10"},
                 {-1, "-1"},
                 {LLONG_MAX, "9223372036854775807"},
                 {LLONG_MIN, "-9223372036854775808"}};
    // The LLONG_MIN case checks that the most negative counter still prints with its sign,
    // although its magnitude has no positive long long.
    for (const auto& c : cases)
    {
        const MibValue value = CounterTextValue(c.counter);
        EXPECT_EQ(value.type, ASN_OCTET_STR);
        EXPECT_EQ(value.Text(), c.text) << c.counter;
        // Besides the text, the byte just past length must be a NUL, so the value can also be read
        // as a C string.
        EXPECT_EQ(value.bytes[value.length], '\0');
    }
}

// Rounds to the nearest megabit, with halves going up: 500000 bps gives 1 and 499999 gives 0. The
// negative cases pin down the rule: add 500000, then truncate toward zero, so -499999 becomes 1
// and then 0, -500001 becomes -1 and then 0, and -1500001 becomes -1000001 and then -1. With a
// 64-bit long, LONG_MAX must give LONG_MAX / 1000000 + 1 without the addition overflowing: its
// remainder 775807 is at least 500000, so it rounds up.
TEST(SnmpConversionsTest, RateRounding)
{
    const struct
    {
        long bps;
        long mbps;
    } cases[] = {{500000, 1},
                 {499999, 0},
                 {1500000, 2},
                 {10000000000L, 10000},
                 {24999999, 25},
                 {0, 0},
                 {-499999, 0},
                 {-500001, 0},
                 {-1500001, -1},
                 {LONG_MAX, LONG_MAX / 1000000 + 1},
                 {LONG_MAX - 500000, (LONG_MAX - 500000 + 500000) / 1000000},
                 {LONG_MIN, (LONG_MIN + 500000) / 1000000}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RoundBitsPerSecToMegaBitsPerSec(c.bps), c.mbps) << c.bps;
    }
    // The PRS and LAG variants round 1500000 bps the same way, to 2.
    EXPECT_EQ(PRSRoundBitsPerSecToMegaBitsPerSec(1500000), 2);
    EXPECT_EQ(LAGRoundBitsPerSecToMegaBitsPerSec(1500000), 2);
}

// Mode and speed read as the wire number plus 1: Unknown is 1, not the 0 of an empty slot.
TEST(SnmpConversionsTest, ModeAndSpeedAreWireNumberPlusOne)
{
    using Qor::ZarnUboSwitch::Domain::Dto::EthMode;
    using Qor::ZarnUboSwitch::Domain::Dto::EthSpeed;
    // The last case shows that the plus one saturates: INT32_MAX stays INT32_MAX rather than
    // wrapping.
    const struct
    {
        int32_t domain;
        long published;
    } cases[] = {{static_cast<int32_t>(EthMode::Unknown), 1},  {static_cast<int32_t>(EthMode::KR), 2},
                 {static_cast<int32_t>(EthSpeed::S25G), 6},    {static_cast<int32_t>(EthSpeed::S100G), 9},
                 {static_cast<int32_t>(EthSpeed::Unknown), 1}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(PortModeValue(c.domain, false).number, c.published) << c.domain;
        // A true second argument marks an empty slot, which publishes 0 whatever the domain number
        // is.
        EXPECT_EQ(PortModeValue(c.domain, true).number, 0) << c.domain;
    }

    // A default-constructed port has no name and counts as an empty slot, so ConvertPort writes 0
    // for mode and speed; giving it a name alone turns both into 1.
    Qor::ZarnUboSwitch::Domain::Dto::Metrics::EthernetMetric port;
    MibValue columns[PortColumnCount];
    ConvertPort(port, columns);
    EXPECT_EQ(columns[0].number, 0) << "an empty slot";
    EXPECT_EQ(columns[1].number, 0) << "an empty slot";
    port.Name = "eth1/1";
    ConvertPort(port, columns);
    EXPECT_EQ(columns[0].number, 1) << "a port of unknown mode";
    EXPECT_EQ(columns[1].number, 1) << "a port of unknown speed";
    port.Mode = static_cast<int32_t>(EthMode::KR);
    port.Speed = static_cast<int32_t>(EthSpeed::S25G);
    ConvertPort(port, columns);
    EXPECT_EQ(columns[0].number, 2);
    EXPECT_EQ(columns[1].number, 6);
}

TEST(SnmpConversionsTest, NumbersAreClampedToTheirSyntax)
{
    // IntegerValue saturates a 64-bit input to the 32-bit INTEGER range. Counter32Value clamps to
    // 0 through UINT32_MAX, so a negative input becomes 0 rather than wrapping to a large count.
    EXPECT_EQ(IntegerValue(LLONG_MAX).number, INT32_MAX);
    EXPECT_EQ(IntegerValue(LLONG_MIN).number, INT32_MIN);
    EXPECT_EQ(IntegerValue(-5).number, -5);
    EXPECT_EQ(Counter32Value(LLONG_MAX).number, static_cast<long>(UINT32_MAX));
    EXPECT_EQ(Counter32Value(-3).number, 0);
    EXPECT_EQ(Counter32Value(50).type, ASN_COUNTER);
}

TEST(SnmpConversionsTest, AddressTexts)
{
    const struct
    {
        const char* text;
        const char* octets;
    } cases[] = {{"192.168.1.10", "192.168.1.10"},
                 {"10.0.0.1", "10.0.0.1"},
                 {"10.0.0.7  ", "10.0.0.7"},
                 {"256.1.1.1", "0.0.0.0"},
                 {"1.2.3", "0.0.0.0"},
                 {"1.2.3.4x", "0.0.0.0"},
                 {"", "0.0.0.0"},
                 {"fe80::1", "0.0.0.0"},
                 {"-1.2.3.4", "0.0.0.0"}};
    for (const auto& c : cases)
    {
        const MibValue value = AddressValue(c.text);
        EXPECT_EQ(value.type, ASN_IPADDRESS);
        EXPECT_EQ(Octets(value), c.octets) << c.text;
    }
    // No terminator within the field: scanning stops at the field's end.
    EXPECT_EQ(Octets(AddressValue("1.2.3.4" + std::string(30, ' ') + "x")), "1.2.3.4");
    // ipStringToNumber returns 0 on a bad text and leaves the output buffer untouched, as the 9s
    // show. On success it returns 1 and writes all four octets.
    char octets[4] = {9, 9, 9, 9};
    EXPECT_EQ(ipStringToNumber("1.2.3", octets), 0);
    EXPECT_EQ(octets[0], 9);
    EXPECT_EQ(ipStringToNumber("1.2.3.4", octets), 1);
    EXPECT_EQ(octets[3], 4);
}

// TextValue keeps at most max characters. The widths 20, 30, 50 and 100 are each tried past their
// limit, and Size must match the cut length, not the source length.
TEST(SnmpConversionsTest, TextCuts)
{
    const struct
    {
        std::string text;
        std::size_t max;
        std::string expected;
    } cases[] = {{"eth1/1", 20, "eth1/1"},
                 {std::string(21, 'n'), 20, std::string(20, 'n')},
                 {std::string(31, 'd'), 30, std::string(30, 'd')},
                 {std::string(51, 'c'), 50, std::string(50, 'c')},
                 {std::string(150, '1'), 100, std::string(100, '1')},
                 {"", 20, ""}};
    for (const auto& c : cases)
    {
        const MibValue value = TextValue(c.text, c.max);
        EXPECT_EQ(value.Text(), c.expected);
        EXPECT_EQ(value.Size(), c.expected.size());
    }
}

// Builds a port with fixed counters: the first counter column reads "11" and the last "-7", since
// counters keep their sign in text. The rates 24999999 and 1500000 bps round to 25 and 2 megabits.
Metrics::EthernetMetric Port(const std::string& name, int32_t mode, int32_t speed, int32_t state)
{
    Metrics::EthernetMetric port;
    port.Name = name;
    port.Mode = mode;
    port.Speed = speed;
    port.State = state;
    port.NbOfGoodOctetsReceived = 11;
    port.NbOfValidFrameSentHalfDupWithOutCollision = -7;
    port.TxSpeed = 24999999;
    port.RxSpeed = 1500000;
    return port;
}

// Column 2 holds the name cut to 20 characters, and columns 3 to 5 hold status, VLAN id and VLAN
// list. The port block starts at column 6 with name, mode, speed and state, then thirty counter
// columns, 10 to 39, then the transmit and receive rates in 40 and 41.
TEST(SnmpConversionsTest, EthernetInterfaceRow)
{
    Metrics::EthernetInterfaceMetric record;
    record.InterfaceName = std::string(25, 'x');
    record.InterfaceStatus = 1;
    record.InterfaceVlanId = -2;
    record.InterfaceVlanIds = "10 20 30";
    record.InterfaceEthernetMetric = Port("eth1/1", 0, 4, 1);
    const auto row = data_access_to_generated(record);
    EXPECT_EQ(row[2].Text(), std::string(20, 'x'));
    EXPECT_EQ(row[3].number, 1);
    EXPECT_EQ(row[4].number, -2);
    EXPECT_EQ(row[5].Text(), "10 20 30");
    EXPECT_EQ(row[6].Text(), "eth1/1");
    EXPECT_EQ(row[7].number, 2); // KR: wire 1, plus 1
    EXPECT_EQ(row[8].number, 6); // S25G: wire 5, plus 1
    EXPECT_EQ(row[9].number, 1); // link up
    EXPECT_EQ(row[10].Text(), "11");
    EXPECT_EQ(row[39].Text(), "-7");
    EXPECT_EQ(row[40].number, 25);
    EXPECT_EQ(row[41].number, 2);

    // A default record publishes -1 for status and port state, 0 for mode and speed as an empty
    // slot, and "0" for counters.
    const auto empty = data_access_to_generated(Metrics::EthernetInterfaceMetric{});
    EXPECT_EQ(empty[3].number, -1);
    EXPECT_EQ(empty[7].number, 0);
    EXPECT_EQ(empty[8].number, 0);
    EXPECT_EQ(empty[9].number, -1);
    EXPECT_EQ(empty[20].Text(), "0");
}

// The second port's block starts 36 columns after the first: its name is at 42 against 6, its
// first counter at 46 against 10, its last counter at 75 against 39, and its rates at 76 and 77.
TEST(SnmpConversionsTest, PRSRowHoldsBothPortsInTheirBlocks)
{
    Metrics::PRSInterfaceMetric record;
    record.InterfaceName = "prs1";
    record.InterfaceEthernetMetrics[0] = Port("eth1/1", 1, 2, 1);
    record.InterfaceEthernetMetrics[1] = Port("eth2/1", 2, 3, 0);
    record.InterfaceEthernetMetrics[1].NbOfGoodOctetsReceived = 46;
    record.InterfaceEthernetMetrics[1].NbOfValidFrameSentHalfDupWithOutCollision = 75;
    const auto row = data_access_to_generated(record);
    EXPECT_EQ(row[6].Text(), "eth1/1");
    EXPECT_EQ(row[9].number, 1);
    EXPECT_EQ(row[42].Text(), "eth2/1");
    EXPECT_EQ(row[43].number, 4);
    EXPECT_EQ(row[44].number, 5);
    EXPECT_EQ(row[45].number, 0);
    EXPECT_EQ(row[46].Text(), "46");
    EXPECT_EQ(row[75].Text(), "75");
    EXPECT_EQ(row[76].number, 25);
    EXPECT_EQ(row[77].number, 2);
}

// PTP columns 2 to 5 carry domain, packet type, clock mode and interface list, and a default
// record's packet type reads -1. The neighbour row cuts the device type to 30 characters and
// carries the management address as IpAddress octets in column 7, with no address giving 0.0.0.0.
TEST(SnmpConversionsTest, PTPAndNeighbourRows)
{
    Metrics::PTPMetric ptp;
    ptp.Domain = 127;
    ptp.PacketType = 2;
    ptp.ClockMode = 1;
    ptp.Interfaces = "eth1/1 eth2/1";
    const auto ptpRow = data_access_to_generated(ptp);
    EXPECT_EQ(ptpRow[2].number, 127);
    EXPECT_EQ(ptpRow[3].number, 2);
    EXPECT_EQ(ptpRow[4].number, 1);
    EXPECT_EQ(ptpRow[5].Text(), "eth1/1 eth2/1");
    EXPECT_EQ(data_access_to_generated(Metrics::PTPMetric{})[3].number, -1);

    Metrics::LLDPInfoMetric neighbour;
    neighbour.DeviceType = std::string(35, 't');
    neighbour.IPManagementAddress = "10.0.0.7";
    neighbour.TTL = 120;
    const auto row = data_access_to_generated(neighbour);
    EXPECT_EQ(row[3].Text(), std::string(30, 't'));
    EXPECT_EQ(Octets(row[7]), "10.0.0.7");
    EXPECT_EQ(row[10].number, 120);
    EXPECT_EQ(Octets(data_access_to_generated(Metrics::LLDPInfoMetric{})[7]), "0.0.0.0");
}

// A LAG port row holds the port alone, four columns earlier than in the Ethernet interface row.
// The name is at 2, mode, speed and state at 3 to 5, the thirty counters at 6 to 35 and the rates
// at 36 and 37.
TEST(SnmpConversionsTest, LAGPortRow)
{
    const auto row = data_access_to_generated(Port("eth9/1", 7, 7, 0));
    EXPECT_EQ(row[2].Text(), "eth9/1");
    EXPECT_EQ(row[3].number, 9); // S100G: wire 8, plus 1
    EXPECT_EQ(row[4].number, 9);
    EXPECT_EQ(row[5].number, 0);
    EXPECT_EQ(row[6].Text(), "11");
    EXPECT_EQ(row[35].Text(), "-7");
    EXPECT_EQ(row[36].number, 25);
    EXPECT_EQ(row[37].number, 2);
}

} // namespace
