/*
 * System tests of the termdeck console's key handling, run through the TermdeckMenuTest fixture.
 * Ctrl-D at any prompt of a multi-prompt entry must leave that entry without sending, and the
 * entry must still work after it. Escape sequences for arrow and function keys must redraw
 * nothing. Flag values outside the signed 32-bit range must be refused. A console whose input is a
 * pipe must end when the pipe does. Each fixture test starts at the main menu, opens a feature
 * menu with Open, drives entries with Press, Type and Finish, and returns with LeaveMenu.
 */
#include "TermdeckMenus1Console.h"

#include "Support/ChildCommand.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{

using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The single byte 0x04 that a terminal sends for Ctrl-D.
constexpr char CtrlD[] = "\x04";
// Text on the main menu's last line, which marks that the whole menu has been drawn.
constexpr char MainMark[] = "< Esc > Quit";

class TermdeckInputTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    // Back in the main menu from a feature menu.
    void LeaveMenu()
    {
        // Waiting for the mark and then settling keeps the next key from arriving while the main
        // menu is still being drawn.
        Press(Esc);
        ASSERT_TRUE(console->waitFor(MainMark));
        console->settle();
    }

    // Keys that no item has: nothing is redrawn and the console stays.
    void ExpectIgnored(std::string const& keys)
    {
        // Settling first drains any earlier output, so the mark sits after it and only output
        // caused by these keys is counted.
        console->settle();
        console->setMark();
        console->send(keys);
        // settle() returns what appeared while the console went quiet, so an empty result means
        // the keys caused no redraw. The failure message leaves out the leading Esc byte so the
        // sequence reads plainly.
        EXPECT_EQ(console->settle(), "") << "keys " << keys.substr(1);
    }
};

TEST_F(TermdeckInputTest, CtrlDAtAPromptSendsNothingAndTheEntryWorksAgainAfterIt)
{
    using Prompts = std::vector<std::pair<std::string, std::string>>;
    struct
    {
        char const* menu;
        char const* title;
        char const* item;
        Prompts prompts;
        char const* service;
        char const* method;
    } const rows[] = {
        {"l",
         "Zarn UBO - LLDP",
         "s",
         {{"Enter System Name ", "zarn1"},
          {"Enter System Desc ", "studio"},
          {"Enter Mgmt Ip ", "10.0.0.9"},
          {"Enter Chassis Id ", "ch-7"}},
         "LLDP",
         "SetConfig"},
        {"n",
         "Zarn UBO - Natting Management",
         "c",
         {{"Dst Ip Addr: ", "10.0.0.1"},
          {"Dst Port: ", "80"},
          {"New Dst Ip Addr: ", "192.168.100.1"},
          {"Next Hop IfName: ", "eth17/1"}},
         "Natting",
         "AddFlow"},
        {"g", "Zarn UBO - General Purpose", "b", {{"Set UserFlags: ", "7"}}, "GeneralPurpose", "SetUserFlags"},
    };
    for (auto const& row : rows)
    {
        // Open is given the title, so each row's entries start in its own menu. LeaveMenu at the
        // end of the row returns to the main menu for the next row.
        Open(row.menu, row.title);
        // Ctrl-D at each prompt in turn, the earlier ones answered.
        for (size_t given = 0; given < row.prompts.size(); ++given)
        {
            Press(row.item);
            // The prompts before the one under test are answered. For LLDP's four prompts this
            // gives four aborted entries, with given running from 0 to 3.
            for (size_t index = 0; index < given; ++index)
            {
                Type(row.prompts[index].first, row.prompts[index].second);
            }
            ASSERT_TRUE(console->waitFor(row.prompts[given].first)) << Text(console->output());
            console->send(CtrlD);
            EXPECT_THAT(Back(), Not(HasSubstr("Done."))) << row.prompts[given].first;
            // No call is recorded after any aborted entry, whichever prompt the Ctrl-D came at.
            EXPECT_THAT(Args(row.service, row.method), IsEmpty()) << row.prompts[given].first;
        }
        // After all the aborts, one full run of the same entry must go through and record exactly
        // one call.
        Press(row.item);
        for (auto const& prompt : row.prompts)
        {
            Type(prompt.first, prompt.second);
        }
        Finish();
        EXPECT_EQ(Args(row.service, row.method).size(), 1u) << row.service;
        LeaveMenu();
    }
    // Only the full General Purpose entry sent SetUserFlags, so exactly one call is recorded,
    // carrying the 7 typed in the last row.
    EXPECT_THAT(Args("GeneralPurpose", "SetUserFlags"), ElementsAre("header=Header_t(Token=<null>), Flags=7"));
}

