/*
 * Walks the Vlans Management menu, whose escape line reads "Go To Main ZarnAPI". menuMark holds
 * that text while this menu is in use and is switched back around visits to other menus. Add
 * accepts ids 1 to 4094 only, and any other input ends the entry with no question and no call.
 */
#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TermdeckVlanMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp runs, so it is already in place for every step after it.
        menuMark = "Go To Main ZarnAPI";
        TermdeckMenuTest::SetUp();
        Open("v", "Zarn UBO - Vlans Management");
    }

    // expectQuestion says whether the id is valid. A valid id gets a y/n question answered y; an
    // invalid one returns straight to the menu.
    void Add(std::string const& id, bool expectQuestion)
    {
        Press("b");
        Type("Vlan Id: ", id);
        if (expectQuestion)
        {
            ASSERT_TRUE(console->waitFor("(y/n)? "));
            Press("y");
            Finish();
        }
        else
        {
            Back();
        }
    }
};

TEST_F(TermdeckVlanMenuTest, MenuHasItsFourItems)
{
    EXPECT_EQ(MenuScreen(), "Zarn UBO - Vlans Management\n\n\n<a> Show Vlan\n<b> Add a Vlan\n\n<c> Del a Vlan\n"
                            "<d> Del all Vlan\n\n< Esc > Go To Main ZarnAPI\n");
}

TEST_F(TermdeckVlanMenuTest, IdsOneTo4094AreAcceptedAndOthersEndTheEntrySilently)
{
    // 0 and 4095 lie just outside 1-4094, and "ten" is not a number; none of them is sent.
    for (auto const& id : {"0", "4095", "ten"})
    {
        Add(id, false);
    }
    EXPECT_THAT(Args("Vlan", "Add"), IsEmpty());
    Add("4094", true);
    Add("10", true);
    // Every add carries MulticastFloodPolicy=DropUnknown.
    EXPECT_THAT(
        Args("Vlan", "Add"),
        ElementsAre("header=Header_t(Token=<null>), VlanId=4094, prop=VlanProp_t(MulticastFloodPolicy=DropUnknown)",
                    "header=Header_t(Token=<null>), VlanId=10, prop=VlanProp_t(MulticastFloodPolicy=DropUnknown)"));
}

TEST_F(TermdeckVlanMenuTest, ListingIsRightAlignedAfterAnEthernetView)
{
    Add("10", true);
    console->send(Esc);
    // The Ethernet menu prints the usual escape text, so menuMark changes while it is open and
    // changes back before Vlans reopens.
    menuMark = "Go To Main Menu";
    Open("e", "Zarn UBO - Ethernet");
    Press("3");
    Type("Get Eth Info for: ", "eth2/1");
    Finish("Done.");
    console->send(Esc);
    menuMark = "Go To Main ZarnAPI";
    Open("v", "Zarn UBO - Vlans Management");
    Press("a");
    auto const listing = Finish();
    // VLAN ids are right-aligned, so 1 prints with a leading space above 10.
    EXPECT_THAT(listing, testing::StartsWith("Show All vlan\n\nSendCmd getAllVlans\n\n 1  eth1/1 eth10/1 eth11/1 "));
    EXPECT_THAT(listing, HasSubstr(" eth19/1  eth2/1 eth20/1 "));
    EXPECT_THAT(listing, EndsWith(" eth9/1 \n10 \n\n  1  10 \n  0   1 MulticastFloodPolicy\n\nDone."));
}

TEST_F(TermdeckVlanMenuTest, DeletesKeepTheScreenAndSendTheirCalls)
{
    Add("10", true);
    Press("c");
    Type("Vlan Id: ", "10");
    ASSERT_TRUE(console->waitFor("(y/n)? "));
    Press("y");
    // The delete output follows the menu's escape line rather than a cleared screen, and a blank
    // line follows each SendCmd.
    EXPECT_THAT(Finish(), EndsWith("< Esc > Go To Main ZarnAPI\nDel a Vlan\nVlan Id: 10\n"
                                   "Do you want to delete this vlan (y/n)? \nSendCmd delVlan\n\nDone.\n"));
    // The DeleteAll fault's message appears after that blank line and before Done.
    standIn.Control().SetFault("Vlan", "DeleteAll", FaultSpec::Fault(6, "none left").Only(1));
    Press("d");
    ASSERT_TRUE(console->waitFor("(y/n)? "));
    Press("y");
    EXPECT_THAT(Finish(), EndsWith("Do you want to delete all vlan (y/n)? \nSendCmd delAllVlans\n\nnone left\n"
                                   "Errno: NotFound\nDone.\n"));
    EXPECT_THAT(Args("Vlan", "Delete"), ElementsAre("header=Header_t(Token=<null>), VlanIdList=[10]"));
    EXPECT_EQ(Args("Vlan", "DeleteAll").size(), 1u);
}

} // namespace
