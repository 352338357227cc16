#include "Qor/StandIns/SwitchBackend/FixedData.h"

#include <cstdio>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// One LLDP TLV as the frame carries it: 7 bits of type, 9 bits of length,
// then the information string.
std::string Tlv(int type, std::string const& information)
{
    std::string tlv;
    // The first byte holds the type in its upper seven bits and the ninth length bit in its lowest
    // bit. Example: type 5 with a 10-byte string gives 0x0a then 0x0a; a 300-byte string sets the
    // low bit, and the second byte is 300 & 0xff = 44.
    tlv += static_cast<char>((type << 1) | static_cast<int>((information.size() >> 8) & 0x01));
    tlv += static_cast<char>(information.size() & 0xff);
    return tlv + information;
}

std::string MacBytes(std::size_t index)
{
    // Five fixed bytes plus one index byte; the char cast keeps only the low eight bits of the
    // index.
    std::string bytes{"\x02\x5a\x55\x00\x10", 5};
    bytes += static_cast<char>(index);
    return bytes;
}

// Cages 1 to 44 are SFP, 45 to 48 QSFP; every third one is empty.
constexpr std::size_t FirstQsfpCage = 44;

bool IsLinkUp(std::size_t index)
{
    // Even indexes are up, so eth1/1 and eth3/1 are up while eth2/1 and eth4/1 are down.
    return index % 2 == 0;
}

} // namespace

std::string FixedData::PortName(std::size_t index)
{
    // Turns the zero-based index into a one-based name: index 0 gives "eth1/1" and index 9 gives
    // "eth10/1".
    return "eth" + std::to_string(index + 1) + "/1";
}

std::size_t FixedData::PortIndex(std::string const& name)
{
    // Linear search over all names. An unknown name returns PortCount, one past the last valid
    // index, which callers can test for.
    for (std::size_t index = 0; index < PortCount; ++index)
    {
        if (PortName(index) == name)
        {
            return index;
        }
    }
    return PortCount;
}

std::string FixedData::MacAddress(std::size_t index)
{
    char text[18];
    // The last octet is index + 1 in hex, so index 0 gives 02:5a:55:00:10:01 and index 15 gives
    // ...:10. The main address ends in 00, so it differs from the addresses of the first 255
    // indexes.
    std::snprintf(text, sizeof text, "02:5a:55:00:10:%02x", static_cast<unsigned>((index + 1) & 0xff));
    return text;
}

std::string FixedData::MainMacAddress()
{
    return "02:5a:55:00:10:00";
}
std::string FixedData::ApplicationVersion()
{
    return "4.2.0";
}
std::string FixedData::ApiVersion()
{
    return "2.1.0";
}
std::string FixedData::PackageVersion()
{
    return "4.2.0-7";
}

std::string FixedData::UniqueId()
{
    return std::string("\x5a\x55\x00\x01\x00\x00\x4b\x10\x9e\x00\x00\x2a\x00\x10\x5a\x01", 16);
}

EthInfo_t FixedData::EthInfo(std::size_t index, EthConfig_t const& config)
{
    EthInfo_t info;
    info.EthName = PortName(index);
    info.Mode = config.Mode;
    info.Speed = config.Speed;
    info.IsMainPhys = true;
    info.NbPhys = 1;
    info.State = IsLinkUp(index) ? EthState_t::LinkUp : EthState_t::LinkDown;
    info.FailureSts = EthFailureSts_t::NoFailure;
    info.FecType = config.FecType;
    info.FecTypeState = config.FecType;
    return info;
}

EthCnt_t FixedData::Counters(std::size_t index)
{
    // A one-based multiplier makes every counter grow with the port; index 2 gives n = 3 and
    // 3750000000 good octets received.
    auto const n = static_cast<std::int64_t>(index + 1);
    EthCnt_t counters;
    counters.EthName = PortName(index);
    if (!IsLinkUp(index))
    {
        // Link-down ports return only the name, with the counters left at the struct's defaults.
        return counters;
    }
    counters.NbOfGoodOctetsReceived = 1250000000 * n;
    counters.NbOfBadOctetsReceived = 64 * n;
    counters.NbOfGoodPacketsBroadcast = 1200 * n;
    counters.NbOfGoodPacketsMulticast = 950000 * n;
    counters.NbOfGoodPackets64Bytes = 3000 * n;
    counters.NbOfGoodPackets65to127Bytes = 12000 * n;
    counters.NbOfGoodPackets128to255Bytes = 8000 * n;
    counters.NbOfGoodPackets256to511Bytes = 6000 * n;
    counters.NbOfGoodPackets512to1023Bytes = 40000 * n;
    counters.NbOfGoodPackets1024toMaxBytes = 880000 * n;
    counters.NbOfGoodOctectsSent = 980000000 * n;
    counters.NbOfGoodMulticastPacketsSent = 720000 * n;
    counters.NbOfGoodBroadcastPacketsSent = 300 * n;
    counters.NbOfCrcErrorEvents = n;
    counters.NbOfGoodUnicastFrameReceived = 25000 * n;
    counters.NbOfGoodUnicastFrameSent = 21000 * n;
    return counters;
}