TEST_F(TermdeckInputTest, ArrowAndFunctionKeysAreIgnoredInMenus)
{
    // Up, F1, F5, Down with a modifier.
    for (char const* keys : {"\x1b[A", "\x1bOP", "\x1b[15~", "\x1b[1;5B"})
    {
        ExpectIgnored(keys);
    }
    // The same check inside a feature menu, where Esc on its own means go back.
    Open("g", "Zarn UBO - General Purpose");
    for (char const* keys : {"\x1b[B", "\x1bOQ"})
    {
        ExpectIgnored(keys);
    }
    Press("a");
    // The item still works after the ignored sequences.
    EXPECT_EQ(Finish(), "UserFlags: 0\n\nDone.");
    LeaveMenu();
}

TEST_F(TermdeckInputTest, NumbersBeyondThirtyTwoBitsAreRefusedAndNothingIsSent)
{
    Open("g", "Zarn UBO - General Purpose");
    // 4294967296 is one above the largest unsigned 32-bit value, -2147483649 is one below the
    // smallest signed one, and the 20-digit value does not fit in 64 bits either.
    for (char const* typed : {"4294967296", "-2147483649", "99999999999999999999"})
    {
        Press("b");
        Type("Set UserFlags: ", typed);
        // Finish is given "Bad value" to wait for, because a refused value never prints "Done.".
        EXPECT_EQ(Finish("Bad value"),
                  "Set UserFlags: " + std::string(typed) + "\n\nBad value, out of range (-2147483648-2147483647)\n");
    }
    EXPECT_THAT(Args("GeneralPurpose", "SetUserFlags"), IsEmpty());
    // The lowest value in range, -2147483648, is taken and sent as it was typed.
    Press("b");
    Type("Set UserFlags: ", "-2147483648");
    EXPECT_EQ(Finish(), "Set UserFlags: -2147483648\n\nDone.");
    EXPECT_THAT(Args("GeneralPurpose", "SetUserFlags"),
                ElementsAre("header=Header_t(Token=<null>), Flags=-2147483648"));
    LeaveMenu();
}

// The console with its input from a pipe: the pipe's end ends it.
int RunOnPipe(SwitchBackendStandIn const& standIn, std::string const& input)
{
    // printf expands the escapes in input, so "gb7\\n" reaches the console as g, b, 7 and a
    // newline. The console's output is discarded, and echo prints the pipeline's exit status,
    // which is timeout's: the console's own status, or a nonzero one if the 20 seconds ran out.
    std::string const command = "printf '" + input + "' | timeout 20 " +
                                QorTest::ChildShellCommand({TERMDECK_PROGRAM, "--ip", standIn.Address(), "--port",
                                                            std::to_string(standIn.Port())}) +
                                " > /dev/null; echo $?";
    FILE* pipe = ::popen(command.c_str(), "r");
    char status[16] = {};
    // Only the first output line is read. It holds the status followed by a newline, which atoi
    // ignores.
    bool const read = pipe != nullptr && std::fgets(status, sizeof status, pipe) != nullptr;
    if (pipe != nullptr)
    {
        ::pclose(pipe);
    }
    // -1 stands for a popen failure or no status line, which no real exit status can equal.
    return read ? std::atoi(status) : -1;
}

TEST(TermdeckPipeInputTest, TheEndOfAPipeStillEndsTheConsole)
{
    SwitchBackendStandIn standIn;
    // An empty pipe ends at once, at the main menu.
    EXPECT_EQ(RunOnPipe(standIn, ""), 0);
    EXPECT_EQ(RunOnPipe(standIn, "gb7\\n"), 0);
    EXPECT_EQ(standIn.Control().Calls("GeneralPurpose", "SetUserFlags").size(), 1u);
    // The pipe ends while the LLDP menu is open, and the console must still exit with 0.
    EXPECT_EQ(RunOnPipe(standIn, "l"), 0);
}

} // namespace
