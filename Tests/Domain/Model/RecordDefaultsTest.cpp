/*
 * Checks the state that default-constructed Dto records start in, and how their equality behaves.
 * Enumerated fields start at Unknown or at a fixed first choice, counters start at zero and
 * optional fields start unset. Equality takes into account both the values and whether each
 * optional is set.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace Qor::ZarnUboSwitch::Domain::Dto;

static_assert(std::is_copy_constructible_v<IfInfo> && std::is_nothrow_move_constructible_v<IfInfo>);
static_assert(!std::is_polymorphic_v<PTPConfig> && !std::is_polymorphic_v<Task>);
// EthMode has a fixed signed four-byte underlying type, so casting a number outside its named
// values, as the text tests do with 9, still gives a valid enum value.
static_assert(sizeof(EthMode) == 4 && std::is_signed_v<std::underlying_type_t<EthMode>>);

TEST(RecordDefaultsTest, DefaultsOfTheRecords)
{
    const EthInfo eth;
    EXPECT_EQ(EthMode::Unknown, eth.Mode);
    EXPECT_EQ(EthSpeed::Unknown, eth.Speed);
    EXPECT_EQ(EthState::Unknown, eth.State);
    EXPECT_EQ(EthFailureSts::Unknown, eth.FailureSts);
    EXPECT_EQ(EthFecType::Unknown, eth.FecTypeState);
    EXPECT_EQ(0, eth.NbPhys);
    EXPECT_FALSE(eth.IsMainPhys);

    const IfInfo info;
    EXPECT_EQ(IfType::Unknown, info.Type);
    EXPECT_EQ(IfStatus::Unknown, info.Status);
    EXPECT_FALSE(info.IpConfig.IsSet());

    // Not every enum starts at Unknown: a cage defaults to SFP and a NAT flow defaults to the In
    // direction.
    EXPECT_EQ(CageType::SFP, CageInfo().Type);
    EXPECT_EQ(0, EthCnt().NbOfValidFrameSentHalfDupWithOutCollision);
    EXPECT_EQ(0, EthStat().RxSpeed);
    EXPECT_EQ(FlowDirection::In, NatFlow().FlowDirection);
    EXPECT_FALSE(NatFlow().Status.IsSet());

    const PTPConfig ptp;
    EXPECT_EQ(PTPPacketType::Unknown, ptp.PacketType);
    EXPECT_EQ(PTPClockMode::Unknown, ptp.ClockMode);
    EXPECT_FALSE(ptp.Profile.IsSet());
    EXPECT_FALSE(ptp.SlaveIfList.IsSet());

    const Task task;
    EXPECT_TRUE(task.TaskId.IsEmpty());
    EXPECT_EQ(0, task.CreationTime);
    EXPECT_EQ(0, task.CompletedTime);
    EXPECT_EQ(TaskStatus::Unknown, task.Status);
}

TEST(RecordDefaultsTest, EqualityComparesEveryFieldAndOptionalPresence)
{
    // Two default records compare equal. Setting an optional breaks equality, even when it is set
    // to its default value, until the other side is set too.
    IfInfo left;
    IfInfo right;
    EXPECT_EQ(left, right);
    right.IpConfig = IfIpConfig();
    EXPECT_NE(left, right) << "a set default value differs from an unset one";
    left.IpConfig = IfIpConfig();
    EXPECT_EQ(left, right);
    // Changing one nested field inside the set IP config makes the records unequal again, so
    // comparison reaches into the optional's content.
    right.IpConfig.ThisRef().Ip.SubNetMask = std::string("255.255.255.0");
    EXPECT_NE(left, right);

    EthCnt first;
    EthCnt second;
    second.NbOfValidFrameSentHalfDupWithOutCollision = 1;
    EXPECT_NE(first, second);
}
