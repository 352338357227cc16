/*
 * Tests that the free ToString overloads of the domain enums map each named value to its exact
 * text and any other value to a fallback text of that enum. ExpectTexts drives every check from a
 * table of value and text pairs, then probes a fixed set of values the tables leave out, skipping
 * any probe the table names. Individual tests add single probes where a boundary matters: the
 * value just past the last entry, or -1 for enums whose table starts at 0 or 1.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/CageType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ChangeMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFecType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthSpeed.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/FlowDirection.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MulticastFloodPolicy.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlowStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPClockMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPPacketType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPProfile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsClock.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace Qor::ZarnUboSwitch::Domain::Dto;

namespace
{

using Table = std::vector<std::pair<std::int32_t, std::string>>;

// Every named value and a few it does not name, including the extremes of 32 bits.
template <typename Enum>
void ExpectTexts(const Table& named, const std::string& fallback)
{
    // Each table value is cast straight to the enum, so the expected texts are tied to the
    // numbers, not to enumerator names.
    for (const auto& [value, text] : named)
    {
        EXPECT_EQ(text, ToString(static_cast<Enum>(value))) << "value " << value;
    }
    // Probes below and above every table, including both 32-bit extremes.
    for (const std::int32_t value :
         {-2, 99, 130, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()})
    {
        bool isNamed = false;
        for (const auto& entry : named)
        {
            // A linear scan is enough for these short tables; a probe the table names is skipped
            // so it is not held to the fallback text.
            isNamed = isNamed || entry.first == value;
        }
        if (!isNamed)
        {
            EXPECT_EQ(fallback, ToString(static_cast<Enum>(value))) << "value " << value;
        }
    }
}

} // namespace

TEST(EnumTextTest, ErrorCode)
{
    // __LAST__ (11) is itself a named value with its own text; only values from 12 upward fall
    // back.
    ExpectTexts<ErrorCode>({{0, "NoError"},
                            {1, "UnknownError"},
                            {2, "SystemError"},
                            {3, "InvalidArgument"},
                            {4, "RuntimeError"},
                            {5, "TimeOut"},
                            {6, "NotFound"},
                            {7, "NotConfigured"},
                            {8, "NotImplemented"},
                            {9, "OutOfRange"},
                            {10, "AlreadyInUse"},
                            {11, "__LAST__"}},
                           "[Unknown Error Code]");
    // 12 is one past __LAST__, and -1 is one below the first entry.
    EXPECT_EQ("[Unknown Error Code]", ToString(static_cast<ErrorCode>(12)));
    EXPECT_EQ("[Unknown Error Code]", ToString(static_cast<ErrorCode>(-1)));
}

TEST(EnumTextTest, ConfigTypeAndState)
{
    // These tables name -1 as Unknown, so -1 returns a real text and only -2 among the low probes
    // falls back.
    ExpectTexts<ConfigType>(
        {{-1, "Unknown"}, {0, "All"}, {1, "Default"}, {2, "Release"}, {3, "Debug"}, {4, "__LAST__"}},
        "[Unknown Config Type]");
    ExpectTexts<ConfigState>({{-1, "Unknown"}, {0, "Clean"}, {1, "Altered"}, {2, "__LAST__"}},
                             "[Unknown Config State]");
}

TEST(EnumTextTest, ModuleVersion)
{
    // Only 0..3 are named here, so -1 and 7 are checked as fallbacks next to the shared probes.
    ExpectTexts<ModuleVersion>({{0, "Application(s)"}, {1, "API(s)"}, {2, "Package"}, {3, "__LAST__"}},
                               "[Unknown Module Version]");
    EXPECT_EQ("[Unknown Module Version]", ToString(static_cast<ModuleVersion>(7)));
    EXPECT_EQ("[Unknown Module Version]", ToString(static_cast<ModuleVersion>(-1)));
}

TEST(EnumTextTest, EthernetEnums)
{
    ExpectTexts<EthMode>(
        {{-1, "Unknown"}, {0, "KR"}, {1, "KR2"}, {2, "KR4"}, {3, "SGMII"}, {4, "_1000BASE_X"}, {5, "__LAST__"}},
        "[Unknown Ethernet Mode]");
    ExpectTexts<EthSpeed>({{-1, "Unknown"},
                           {0, "S1G"},
                           {1, "S10G"},
                           {2, "S12_5G"},
                           {3, "S20G"},
                           {4, "S25G"},
                           {5, "S40G"},
                           {6, "S50G"},
                           {7, "S100G"},
                           {8, "__LAST__"}},
                          "[Unknown Ethernet Speed]");
    ExpectTexts<EthFecType>({{-1, "Unknown"}, {0, "Disable"}, {1, "FC_FEC"}, {2, "RS_FEC"}, {3, "__LAST__"}},
                            "[Unknown Ethernet Forward Error Connection Type]");
    ExpectTexts<IfStatus>({{-1, "Unknown"}, {0, "Disabled"}, {1, "Enabled"}, {2, "__LAST__"}},
                          "[Unknown Interface Status]");
    // CageType starts at 1, so 0 is unnamed and gives the fallback.
    ExpectTexts<CageType>({{1, "SFP"}, {2, "QSFP"}}, "[Unknown Cage Type]");
    EXPECT_EQ("[Unknown Cage Type]", ToString(static_cast<CageType>(0)));
}

TEST(EnumTextTest, TrafficEnums)
{
    ExpectTexts<MirroringMode>({{0, "Rx"}, {1, "Tx"}, {2, "Both"}}, "[Unknown Mirroring Mode]");
    ExpectTexts<FlowDirection>({{0, "In"}, {1, "Out"}}, "[Unknown FlowDirection]");
    ExpectTexts<NatFlowStatus>({{0, "Enabling"}, {1, "Enabled"}, {2, "Timeout"}}, "[Unknown NatFlow Status]");
    ExpectTexts<PrsState>({{-1, "Unknown"},
                           {0, "NotInitialized"},
                           {1, "ResetState"},
                           {2, "WaitForEnableAutomaticSwitching"},
                           {3, "IsOnWorkingPath"},
                           {4, "IsOnProtectionPath"},
                           {5, "ForceWorkingPath"},
                           {6, "ForceProtectionPath"},
                           {7, "__LAST__"}},
                          "[Unknown Protection Switching State]");
    // Here 0 is Unknown rather than -1, so -1 falls back and is checked below.
    ExpectTexts<PrsPath>({{0, "Unknown"}, {1, "Primary"}, {2, "Secondary"}, {3, "__LAST__"}},
                         "[Unknown Protection Switching Path]");
    EXPECT_EQ("[Unknown Protection Switching Path]", ToString(static_cast<PrsPath>(-1)));
    ExpectTexts<PrsClock>({{-1, "Unknown"}, {0, "_3ms33"}, {1, "_0ms10"}, {2, "__LAST__"}},
                          "[Unknown Protection Switching Clock]");
    ExpectTexts<PTPPacketType>({{-1, "Unknown"}, {0, "Disabled"}, {1, "IEEE"}, {2, "UPD"}, {3, "__LAST__"}},
                               "[Unknown PTP Packet Type]");
    ExpectTexts<PTPClockMode>(
        {{-1, "Unknown"}, {0, "Transparent"}, {1, "Boundary"}, {2, "Master"}, {3, "Slave"}, {4, "__LAST__"}},
        "[Unknown PTP Clock Mode]");
    // There is no Unknown or __LAST__ entry; -1 is probed separately below because the shared
    // probes start at -2.
    ExpectTexts<PTPProfile>({{0, "IEEE_1588_2008"},
                             {1, "AES67_2015"},
                             {2, "SMPTE_2059"},
                             {3, "INTEROP_DEFAULT_AES_SMPTE"},
                             {4, "INTEROP_AES_SMPTE"}},
                            "[Unknown PTP profile]");
    EXPECT_EQ("[Unknown PTP profile]", ToString(static_cast<PTPProfile>(-1)));
    ExpectTexts<MulticastFloodPolicy>({{0, "Flood"}, {1, "DropUnknown"}, {2, "DropAll"}, {3, "__LAST__"}},
                                      "[Unknown Multicast Flood Policy]");
}

TEST(EnumTextTest, ManagementEnums)
{
    ExpectTexts<ChangeMode>({{0, "Immediate"}, {1, "Postpone"}}, "[Unknown Change Mode Value]");
    ExpectTexts<TargetLocation>({{0, "LocalStorage"}, {1, "UsbKey"}}, "[Unknown Target Location Value]");
    // There is no __LAST__ entry, so 5, one past Canceled, already gives the fallback.
    ExpectTexts<TaskStatus>(
        {{-1, "Unknown"}, {0, "Scheduled"}, {1, "InProgress"}, {2, "Finished"}, {3, "Failed"}, {4, "Canceled"}},
        "[Unknown Target Status Value]");
    EXPECT_EQ("[Unknown Target Status Value]", ToString(static_cast<TaskStatus>(5)));
    ExpectTexts<TaskAction>({{0, "Cancel"}, {1, "Remove"}}, "[Unknown Task Action Value]");
}
