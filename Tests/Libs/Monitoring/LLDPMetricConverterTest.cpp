/*
 * Checks how LLDPMetricConverter decodes raw LLDP TLV strings into neighbour fields and splits a
 * system description into type, serial number and version. It also covers how neighbour rows and
 * the local identity record are built, and that any byte string is decoded without reading past
 * its end. Bytes builds a string from literal byte values and Tlv builds one with a header.
 * Neighbour wraps a map of TLVs, keyed by TLV type, in an LldpInfo for local port eth5/1 and
 * converts it with ToLLDPInfoMetric.
 */
#include "Qor/Monitoring/MetricConverter/LLDPMetricConverter.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using Converter = Qor::Monitoring::MetricConverter::LLDPMetricConverter;

// Each int is cast to char, so values from 128 to 255 give the same byte they would have in a raw
// frame.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string text;
    for (int byte : bytes)
    {
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

// The two-byte header holds the type shifted left by one with bit 8 of the length in its low bit,
// then the low eight bits of the length. For example, type 5 with 300 bytes (0x12C) gives 0x0B
// then 0x2C. Only lengths up to 511 fit.
std::string Tlv(int type, const std::string& value)
{
    const auto length = value.size();
    return std::string{static_cast<char>((type << 1) | ((length >> 8) & 1)), static_cast<char>(length & 0xFF)} + value;
}

Dto::Metrics::LLDPInfoMetric Neighbour(std::map<int8_t, std::string> tlvs)
{
    Dto::LldpInfo info;
    info.IfName = "eth5/1";
    info.Tlv = std::move(tlvs);
    return Converter::ToLLDPInfoMetric(info);
}

TEST(LLDPMetricConverterTest, ExtractionTable)
{
    using Extract = std::string (*)(const std::string&);
    struct Case
    {
        const char* what;
        // Every extractor takes the whole TLV, including its two header bytes.
        Extract extract;
        std::string tlv;
        std::string expected;
    };
    const std::string nineBytes = Bytes({0x02, 0x07, 0x04, 0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e});
    // Each malformed input yields empty text rather than a partial value: a declared length beyond
    // the bytes present, a type byte of another TLV, an unexpected subtype, or an address that is
    // not four bytes. Bytes after the four address bytes inside the TLV are ignored, as the
    // zero-and-high-bytes case shows.
    const Case cases[] = {
        {"chassis MAC", &Converter::ExtractChassisId, nineBytes, "00:1a:2b:3c:4d:5e"},
        {"chassis locally assigned", &Converter::ExtractChassisId, Bytes({0x02, 0x07, 0x07, 0, 1, 2, 3, 4, 5}), ""},
        {"chassis length 0", &Converter::ExtractChassisId, Bytes({0x02, 0x00, 0x04}), ""},
        {"chassis length 1: empty id", &Converter::ExtractChassisId, Bytes({0x02, 0x01, 0x04}), ""},
        {"chassis cut short", &Converter::ExtractChassisId, nineBytes.substr(0, 8), ""},
        {"chassis under port type", &Converter::ExtractChassisId, Bytes({0x04, 0x07, 0x04, 0, 1, 2, 3, 4, 5}), ""},
        {"chassis two bytes", &Converter::ExtractChassisId, Bytes({0x02, 0x00}), ""},
        {"port MAC, high bytes", &Converter::ExtractMacAddress, Bytes({0x04, 0x04, 0x03, 0xA1, 0xFF, 0x80}),
         "a1:ff:80"},
        {"port name", &Converter::ExtractMelanoxInterfaceName,
         Tlv(2, "\x05"
                "Eth1/7"),
         "Eth1/7"},
        {"port name is not a MAC", &Converter::ExtractMacAddress,
         Tlv(2, "\x05"
                "Eth1/7"),
         ""},
        {"port description", &Converter::ExtractInterfaceName, Tlv(4, "uplink"), "uplink"},
        {"description length 0", &Converter::ExtractInterfaceName, Tlv(4, ""), ""},
        {"system name of 300 bytes (9-bit length)", &Converter::ExtractDeviceName, Tlv(5, std::string(300, 'n')),
         std::string(300, 'n')},
        {"system name of 200 bytes", &Converter::ExtractDeviceName, Tlv(5, std::string(200, 'm')),
         std::string(200, 'm')},
        {"length says 20, string holds 10", &Converter::ExtractDeviceName,
         Bytes({0x0A, 20, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}), ""},
        {"type byte 0xA1 (type 80, length bit 8)", &Converter::ExtractDeviceName, Bytes({0xA1, 0x00, 'x'}), ""},
        {"IPv4 address", &Converter::ExtractIPAddress, Bytes({0x10, 0x06, 0x05, 0x01, 10, 1, 2, 3}), "10.1.2.3"},
        {"IPv4 address with zero and high bytes", &Converter::ExtractIPAddress,
         Bytes({0x10, 0x0C, 0x05, 0x01, 0, 255, 128, 7, 2, 0, 0, 0, 1, 0}), "0.255.128.7"},
        {"IPv6 subtype", &Converter::ExtractIPAddress,
         Bytes({0x10, 0x12, 0x11, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), ""},
        {"address length 0", &Converter::ExtractIPAddress, Bytes({0x10, 0x02, 0x00, 0x01}), ""},
        {"address length 1", &Converter::ExtractIPAddress, Bytes({0x10, 0x02, 0x01, 0x01}), ""},
        {"address length 6", &Converter::ExtractIPAddress, Bytes({0x10, 0x07, 0x06, 0x01, 1, 2, 3, 4, 5}), ""},
        {"address beyond the TLV length", &Converter::ExtractIPAddress, Bytes({0x10, 0x03, 0x05, 0x01, 1, 2, 3, 4}),
         ""},
        {"address cut short", &Converter::ExtractIPAddress, Bytes({0x10, 0x06, 0x05, 0x01, 1, 2, 3}), ""},
        {"address TLV length 0", &Converter::ExtractIPAddress, Bytes({0x10, 0x00, 0x05, 0x01, 1, 2, 3, 4}), ""},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(testCase.expected, testCase.extract(testCase.tlv)) << testCase.what;
    }
}

TEST(LLDPMetricConverterTest, TimeToLiveTable)
{
    // A well-formed TTL is two big-endian bytes, so 0x00 0x78 gives 120. With a TLV length of 1,
    // 0x12 is still taken as the high byte with zero below it. Every other malformed input,
    // including an empty string, gives the fallback 121.
    EXPECT_EQ(120, Converter::ExtractTTL(Bytes({0x06, 0x02, 0x00, 0x78})));
    EXPECT_EQ(65535, Converter::ExtractTTL(Bytes({0x06, 0x02, 0xFF, 0xFF})));
    EXPECT_EQ(0x1200, Converter::ExtractTTL(Bytes({0x06, 0x01, 0x12})));
    EXPECT_EQ(121, Converter::ExtractTTL(Bytes({0x06, 0x02})));
    EXPECT_EQ(121, Converter::ExtractTTL(Bytes({0x06, 0x14, 0x00, 0x78})));
    EXPECT_EQ(121, Converter::ExtractTTL(Bytes({0x08, 0x02, 0x00, 0x78})));
    EXPECT_EQ(121, Converter::ExtractTTL(""));
}

TEST(LLDPMetricConverterTest, DescriptionSplitsByPosition)
{
    using Triple = std::tuple<std::string, std::string, std::string>;
    // Space-separated words 2 to 4 become type, serial number and version, and missing words leave
    // their fields empty. A comma-separated text of four fields gives a fixed device type and
    // field 3 as the version, while fewer fields give three empty strings.
    EXPECT_EQ(Triple("B", "C", "D"), Converter::SplitDeviceTypeSerialNumberAndVersion("A B C D E"));
    EXPECT_EQ(Triple("B", "C", ""), Converter::SplitDeviceTypeSerialNumberAndVersion("A B C"));
    EXPECT_EQ(Triple("B", "", ""), Converter::SplitDeviceTypeSerialNumberAndVersion("A B"));
    EXPECT_EQ(Triple("Mellanox", "", "C"), Converter::SplitDeviceTypeSerialNumberAndVersion("A,B,C,D"));
    EXPECT_EQ(Triple("", "", ""), Converter::SplitDeviceTypeSerialNumberAndVersion("A,B"));
    EXPECT_EQ(Triple("", "", ""), Converter::SplitDeviceTypeSerialNumberAndVersion(""));
    // Split keeps the empty pieces between adjacent separators and at both ends, and an empty
    // input gives one empty piece.
    EXPECT_EQ((std::vector<std::string>{"", "a", "", "b", ""}), Converter::Split(" a  b ", " "));
    EXPECT_EQ((std::vector<std::string>{""}), Converter::Split("", " "));
}

TEST(LLDPMetricConverterTest, NeighbourRecordFromItsTlvs)
{
    // The TLVs under keys 7 and -3 feed no field. The description "Vendor Model S123 1.2" splits
    // by position into Model, S123 and 1.2.
    const auto named = Neighbour({{1, Bytes({0x02, 0x07, 0x04, 0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e})},
                                  {2, Tlv(2, "\x05"
                                             "Eth1/7")},
                                  {3, Bytes({0x06, 0x02, 0x00, 0x78})},
                                  {4, Tlv(4, "description")},
                                  {5, Tlv(5, "switch-b")},
                                  {6, Tlv(6, "Vendor Model S123 1.2")},
                                  {8, Bytes({0x10, 0x06, 0x05, 0x01, 10, 1, 2, 3})},
                                  {7, Tlv(7, "ignored")},
                                  {-3, Tlv(1, "ignored")}});
    EXPECT_EQ("eth5/1", named.LocalInterfaceName);
    EXPECT_EQ("00:1a:2b:3c:4d:5e", named.ChassisId);
    // The port TLV carried a name rather than a MAC, so MacAddress stays empty.
    EXPECT_EQ("", named.MacAddress);
    EXPECT_EQ("Eth1/7", named.InterfaceName) << "a later port description does not replace it";
    EXPECT_EQ(120, named.TTL);
    EXPECT_EQ("switch-b", named.DeviceName);
    EXPECT_EQ("Model", named.DeviceType);
    EXPECT_EQ("S123", named.SerialNumber);
    EXPECT_EQ("1.2", named.DeviceVersion);
    EXPECT_EQ("10.1.2.3", named.IPManagementAddress);

    // The port TLV here holds a MAC, so InterfaceName comes from the port description. The empty
    // TTL TLV gives 121 and the cut-short system name gives empty text.
    const auto byMac = Neighbour({{2, Bytes({0x04, 0x07, 0x03, 1, 2, 3, 4, 5, 6})},
                                  {4, Tlv(4, "port 9")},
                                  {3, Bytes({0x06, 0x02})},
                                  {5, Bytes({0x0A, 20, 'a'})}});
    EXPECT_EQ("01:02:03:04:05:06", byMac.MacAddress);
    EXPECT_EQ("port 9", byMac.InterfaceName);
    EXPECT_EQ(121, byMac.TTL);
    EXPECT_EQ("", byMac.DeviceName);
    // Without any TTL TLV, TTL stays 0, unlike the 121 given for a malformed one.
    EXPECT_EQ(0, Neighbour({}).TTL);
}

TEST(LLDPMetricConverterTest, NeighbourRowsAndLocalIdentity)
{
    Monitoring::ZarnUboMonitoringValues_s store;
    // There are 61 neighbours for 60 rows: the return counts all 61, and row 59 holds the 60th.
    std::vector<Dto::LldpInfo> infos(61);
    for (std::size_t index = 0; index < infos.size(); ++index)
    {
        infos[index].IfName = "eth" + std::to_string(index) + "/1";
    }
    EXPECT_EQ(61, Converter::ToMetric(infos, store.lLDPInfoMetrics.data()));
    EXPECT_EQ("eth59/1", store.lLDPInfoMetrics[59].Value().LocalInterfaceName);

    Dto::LldpConfig config;
    // The local MAC text is copied into MacAddress as given, while ChassisId gets colons in place
    // of dashes, keeping the letter case.
    Converter::ToMetric(config, "00-1A-2b", &store.lLDPMetric);
    auto local = store.lLDPMetric.Value();
    EXPECT_EQ("00:1A:2b", local.ChassisId);
    EXPECT_EQ("00-1A-2b", local.MacAddress);
    EXPECT_EQ("", local.Manufacturer);
    // With no optional config values set, the text fields stay empty and TTL is 0.
    EXPECT_EQ(0, local.TTL);

    config.SystemName = std::string("qorzarn");
    // Description words 1 to 4 become manufacturer, type, serial number and version; the words
    // after them are ignored.
    config.SystemDescr = std::string("QOR Zarn-UBO K418306 1.4.0.6 - 01/07/22");
    config.ManagementIP = std::string("169.254.0.5");
    config.TTL = int32_t(1234);
    local = Converter::ToLLDPMetric(config, "m");
    EXPECT_EQ("qorzarn", local.DeviceName);
    EXPECT_EQ("QOR", local.Manufacturer);
    EXPECT_EQ("Zarn-UBO", local.DeviceType);
    EXPECT_EQ("K418306", local.SerialNumber);
    EXPECT_EQ("1.4.0.6", local.DeviceVersion);
    EXPECT_EQ("169.254.0.5", local.IPManagementAddress);
    EXPECT_EQ(1234, local.TTL);
}

// Every length from 0 to 520 bytes of every type byte, and random bytes: the
// decoder stays inside the string (run under ASan/UBSan in the sanitizer build).
TEST(LLDPMetricConverterTest, ArbitraryBytesAreDecodedSafely)
{
    // A fixed seed makes every run decode the same bytes.
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t size = 0; size <= 520; ++size)
    {
        for (int first : {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x10, 0x11, 0xA1, 0xFF})
        {
            std::string tlv(size, '\0');
            for (auto& character : tlv)
            {
                character = static_cast<char>(byte(engine));
            }
            if (size > 0)
            {
                tlv[0] = static_cast<char>(first);
            }
            // When the size is above 257, the length byte wraps in the char cast, so those sizes
            // test lengths that no longer match.
            if (size > 1 && size % 3 == 0)
            {
                tlv[1] = static_cast<char>(size - 2); // a length that fits exactly
            }
            if (size > 2 && size % 5 == 0)
            {
                // The values 5 and 4 are the address length and chassis subtype the table's valid
                // cases use, so the deeper decoding paths also run on random data.
                tlv[2] = static_cast<char>(size % 7 == 0 ? 5 : 4);
            }
            std::map<int8_t, std::string> tlvs;
            // The same bytes go under every key, so every extractor sees every input.
            for (int8_t key : {int8_t(1), int8_t(2), int8_t(3), int8_t(4), int8_t(5), int8_t(6), int8_t(8)})
            {
                tlvs[key] = tlv;
            }
            const auto record = Neighbour(tlvs);
            // A chassis ID has at most three characters per input byte (two hex digits and a
            // colon), and dotted IPv4 text has at most 15 characters.
            EXPECT_LE(record.ChassisId.size(), 3 * size);
            EXPECT_LE(record.IPManagementAddress.size(), 15u);
        }
    }
}

} // namespace
