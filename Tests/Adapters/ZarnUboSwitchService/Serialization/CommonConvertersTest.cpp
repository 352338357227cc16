/*
 * Checks the Thrift converters for shared switch records by sending domain values through
 * ToGenerated, the binary protocol and FromGenerated, using the RoundTrip and ExpectRoundTrips
 * helpers. Each case pairs what is sent with what must come back. Some cases also inspect the
 * received wire record to see which optional fields were marked in __isset. Other checks build
 * wire records in memory or convert whole vectors, covering fields that are left unset and the
 * empty vector.
 */
#include "ConverterTestSupport.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/CageInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConfigFileConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IPAddressConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SystemTemperaturesConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VoltagesConverter.h"

namespace
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using namespace ConverterTest;
namespace W = QorSwitchApi;

// Sets the optional Token even for empty text, so HeaderWith("") differs from a default header
// that has no token at all.
Dto::Header HeaderWith(const char* token)
{
    Dto::Header header;
    header.Token = std::string(token);
    return header;
}

TEST(CommonConvertersTest, HeaderTokenTravelsOnlyWhenHeld)
{
    using Case = RoundTrip<Dto::Header, W::Header_t>;
    // The three cases separate a token with text, a present but empty token, and no token. Only
    // the last leaves __isset.Token false on the receiving side, and all three come back equal to
    // what was sent.
    ExpectRoundTrips<HeaderConverter>(std::vector<Case>{
        {"token", HeaderWith("abc"), HeaderWith("abc"), [](const W::Header_t& w) { EXPECT_EQ("abc", w.Token); }},
        {"empty token is still written", HeaderWith(""), HeaderWith(""),
         [](const W::Header_t& w) { EXPECT_TRUE(w.__isset.Token); }},
        {"no token is not written", Dto::Header(), Dto::Header(),
         [](const W::Header_t& w) { EXPECT_FALSE(w.__isset.Token); }},
    });
}

TEST(CommonConvertersTest, SwitchAddressCarriesOnlyFlagAndText)
{
    // full fills the optional mask and gateway, while carried is what the round trip must return:
    // the two optional fields are absent and only bIpv6 and Address survive.
    Dto::IPAddress full;
    full.bIpv6 = true;
    full.Address = "fe80::1";
    full.SubNetMask = std::string("ffff::");
    full.DefaultGateway = std::string("fe80::fe");
    Dto::IPAddress carried;
    carried.bIpv6 = true;
    carried.Address = "fe80::1";

    using Case = RoundTrip<Dto::IPAddress, W::IPAddress_t>;
    // A default-constructed address must come back unchanged as well.
    ExpectRoundTrips<IPAddressConverter>(std::vector<Case>{
        {"mask and gateway dropped", full, carried},
        {"default address", Dto::IPAddress(), Dto::IPAddress()},
    });
}

TEST(CommonConvertersTest, ConfigFileOptionalPartsTravelOnlyWhenPresent)
{
    // full sets every optional part, and its Comment is empty text rather than absent, so it must
    // still come back as present.
    Dto::ConfigFile full;
    full.Name = "startup";
    full.Type = Dto::ConfigType::Release;
    full.Comment = std::string("");
    full.State = Dto::ConfigState::Altered;
    full.BaseName = std::string("factory");
    full.BaseType = Dto::ConfigType::Default;
    // typeOnly leaves State, Comment and both base parts unset, and the wire record must not mark
    // any of them.
    Dto::ConfigFile typeOnly;
    typeOnly.Name = "x";
    typeOnly.Type = Dto::ConfigType::Debug;

    using Case = RoundTrip<Dto::ConfigFile, W::ConfigFile_t>;
    ExpectRoundTrips<ConfigFileConverter>(std::vector<Case>{
        {"every part", full, full,
         [](const W::ConfigFile_t& w)
         {
             // Each domain enum must arrive as the matching generated value, including the
             // lower-case altered state name.
             EXPECT_EQ(W::ConfigType_t::Release, w.Type);
             EXPECT_EQ(W::ConfigState_t::altered, w.State);
             EXPECT_EQ(W::ConfigType_t::Default, w.BaseType);
         }},
        {"type without state", typeOnly, typeOnly,
         [](const W::ConfigFile_t& w)
         {
             EXPECT_TRUE(w.__isset.Type);
             EXPECT_FALSE(w.__isset.State);
             EXPECT_FALSE(w.__isset.Comment);
         }},
        {"name only", With<Dto::ConfigFile>([](auto& f) { f.Name = "n"; }),
         With<Dto::ConfigFile>([](auto& f) { f.Name = "n"; })},
    });

    using FromCase = FromWire<W::ConfigFile_t, Dto::ConfigFile>;
    // Name is assigned but not marked in __isset, so FromGenerated must ignore it and return a
    // default ConfigFile. The record is converted straight from memory, not through bytes.
    ExpectFromWire<ConfigFileConverter>(std::vector<FromCase>{
        {"name not marked set", [] { return With<W::ConfigFile_t>([](auto& w) { w.Name = "ignored"; }); },
         Dto::ConfigFile()},
    });

    // The vector overloads must keep order and content, including a default record in the last
    // place. An empty wire vector yields an empty domain vector.
    const std::vector<Dto::ConfigFile> files{full, typeOnly, Dto::ConfigFile()};
    const auto back = ConfigFileConverter::FromGenerated(ConfigFileConverter::ToGenerated(files));
    EXPECT_TRUE(files == back);
    EXPECT_TRUE(ConfigFileConverter::FromGenerated(std::vector<W::ConfigFile_t>()).empty());
}