EthStat_t FixedData::Rates(std::size_t index)
{
    EthStat_t rates;
    rates.EthName = PortName(index);
    if (IsLinkUp(index))
    {
        auto const n = static_cast<std::int64_t>(index + 1);
        // Example: index 0 gives 151000000 sent and 201000000 received. Link-down ports keep the
        // default rates.
        rates.TxSpeed = 150000000 + 1000000 * n;
        rates.RxSpeed = 200000000 + 1000000 * n;
    }
    return rates;
}

std::vector<std::int32_t> FixedData::CageTemperatures()
{
    std::vector<std::int32_t> temperatures;
    for (std::size_t cage = 0; cage < PortCount; ++cage)
    {
        // Empty cages (cage % 3 == 2, the same rule as in Cages) read 0. The others step by 500
        // with cage % 7: cage 0 gives 38000, cage 1 gives 38500 and cage 9 gives 39000.
        temperatures.push_back(cage % 3 == 2 ? 0 : 38000 + static_cast<std::int32_t>(cage % 7) * 500);
    }
    return temperatures;
}

std::vector<std::int32_t> FixedData::FanSpeeds()
{
    return {5200, 5150};
}

Voltages_t FixedData::Voltages()
{
    Voltages_t voltages;
    voltages._1_8V = 1802;
    voltages._3_3V = 3297;
    voltages._3_3V_S = 3301;
    voltages._3_3V_ARM = 3295;
    voltages._5V = 5012;
    voltages._12V = 12040;
    voltages._1_1V_AVDD = 1098;
    voltages._1_1V_VDD = 1101;
    return voltages;
}

std::string FixedData::PicVersion()
{
    return "PIC 2.7.1";
}

HwInfo_t FixedData::BoardInfo()
{
    HwInfo_t info;
    info.BoardSN = 20231187;
    info.BoardType = 3;
    info.UniqueWWN = 0x0050c2a10000102aLL;
    info.ApplicationType = 1;
    info.Flags = 0;
    info.Description = "ZarnUbo 48-port media switch board";
    return info;
}

SystemTemperatures_t FixedData::SystemTemperatures()
{
    SystemTemperatures_t temperatures;
    temperatures.S1 = 41500;
    temperatures.S2 = 43000;
    temperatures.S3 = 39750;
    temperatures.S4 = 44250;
    temperatures.S5 = 40500;
    temperatures.Avg = 41800;
    temperatures.Hottest = 44250;
    temperatures.CPU = 52000;
    temperatures.LM75_AIR = 31000;
    temperatures.LM75_SFP = 38500;
    temperatures.LM75_QSFP = 40000;
    return temperatures;
}

std::vector<CageInfo_t> FixedData::Cages()
{
    std::vector<CageInfo_t> cages;
    for (std::size_t cage = 0; cage < PortCount; ++cage)
    {
        CageInfo_t info;
        info.Number = static_cast<std::int8_t>(cage + 1);
        // Indexes 0 to 43, which are cage numbers 1 to 44, are SFP; the rest are QSFP.
        info.Type = cage < FirstQsfpCage ? CageType_t::SFP : CageType_t::QSFP;
        // Empty cages keep the default vendor, part and serial fields. Serials count up from the
        // index, so cage 0 gives X7K100200.
        info.Present = cage % 3 != 2;
        if (info.Present)
        {
            info.Vendor = "FINISAR CORP.";
            info.PN = cage < FirstQsfpCage ? "FTLX8574D3BCL" : "FTL410QE2C";
            info.SN = "X7K" + std::to_string(100200 + cage);
        }
        cages.push_back(info);
    }
    return cages;
}

std::vector<lldpInfo_t> FixedData::LldpNeighbours()
{
    std::vector<lldpInfo_t> neighbours;
    char const* const names[] = {"core-switch-a", "core-switch-b"};
    for (std::size_t index = 0; index < 2; ++index)
    {
        lldpInfo_t neighbour;
        // The neighbours sit on indexes 0 and 2, which are eth1/1 and eth3/1, and both are link-up
        // by IsLinkUp.
        neighbour.IfName = PortName(index * 2);
        std::string const remotePort = "Ethernet1/" + std::to_string(index + 1);
        // The map holds each TLV fully encoded, header included. The chassis ID starts with its
        // subtype byte, followed by the six bytes from MacBytes.
        neighbour.Tlv[lldpTlvType_t::ChassisId] =
            Tlv(lldpTlvType_t::ChassisId,
                std::string(1, static_cast<char>(lldpChassisIdTlvType_t::MacAddress)) + MacBytes(0xa0 + index));
        neighbour.Tlv[lldpTlvType_t::PortId] = Tlv(
            lldpTlvType_t::PortId, std::string(1, static_cast<char>(lldpPortIdTlvType_t::InterfaceName)) + remotePort);
        neighbour.Tlv[lldpTlvType_t::TimeToLive] = Tlv(lldpTlvType_t::TimeToLive, std::string("\x00\x78", 2));
        neighbour.Tlv[lldpTlvType_t::PortDescription] = Tlv(lldpTlvType_t::PortDescription, "uplink " + remotePort);
        neighbour.Tlv[lldpTlvType_t::SystemName] = Tlv(lldpTlvType_t::SystemName, names[index]);
        neighbour.Tlv[lldpTlvType_t::SystemDescription] = Tlv(lldpTlvType_t::SystemDescription, "Media IP core switch");
        neighbours.push_back(neighbour);
    }
    return neighbours;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
