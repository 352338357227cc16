/*
 * Exercises the Protection Switching menu by configuring prs interfaces, then reading status and
 * parameters and forcing or resetting paths, checking both screens and recorded calls. Configure
 * runs the configure entry to completion, so later steps have state to query. Names answers the
 * shared name-list prompt that several entries use, ending it with ".", and then answers their
 * "continue" question.
 */
#include "TermdeckMenus1Console.h"

namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TermdeckPrsMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        // Each test starts inside the Protection Switching menu.
        Open("u", "Zarn UBO - Protection Switching");
    }

    void Configure(std::string const& prs, std::string const& primary, std::string const& secondary)
    {
        Press("1");
        Type("prs Interface Name: ", prs);
        Type("Primary Interface Name: ", primary);
        Type("Secondary Interface Name: ", secondary);
        ASSERT_TRUE(console->waitFor("(y/n)? "));
        Press("y");
        // The screen is read and discarded so that the next Press starts from the menu.
        Finish();
    }

    // Runs a name-list entry: the words, then the answer to "continue".
    void Names(std::vector<std::string> const& words, char const* answer = "y")
    {
        for (auto const& word : words)
        {
            Type("Interfaces : ", word);
        }
        // A line holding only "." ends the list; an empty words vector sends an empty list.
        Type("Interfaces : ", ".");
        ASSERT_TRUE(console->waitFor("(y/n)? "));
        Press(answer);
    }
};

TEST_F(TermdeckPrsMenuTest, MenuHasItsFiveItems)
{
    EXPECT_EQ(MenuScreen(), "Zarn UBO - Protection Switching\n\n\n<1> Configure Prs\n<2> Get Prs Params\n"
                            "<3> Get Prs Status\n\n<4> Force Prs Path\n<5> Reset Prs Path\n\n<Esc> Go To Main Menu\n");
}

TEST_F(TermdeckPrsMenuTest, ConfiguredInterfacesAreListedInNameOrder)
{
    Configure("prs2", "eth3/1", "eth4/1");
    // Configured out of name order, so the status listing must sort them.
    Configure("prs1", "eth1/1", "eth2/1");
    EXPECT_THAT(Args("PrsIf", "Configure"),
                ElementsAre("header=Header_t(Token=<null>), prsName=prs2, primaryIf=eth3/1, secondaryIf=eth4/1",
                            "header=Header_t(Token=<null>), prsName=prs1, primaryIf=eth1/1, secondaryIf=eth2/1"));

    Press("3");
    Names({"prs2", "nope", "prs1"});
    auto const status = Finish();
    EXPECT_THAT(status, HasSubstr("\nDo you want continue (y/n)? prs1 "));
    EXPECT_THAT(status, HasSubstr("\nprs2 "));
    // Status lists prs1 before prs2 even though prs2 was configured and asked for first.
    EXPECT_LT(status.find("prs1 "), status.find("prs2 "));
    // "nope" is sent in the request but produces no row.
    EXPECT_THAT(status, Not(HasSubstr("\nnope ")));

    Press("2");
    Names({"prs1"});
    EXPECT_THAT(Finish(),
                EndsWith("(y/n)? SendCmd GetParam\nprs1   enAutoSwitching 1  agingThreshold 3  clockSource _3ms33"
                         "  enAutoRevertOP 1  canStartOnPrs 0  timeBeforeTestOtherPath 5000\nDone.\n"));
    // GetParam is not checked here; the single GetStatus record shows the names in typed order,
    // "nope" included.
    EXPECT_THAT(Args("PrsIf", "GetStatus"), ElementsAre("header=Header_t(Token=<null>), prsList=[prs2, nope, prs1]"));
}

TEST_F(TermdeckPrsMenuTest, ForceAndResetSendTheirListsAndAnUnknownPathIsTheServersToRefuse)
{
    Configure("prs1", "eth1/1", "eth2/1");
    Press("4");
    Type("Primary Path 1 / Secondary Path 2 ? ", "2");
    Names({"prs1"});
    EXPECT_THAT(Finish(), EndsWith("(y/n)? SendCmd ForcePath\nDone.\n"));

    Press("4");
    Type("Primary Path 1 / Secondary Path 2 ? ", "3");
    Names({"prs1"});
    // "3" is sent as path Unknown, and the refusal comes back from the server rather than from the
    // menu.
    EXPECT_THAT(Finish(), EndsWith("SendCmd ForcePath\npath Unknown is neither Primary nor Secondary\n"
                                   "Errno: InvalidArgument\nDone.\n"));
    EXPECT_THAT(Args("PrsIf", "ForcePath"), ElementsAre("header=Header_t(Token=<null>), prsList=[prs1], path=Secondary",
                                                        "header=Header_t(Token=<null>), prsList=[prs1], path=Unknown"));

    Press("5");
    // A capital "Y" declines, so the reset entry ends without "Done.".
    Names({}, "Y");
    EXPECT_THAT(Back(), Not(HasSubstr("Done.")));
    Press("5");
    Names({});
    // Confirming an empty list still sends Reset, with prsList=[].
    EXPECT_EQ(Finish(), "Get Protection Switching Reset Path\n\nWhich prs Interfaces (type . to stop reading)\n"
                        "Interfaces : .\n\nDo you want continue (y/n)? SendCmd Reset\nDone.\n");
    EXPECT_THAT(Args("PrsIf", "Reset"), ElementsAre("header=Header_t(Token=<null>), prsList=[]"));
}

} // namespace