TEST(CommonConvertersTest, CageWithoutTypeIsAnSfpCage)
{
    // A negative Number and the non-default QSFP type check that signed numbers and the enum both
    // survive the trip.
    Dto::CageInfo cage;
    cage.Number = -3;
    cage.Type = Dto::CageType::QSFP;
    cage.Present = true;
    cage.Vendor = "v";
    cage.PN = "p";
    cage.SN = "s";
    using Case = RoundTrip<Dto::CageInfo, W::CageInfo_t>;
    ExpectRoundTrips<CageInfoConverter>(std::vector<Case>{{"every field", cage, cage}});

    // A wire record with no type marked becomes SFP. Converting it back marks Type as set, so the
    // default is written explicitly on the next hop.
    const auto fromWire = CageInfoConverter::FromGenerated(W::CageInfo_t());
    EXPECT_EQ(Dto::CageType::SFP, fromWire.Type);
    const auto backOnWire = CageInfoConverter::ToGenerated(fromWire);
    EXPECT_EQ(W::CageType_t::SFP, backOnWire.Type);
    EXPECT_TRUE(backOnWire.__isset.Type);

    // A default cage placed between two full ones shows that the vector overloads keep each
    // element in its place.
    const std::vector<Dto::CageInfo> cages{cage, Dto::CageInfo(), cage};
    EXPECT_TRUE(cages == CageInfoConverter::FromGenerated(CageInfoConverter::ToGenerated(cages)));
}

// Distinct values in every field show each one lands in its own place and is
// marked set by ToGenerated (an unmarked field would come back 0 in memory).
TEST(CommonConvertersTest, HardwareReadingsCopyEveryFieldToItsOwnPlace)
{
    Dto::HwInfo info;
    info.BoardSN = 1;
    info.BoardType = 2;
    // Eight distinct bytes let a truncated or byte-swapped 64-bit copy show up as a mismatch; the
    // negative Flags checks that the sign survives.
    info.UniqueWWN = 0x0102030405060708;
    info.ApplicationType = 4;
    info.Flags = -5;
    info.Description = "board";
    EXPECT_TRUE(info == HwInfoConverter::FromGenerated(HwInfoConverter::ToGenerated(info)));
    ExpectRoundTrips<HwInfoConverter>(std::vector<RoundTrip<Dto::HwInfo, W::HwInfo_t>>{{"info", info, info}});

    Dto::SystemTemperatures temperatures;
    // next keeps counting across both loops, so the temperatures get 10 to 20 and the voltages 21
    // to 28, and no two fields share a value.
    int next = 10;
    for (auto* field : {&temperatures.S1, &temperatures.S2, &temperatures.S3, &temperatures.S4, &temperatures.S5,
                        &temperatures.Avg, &temperatures.Hottest, &temperatures.CPU, &temperatures.LM75_AIR,
                        &temperatures.LM75_SFP, &temperatures.LM75_QSFP})
    {
        *field = next++;
    }
    EXPECT_TRUE(temperatures ==
                SystemTemperaturesConverter::FromGenerated(SystemTemperaturesConverter::ToGenerated(temperatures)));
    ExpectRoundTrips<SystemTemperaturesConverter>(
        std::vector<RoundTrip<Dto::SystemTemperatures, W::SystemTemperatures_t>>{
            {"temps", temperatures, temperatures}});

    Dto::Voltages voltages;
    for (auto* field : {&voltages._1_8V, &voltages._3_3V, &voltages._3_3V_S, &voltages._3_3V_ARM, &voltages._5V,
                        &voltages._12V, &voltages._1_1V_AVDD, &voltages._1_1V_VDD})
    {
        *field = next++;
    }
    EXPECT_TRUE(voltages == VoltagesConverter::FromGenerated(VoltagesConverter::ToGenerated(voltages)));
    ExpectRoundTrips<VoltagesConverter>(
        std::vector<RoundTrip<Dto::Voltages, W::Voltages_t>>{{"volts", voltages, voltages}});

    // Only the fields marked set are taken.
    W::SystemTemperatures_t onlyCpu;
    // S1 is assigned but not marked, so it must be dropped. Only the marked CPU reaches the domain
    // record, and every other field keeps its default.
    onlyCpu.S1 = 99;
    onlyCpu.CPU = 55;
    onlyCpu.__isset.CPU = true;
    Dto::SystemTemperatures expected;
    expected.CPU = 55;
    EXPECT_TRUE(expected == SystemTemperaturesConverter::FromGenerated(onlyCpu));
}

} // namespace
