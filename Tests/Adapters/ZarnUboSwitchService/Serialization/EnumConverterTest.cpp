/*
 * Checks each enum table of the switch and management EnumConverter classes against rows written
 * here as (domain, wire) number pairs, in both directions. A value without a row must either go to
 * the table's fallback row or throw DomainException with InvalidArgument. StrayWireValue finds a
 * wire number that has no row but that the generated enum can hold, ExpectTable runs the checks,
 * and SwitchTable and ManagementTable choose the converter. Further tests pin named rows of the
 * shifted and permuted tables, a value that only the switch side can express, and lookups made
 * from eight threads at once.
 */
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/EnumConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace
{

namespace Thrift = Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
namespace Dto = Qor::ZarnUboSwitch::Domain::Dto;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Rows = std::initializer_list<std::pair<int, int>>; // (domain value, wire value)

// A wire number without a row that the generated enum can still hold (values
// outside an unscoped enum's range are not representable), if there is one.
std::optional<int> StrayWireValue(Rows rows)
{
    // low and high start at 0, so the searched range always contains zero even when every row is
    // positive.
    int low = 0;
    int high = 0;
    for (const auto& row : rows)
    {
        low = std::min(low, row.second);
        high = std::max(high, row.second);
    }
    // top doubles until [bottom, top) holds every wire value in the rows. For 0 to 11, top goes 1,
    // 2, 4, 8, 16 and the search returns 12. For rows -1 to 7, top stops at 8, bottom is -8, and
    // -8 is returned.
    int top = 1;
    while (top - 1 < high || (low < 0 && -top > low))
    {
        top *= 2;
    }
    // With no negative wire value the range starts at 0, as an unscoped enum with only
    // non-negative values has no negative values.
    const int bottom = low < 0 ? -top : 0;
    // The first number without a row wins. For rows {0,1}, top is 2, both candidates have rows,
    // and the function returns nullopt.
    for (int candidate = bottom; candidate < top; ++candidate)
    {
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.second == candidate; }))
        {
            return candidate;
        }
    }
    return std::nullopt;
}

// A call that returns normally records a failure, and a DomainException must carry
// InvalidArgument.
template <typename Call>
void ExpectInvalidArgument(Call call)
{
    try
    {
        call();
        ADD_FAILURE() << "no exception";
    }
    catch (const DomainException& exception)
    {
        EXPECT_EQ(Dto::ErrorCode::InvalidArgument, exception.Code()) << exception.what();
    }
}

// Every row in both directions, then the rule for a value without a row:
// `fallback` is the (domain, wire) row such values go to, or none (they throw).
template <typename Converter, typename D, typename W>
void ExpectTable(const char* name, Rows rows, std::optional<std::pair<int, int>> fallback)
{
    SCOPED_TRACE(name);
    // Each row is checked forward and back, and a mismatch reports the domain or wire number that
    // failed.
    for (const auto& [domain, wire] : rows)
    {
        EXPECT_EQ(wire, static_cast<int>(Converter::ToGeneratedEnum(static_cast<D>(domain)))) << "domain " << domain;
        EXPECT_EQ(domain, static_cast<int>(Converter::FromGeneratedEnum(static_cast<W>(wire)))) << "wire " << wire;
    }

    // No listed row uses domain value 1000 (the largest is 129), so it always exercises the no-row
    // rule.
    const auto strayDomain = static_cast<D>(1000);
    const auto strayWire = StrayWireValue(rows);
    if (fallback)
    {
        EXPECT_EQ(fallback->second, static_cast<int>(Converter::ToGeneratedEnum(strayDomain)));
        // When every number in the range has a row there is no stray wire value, and the reverse
        // no-row check is skipped.
        if (strayWire)
        {
            EXPECT_EQ(fallback->first, static_cast<int>(Converter::FromGeneratedEnum(static_cast<W>(*strayWire))))
                << "wire " << *strayWire;
        }
    }
    else
    {
        ExpectInvalidArgument([&] { Converter::ToGeneratedEnum(strayDomain); });
        if (strayWire)
        {
            ExpectInvalidArgument([&] { Converter::FromGeneratedEnum(static_cast<W>(*strayWire)); });
        }
    }
}

template <typename D, typename W>
void SwitchTable(const char* name, Rows rows, std::optional<std::pair<int, int>> fallback)
{
    // typename W::type picks the unscoped enum nested in the generated struct, which is the type
    // the converters accept.
    ExpectTable<Thrift::EnumConverter, D, typename W::type>(name, rows, fallback);
}

