/*
 * Walks the McRoutes Management menu (listing, adding, setting a description, deleting one route
 * and deleting all) and checks each journaled call. A route is entered as three key prompts and a
 * y/n question. Add and delete then take an interface list closed by "." and a final y/n. The
 * fixture helpers type these prompts in order, so any change to prompt text or order must be
 * mirrored in them.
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
using testing::StartsWith;

class TermdeckMcRoutesMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        Open("r", "Zarn UBO - McRoutes Management");
    }

    // Answers the key prompts of a route entry; confirm is the key typed at
    // "Continue (y/n)? ".
    void Key(std::string const& source, std::string const& destination, std::string const& vlan,
             std::string const& confirm = "y")
    {
        Type("IpSrc: ", source);
        Type("IpDst: ", destination);
        Type("VlanId: ", vlan);
        // An ASSERT failure in a void helper returns from Key only, and the calling test keeps
        // running after it.
        ASSERT_TRUE(console->waitFor("Continue (y/n)? "));
        Press(confirm);
    }

    void Interfaces(std::vector<std::string> const& names)
    {
        for (auto const& name : names)
        {
            Type("Interfaces : ", name);
        }
        // A lone "." ends the list, so an empty vector is sent as IfList=[].
        Type("Interfaces : ", ".");
    }

    std::string AddRoute(std::string const& vlan, std::vector<std::string> const& names, std::string const& description)
    {
        Press("b");
        Key("10.200.4.3", "239.0.4.1", vlan);
        Interfaces(names);
        Type("Description: ", description);
        // This is EXPECT rather than ASSERT because gtest's ASSERT needs a void function and this
        // one returns a string.
        EXPECT_TRUE(console->waitFor("\nDo you want to add this routes (y/n)? "));
        Press("y");
        return Finish();
    }
};

TEST_F(TermdeckMcRoutesMenuTest, MenuHasItsFiveItemsAndAnEmptyListSaysSo)
{
    EXPECT_EQ(MenuScreen(), "Zarn UBO - McRoutes Management\n\n\n<a> Show route\n<b> Add route\n<c> Set Description\n"
                            "<d> Delete route \n<e> Delete All routes\n\n<Esc> Go To Main Menu\n");
    Press("a");
    // An empty list prints the heading and a 40-dash rule, then "No route." with Done. right after
    // it and no newline between them.
    EXPECT_EQ(Finish(), "Show All Mc Route\n\nSendCmd getAllMCRoutes\nIp Source / Ip Destination / VlanId  Eth\n" +
                            std::string(40, '-') + "\nNo route.Done.\n");
}

TEST_F(TermdeckMcRoutesMenuTest, AddKeepsLow16BitsOfTheVlanAndTheFirstWordOfTheDescription)
{
    // VlanId keeps the low 16 bits as a signed value: 70000 - 65536 = 4464, while -1 stays -1.
    // Only the first word of the description is kept, so "studio one" becomes studio.
    AddRoute("70000", {"eth1/1", "eth2/1"}, "studio one");
    AddRoute("-1", {}, "x");
    EXPECT_THAT(
        Args("McRoute", "Add"),
        ElementsAre("header=Header_t(Token=<null>), route=McRoute_t(Key=McRouteKey_t(IpSrc=IPAddress_t(bIpv6=0, "
                    "Address=10.200.4.3), IpDst=IPAddress_t(bIpv6=0, Address=239.0.4.1), VlanId=4464), "
                    "IfList=[eth1/1, eth2/1], Description=studio), UserId=, Persistent=true, TTL=0",
                    "header=Header_t(Token=<null>), route=McRoute_t(Key=McRouteKey_t(IpSrc=IPAddress_t(bIpv6=0, "
                    "Address=10.200.4.3), IpDst=IPAddress_t(bIpv6=0, Address=239.0.4.1), VlanId=-1), "
                    "IfList=[], Description=x), UserId=, Persistent=true, TTL=0"));
    Press("a");
    // Each route prints source / destination / vlan, then its description, then each interface
    // followed by two spaces.
    EXPECT_EQ(Finish(), "Show All Mc Route\n\nSendCmd getAllMCRoutes\nIp Source / Ip Destination / VlanId  Eth\n" +
                            std::string(40, '-') +
                            "\n10.200.4.3 / 239.0.4.1 / 4464   studio   eth1/1  eth2/1  \n"
                            "10.200.4.3 / 239.0.4.1 / -1   x   \nDone.\n");
}

TEST_F(TermdeckMcRoutesMenuTest, SetDescriptionAndDeletesSendTheTypedRoute)
{
    AddRoute("10", {"eth1/1"}, "old");
    Press("c");
    // The route is found by its retyped key, and the new description replaces "old".
    Key("10.200.4.3", "239.0.4.1", "10");
    Type("Description: ", "camera");
    ASSERT_TRUE(console->waitFor("\nDo you want to continue (y/n)? "));
    Press("y");
    EXPECT_EQ(Finish(), "Mc Route Set Description \n\nIpSrc: 10.200.4.3\nIpDst: 239.0.4.1\nVlanId: 10\n"
                        "Continue (y/n)? Description: camera\n\nDo you want to continue (y/n)? "
                        "SendCmd SetMCRouteDescription\nDone.\n");
    Press("a");
    EXPECT_THAT(Finish(), EndsWith("\n10.200.4.3 / 239.0.4.1 / 10   camera   eth1/1  \nDone.\n"));
    Press("d");
    Key("10.200.4.3", "239.0.4.1", "10");
    // The interface typed for delete (eth3/1) is sent as typed, with Description null, even though
    // the route was added with eth1/1; the whole route then disappears from the listing.
    Interfaces({"eth3/1"});
    ASSERT_TRUE(console->waitFor("\nDo you want to delete this routes (y/n)? "));
    Press("y");
    EXPECT_THAT(Finish(), EndsWith("(y/n)? SendCmd delMCRoute\nDone.\n"));
    Press("a");
    EXPECT_THAT(Finish(), EndsWith("\nNo route.Done.\n"));
    Press("e");
    EXPECT_EQ(Finish(), "Delete All McRoute\n\nSendCmd delAllMCRoutes\nDone.\n");
    EXPECT_THAT(Args("McRoute", "SetDescription"),
                ElementsAre("header=Header_t(Token=<null>), route=McRouteKey_t(IpSrc=IPAddress_t(bIpv6=0, "
                            "Address=10.200.4.3), IpDst=IPAddress_t(bIpv6=0, Address=239.0.4.1), VlanId=10), "
                            "Description=camera"));
    EXPECT_THAT(Args("McRoute", "DeleteByRoute"),
                ElementsAre("header=Header_t(Token=<null>), routeList=[McRoute_t(Key=McRouteKey_t(IpSrc=IPAddress_t("
                            "bIpv6=0, Address=10.200.4.3), IpDst=IPAddress_t(bIpv6=0, Address=239.0.4.1), VlanId=10), "
                            "IfList=[eth3/1], Description=<null>)], UserId="));
    EXPECT_EQ(Args("McRoute", "DeleteAll").size(), 1u);
}

TEST_F(TermdeckMcRoutesMenuTest, RefusalsReturnToTheMenuWithoutACall)
{
    Press("b");
    // Three answers are refused: uppercase Y at the first question, n at the final add question,
    // and a bare Enter at Set Description's first question. Each returns to the menu without any
    // call.
    Key("10.1.1.1", "239.1.1.1", "10", "Y");
    EXPECT_THAT(Back(), EndsWith("Continue (y/n)? "));
    Press("b");
    Key("10.1.1.1", "239.1.1.1", "10");
    Interfaces({"eth1/1"});
    Type("Description: ", "d");
    ASSERT_TRUE(console->waitFor("(y/n)? "));
    Press("n");
    EXPECT_THAT(Back(), EndsWith("Do you want to add this routes (y/n)? "));
    Press("c");
    Key("10.1.1.1", "239.1.1.1", "10", "\n");
    Back();
    EXPECT_THAT(Args("McRoute", "Add"), IsEmpty());
    EXPECT_THAT(Args("McRoute", "SetDescription"), IsEmpty());
}

TEST_F(TermdeckMcRoutesMenuTest, FailuresAreReportedBeforeThePromptsAndShortcutsRunTheSameEntries)
{
    standIn.Control().SetFault("McRoute", "Add", FaultSpec::Fault(6, "refused").Only(1));
    // A failed add prints its message and errno name after the SendCmd line and before Done.
    EXPECT_THAT(AddRoute("10", {"eth1/1"}, "d"), EndsWith("SendCmd addMCRoute\nrefused\nErrno: NotFound\nDone.\n"));
    console->send(Esc);
    // r in the Delete menu and r in the Show menu run the same delete-all and listing entries as
    // this menu.
    Open("d", "Zarn UBO - Delete Menu");
    Press("r");
    EXPECT_EQ(Finish(), "Delete All McRoute\n\nSendCmd delAllMCRoutes\nDone.\n");
    console->send(Esc);
    Open("s", "Zarn UBO - Show Menu");
    standIn.Stop();
    Press("r");
    auto const screen = Finish();
    EXPECT_THAT(screen, StartsWith("Show All Mc Route\n\n"));
    EXPECT_THAT(screen, Not(HasSubstr("SendCmd")));
    console->send(Esc);
    Open("r", "Zarn UBO - McRoutes Management");
    Press("b");
    auto const add = Finish();
    EXPECT_THAT(add, StartsWith("Add Mc Route\n\n"));
    EXPECT_THAT(add, EndsWith("\nDone.\n"));
    EXPECT_THAT(add, Not(HasSubstr("IpSrc")));
}

} // namespace
