/*
 * Opens the LLDP menu in SetUp and checks its three entries: setting the config from four prompts,
 * reading it back, and printing neighbour TLVs per interface. It also checks an info call that
 * fails.
 */
#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class TermdeckLldpMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        Open("l", "Zarn UBO - LLDP");
    }
};

TEST_F(TermdeckLldpMenuTest, SetConfigSendsFourFieldsAndNoTtlAndShowReadsThemBack)
{
    EXPECT_EQ(MenuScreen(), "Zarn UBO - LLDP\n\n\n<s> Set LLDP Config\n<c> Show LLDP Config\n<i> Show LLDP info\n\n"
                            "<Esc> Go To Main Menu\n");
    Press("s");
    // Only the first word of an answer is kept, so "zarn1 extra words" is sent as
    // SystemName=zarn1. TTL is never asked for and goes out as null.
    Type("Enter System Name ", "zarn1 extra words");
    Type("Enter System Desc ", "studio");
    Type("Enter Mgmt Ip ", "10.0.0.9");
    Type("Enter Chassis Id ", "ch-7");
    EXPECT_THAT(Finish(), EndsWith("Enter Chassis Id ch-7\nSendCmd SetlldpConfig\nDone.\n"));
    EXPECT_THAT(Args("LLDP", "SetConfig"),
                ElementsAre("header=Header_t(Token=<null>), config=lldpConfig_t(SystemName=zarn1, SystemDescr=studio, "
                            "ManagementIP=10.0.0.9, ChassisId=ch-7, TTL=<null>)"));
    Press("c");
    EXPECT_EQ(Finish(), "Show LLDP Config\n\nSendCmd GetlldpConfig\nSystemName  : zarn1\nSystemDescr : studio\n"
                        "ManagementIP: 10.0.0.9\nChassisId   : ch-7\nDone.\n");
}

TEST_F(TermdeckLldpMenuTest, InfoPrintsEachTlvAsHexBytesInKeyOrder)
{
    Press("i");
    auto const info = Finish();
    EXPECT_THAT(info, StartsWith("Show LLDP Info\n\nSendCmd GetlldpInfo\neth1/1\n ChassisId "));
    // Each TLV prints its name and then its bytes as two-digit hex, grouped under each interface,
    // with eth1/1 listed before eth3/1.
    EXPECT_THAT(info, testing::HasSubstr("\n TimeToLive 06 02 00 78 \n PortDescription 08 12 75 70 6c 69 6e 6b 20 "));
    EXPECT_THAT(info, testing::HasSubstr("\neth3/1\n"));
    // The GetInfo fault replaces the whole listing with its message and errno name.
    standIn.Control().SetFault("LLDP", "GetInfo", FaultSpec::Fault(6, "no neighbours").Only(1));
    Press("i");
    EXPECT_EQ(Finish(), "Show LLDP Info\n\nSendCmd GetlldpInfo\nno neighbours\nErrno: NotFound\nDone.\n");
}

} // namespace