template <typename D, typename W>
void ManagementTable(const char* name, Rows rows, std::optional<std::pair<int, int>> fallback)
{
    ExpectTable<Thrift::Management::EnumConverter, D, typename W::type>(name, rows, fallback);
}

// Throws means no fallback row. UnknownAtMinusOne is an Unknown row at -1 on both sides, and
// UnknownShifted is Unknown at -1 in the domain and 0 on the wire.
constexpr std::optional<std::pair<int, int>> Throws = std::nullopt;
constexpr std::pair<int, int> UnknownAtMinusOne{-1, -1};
constexpr std::pair<int, int> UnknownShifted{-1, 0};

void CheckEveryTable()
{
    namespace S = QorSwitchApi;
    namespace M = QorZarnAPI;
    // errorCode falls back to its (1, 1) row instead of an Unknown row.
    SwitchTable<Dto::ErrorCode, S::ErrorCode_t>(
        "errorCode",
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}},
        std::pair<int, int>{1, 1});
    SwitchTable<Dto::ConfigType, S::ConfigType_t>("configType", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                                                  UnknownAtMinusOne);
    SwitchTable<Dto::ConfigState, S::ConfigState_t>("configState", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}},
                                                    UnknownAtMinusOne);
    SwitchTable<Dto::ModuleVersion, S::ModuleVersion_t>("moduleVersion", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, Throws);
    // In the shifted tables every wire number is the domain number plus one, for example ethMode
    // domain 0 to wire 1.
    SwitchTable<Dto::EthMode, S::EthMode_t>("ethMode", {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}},
                                            UnknownShifted);
    SwitchTable<Dto::EthSpeed, S::EthSpeed_t>(
        "ethSpeed", {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}, UnknownShifted);
    // ethFecType is also permuted: domain 0 goes to wire 2 and domain 1 to wire 1.
    SwitchTable<Dto::EthFecType, S::EthFecType_t>("ethFecType", {{-1, 0}, {0, 2}, {1, 1}, {2, 3}, {3, 4}},
                                                  UnknownShifted);
    SwitchTable<Dto::EthState, S::EthState_t>(
        "ethState", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, UnknownAtMinusOne);
    SwitchTable<Dto::EthFailureSts, S::EthFailureSts_t>(
        "ethFailureSts", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, UnknownAtMinusOne);
    SwitchTable<Dto::IfType, S::IfType_t>("ifType", {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}, UnknownShifted);
    SwitchTable<Dto::IfStatus, S::IfStatus_t>("ifStatus", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}}, UnknownAtMinusOne);
    SwitchTable<Dto::PrsState, S::PrsState_t>(
        "prsState", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, UnknownAtMinusOne);
    // prsPath falls back to its first row, (0, 0).
    SwitchTable<Dto::PrsPath, S::PrsPath_t>("prsPath", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, std::pair<int, int>{0, 0});
    SwitchTable<Dto::PrsClock, S::PrsClock_t>("prsClock", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}}, UnknownAtMinusOne);
    SwitchTable<Dto::LagState, S::LagState_t>("lagState", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                                              UnknownAtMinusOne);
    SwitchTable<Dto::LacpMode, S::LacpMode_t>("lacpMode", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}},
                                              UnknownAtMinusOne);
    // The jump from 8 to 127 makes the search range reach 256, and the stray wire value found is
    // 9.
    SwitchTable<Dto::LldpTlvType, S::lldpTlvType_t>(
        "lldpTlvType",
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {127, 127}, {128, 128}, {129, 129}},
        Throws);
    SwitchTable<Dto::LldpChassisIdTlvType, S::lldpChassisIdTlvType_t>(
        "lldpChassisIdTlvType", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, Throws);
    SwitchTable<Dto::LldpPortIdTlvType, S::lldpPortIdTlvType_t>(
        "lldpPortIdTlvType", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, Throws);
    SwitchTable<Dto::PTPPacketType, S::PTPPacketType_t>("pTPPacketType", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}},
                                                        UnknownAtMinusOne);
    SwitchTable<Dto::PTPClockMode, S::PTPClockMode_t>(
        "pTPClockMode", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, UnknownAtMinusOne);
    SwitchTable<Dto::MulticastFloodPolicy, S::MulticastFloodPolicy_t>("multicastFloodPolicy",
                                                                      {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, Throws);
    SwitchTable<Dto::MirroringMode, S::MirroringMode_t>("mirroringMode", {{0, 0}, {1, 1}, {2, 2}}, Throws);
    SwitchTable<Dto::CageType, S::CageType_t>("cageType", {{1, 1}, {2, 2}}, Throws);
    SwitchTable<Dto::FlowDirection, S::FlowDirection_t>("flowDirection", {{0, 0}, {1, 1}}, Throws);
    SwitchTable<Dto::NatFlowStatus, S::NatFlowStatus_t>("natFlowStatus", {{0, 0}, {1, 1}, {2, 2}}, Throws);
    SwitchTable<Dto::PTPProfile, S::PTPProfile_t>("ptpProfile", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, Throws);

    // The management moduleVersion table has no row for domain value 3, unlike the switch table,
    // so that value throws here.
    ManagementTable<Dto::ModuleVersion, M::MODULE_VERSION>("management moduleVersion", {{0, 0}, {1, 1}, {2, 2}},
                                                           Throws);
    ManagementTable<Dto::ChangeMode, M::CHANGE_MODE>("changeMode", {{0, 0}, {1, 1}}, Throws);
    ManagementTable<Dto::TargetLocation, M::TARGET_LOCATION>("targetLocation", {{0, 0}, {1, 1}}, Throws);
    ManagementTable<Dto::TaskStatus, M::TASK_STATUS>("taskStatus", {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                                                     UnknownAtMinusOne);
    ManagementTable<Dto::TaskAction, M::TASK_ACTION>("taskAction", {{0, 0}, {1, 1}}, Throws);
}

TEST(EnumConverterTest, EveryRowOfEveryTableInBothDirectionsAndValuesWithoutRow)
{
    CheckEveryTable();
}

TEST(EnumConverterTest, NamedRowsOfTheShiftedAndPermutedTables)
{
    using Thrift::EnumConverter;
    EXPECT_EQ(QorSwitchApi::EthFecType_t::Disable, EnumConverter::ToGeneratedEnum(Dto::EthFecType::Disable));
    EXPECT_EQ(QorSwitchApi::EthFecType_t::FC_FEC, EnumConverter::ToGeneratedEnum(Dto::EthFecType::FC_FEC));
    EXPECT_EQ(Dto::EthFecType::RS_FEC, EnumConverter::FromGeneratedEnum(QorSwitchApi::EthFecType_t::RS_FEC));
    EXPECT_EQ(Dto::EthMode::__LAST__, EnumConverter::FromGeneratedEnum(QorSwitchApi::EthMode_t::__LAST__));
    EXPECT_EQ(Dto::ConfigState::Clean, EnumConverter::FromGeneratedEnum(QorSwitchApi::ConfigState_t::clean));
    // On the management wire, domain Application is named SwitchManager.
    EXPECT_EQ(QorZarnAPI::MODULE_VERSION::SwitchManager,
              Thrift::Management::EnumConverter::ToGeneratedEnum(Dto::ModuleVersion::Application));
}

TEST(EnumConverterTest, ManagementCannotExpressTheLastModuleVersion)
{
    // The switch table has a row for __LAST__, while the management table throws for it.
    EXPECT_EQ(QorSwitchApi::ModuleVersion_t::__LAST__,
              Thrift::EnumConverter::ToGeneratedEnum(Dto::ModuleVersion::__LAST__));
    ExpectInvalidArgument([] { Thrift::Management::EnumConverter::ToGeneratedEnum(Dto::ModuleVersion::__LAST__); });
}

// Each test runs in a process of its own, so these threads also race to build the tables.
TEST(EnumConverterTest, ConcurrentLookupsAgreeWithSequentialOnes)
{
    // Failures are counted in an atomic and checked once after the joins, so every assertion stays
    // on the main thread.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 8; ++thread)
    {
        threads.emplace_back(
            [&failures]
            {
                for (int round = 0; round < 200; ++round)
                {
                    for (int value = -1; value <= 8; ++value)
                    {
                        const auto speed = static_cast<Dto::EthSpeed>(value);
                        // For each EthSpeed value from -1 to 8, a thread checks the round trip and
                        // that the wire number is the domain number plus one.
                        if (Thrift::EnumConverter::FromGeneratedEnum(Thrift::EnumConverter::ToGeneratedEnum(speed)) !=
                                speed ||
                            static_cast<int>(Thrift::EnumConverter::ToGeneratedEnum(speed)) != value + 1)
                        {
                            ++failures;
                        }
                    }
                    if (Thrift::Management::EnumConverter::FromGeneratedEnum(QorZarnAPI::TASK_STATUS::Canceled) !=
                        Dto::TaskStatus::Canceled)
                    {
                        ++failures;
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(0, failures.load());
    // After the race, the full table check confirms that the tables built concurrently hold every
    // row.
    CheckEveryTable();
}

} // namespace
