/*
 * Walks the PTP menu: show, add, add default, delete, and adding or removing interfaces of a
 * config. It checks the y/n questions and how the domain travels. The domain is typed as 0-255 and
 * sent as a signed byte. Input out of range asks "Bad value, continue", and refusing it sends
 * nothing.
 */
#include "TermdeckMenus1Console.h"

namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TermdeckPtpMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        Open("p", "Zarn UBO - PTP");
    }

    // The wait text is also the end of "Bad value, continue (y/n)? ", so Confirm would answer that
    // question too.
    void Confirm(char const* answer = "y")
    {
        ASSERT_TRUE(console->waitFor("continue (y/n)? "));
        Press(answer);
    }
};

TEST_F(TermdeckPtpMenuTest, MenuHasItsSixItemsAndABadDomainSendsNothing)
{
    EXPECT_EQ(MenuScreen(),
              "Zarn UBO - PTP\n\n\n<1> Show PTP Config\n<2> Add  PTP Config\n<3> Add  Default PTP Config\n"
              "<4> Del  PTP Config\n\n<5> Add Interface to PTP Config\n"
              "<6> Delete Interface from PTP Config\n\n<Esc> Go To Main Menu\n");
    Press("4");
    Type("Domain? (0-255): ", "300");
    ASSERT_TRUE(console->waitFor("Bad value, continue (y/n)? "));
    Press("n");
    EXPECT_THAT(Back(), Not(HasSubstr("Done.")));
    EXPECT_TRUE(standIn.Control().Journal().empty());
}

TEST_F(TermdeckPtpMenuTest, DomainTwoHundredTravelsAsMinusFiftySixAndListsBackAsTwoHundred)
{
    Press("2");
    Type("Domain? (0-255): ", "200");
    Type("Interfaces : ", ".");
    ASSERT_TRUE(console->waitFor("PTP Port (y/n)?"));
    // After n here, the config goes out as Transparent with SlaveIfList null.
    Press("n");
    Confirm();
    EXPECT_THAT(Finish(), EndsWith("(y/n)? \nSendCmd SetPTPConfig\nDone.\n"));
    // The journal prints an i8 as its byte: 0xC8 is -56, the bits of 200.
    EXPECT_THAT(Args("PTP", "SetConfig"),
                ElementsAre("header=Header_t(Token=<null>), config=PTPConfig_t(Domain=\xC8, PacketType=UDP, "
                            "ClockMode=Transparent, IfList=[], SlaveIfList=<null>, Profile=<null>)"));

    // After the default entry, the listing shows domain 200 as sent, next to a Boundary config on
    // domain 127.
    Press("3");
    Confirm();
    Finish();
    Press("1");
    auto const shown = Finish();
    EXPECT_THAT(shown, HasSubstr("Domain 200 PacketType UDP ClockMode Transparent\nInterfaces: \n"));
    EXPECT_THAT(shown, HasSubstr("Domain 127 PacketType UDP ClockMode Boundary\nSlave interfaces: eth23/1 \n"
                                 "Interfaces: eth1/1 eth9/1 \n"));
}

TEST_F(TermdeckPtpMenuTest, InterfaceEntriesSendTheDomainAndTheList)
{
    Press("5");
    Type("Domain? (0-255): ", "127");
    Type("Interfaces : ", "eth3/1");
    Type("Interfaces : ", ".");
    // Uppercase Y refuses, so adding the interface makes no call.
    Confirm("Y");
    Back();
    EXPECT_TRUE(standIn.Control().Journal().empty());

    Press("6");
    // 255 as a signed byte is 255 - 256 = -1, which is journaled as Domain=-1; 9 fits and stays 9.
    Type("Domain? (0-255): ", "255");
    Type("Interfaces : ", "eth3/1");
    Type("Interfaces : ", ".");
    Confirm();
    Finish();
    Press("4");
    Type("Domain? (0-255): ", "9");
    Confirm();
    EXPECT_THAT(Finish(), HasSubstr("(y/n)? SendCmd PTPDelConfig"));
    EXPECT_THAT(Args("PTP", "RemoveInterfaces"),
                ElementsAre("header=Header_t(Token=<null>), Domain=-1, IfList=[eth3/1]"));
    EXPECT_THAT(Args("PTP", "DelConfig"), ElementsAre("header=Header_t(Token=<null>), Domain=9"));
}

} // namespace
