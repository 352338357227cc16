/*
 * System tests that run the termdeck console, or its entry probe, in a pseudo-terminal through
 * PtyProcess, type keys, and check the screen text and what a SwitchBackendStandIn recorded. They
 * cover main-menu navigation, start-up with malformed options, and the entry pattern:
 * confirmation, declining, fault reporting, a late reply, and an unreachable switch. Each key is
 * sent only after waitFor has seen the expected text and settle has let the console go quiet. Text
 * strips the carriage returns the terminal adds, so expected strings use bare newlines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "PtyProcess.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"

namespace
{

using namespace std::chrono_literals;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using Qor::Tests::PtyProcess;
using testing::HasSubstr;
using testing::Not;

constexpr char Esc[] = "\x1b";
// The main menu's full title line, used to detect each return to the main menu.
constexpr char MainTitle[] = "Zarn UBO - termdeck V1.3.0.250322 - Main Menu";

// What the terminal showed, without the carriage returns it adds.
std::string Text(std::string screen)
{
    // remove shifts the kept bytes forward and erase trims the left-over tail, so "a\r\nb" becomes
    // "a\nb".
    screen.erase(std::remove(screen.begin(), screen.end(), '\r'), screen.end());
    return screen;
}

TEST(TermdeckTest, MainMenuOpensTheShortcutMenusAndQuitsOnEsc)
{
    PtyProcess console({TERMDECK_PROGRAM, "--ip", "127.0.4.11", "--port", "9"});
    ASSERT_TRUE(console.waitFor(MainTitle));
    ASSERT_TRUE(console.waitFor("< Esc > Quit"));
    auto const main = Text(console.output());
    EXPECT_THAT(main, HasSubstr("< s > Show Menu\n< d > Delete Menu\n< x > Ktx Commands\n"));

    console.settle();
    console.settle();
    console.send("z");
    // settle returns what appeared while the console went quiet. An unknown key must not bring
    // back the main menu's title.
    EXPECT_THAT(console.settle(), Not(HasSubstr("Main Menu"))) << "an unknown key redraws nothing";

    console.settle();
    console.send("s");
    ASSERT_TRUE(console.waitFor("Zarn UBO - Show Menu"));
    ASSERT_TRUE(console.waitFor("< Esc > Go To Main Menu"));
    console.settle();
    console.send(Esc);
    ASSERT_TRUE(console.waitFor(MainTitle));

    console.settle();
    console.send("d");
    ASSERT_TRUE(console.waitFor("Zarn UBO - Delete Menu"));
    ASSERT_TRUE(console.waitFor("< Esc > Go To Main Menu"));
    console.settle();
    console.send(Esc);
    ASSERT_TRUE(console.waitFor(MainTitle));

    console.settle();
    console.send("x");
    ASSERT_TRUE(console.waitFor("KTX cmd - Main Menu"));
    console.settle();
    console.send(Esc);
    ASSERT_TRUE(console.waitFor(MainTitle));
    console.settle();

    console.settle();
    console.send(Esc);
    // Esc at the main menu ends the program, and it must end with status 0.
    EXPECT_EQ(console.wait(), 0);
}

TEST(TermdeckTest, BadOptionValuesStillStartTheConsole)
{
    // "--port" takes "--ip" as its value, "stray" is a word no option expects, and the last "--ip"
    // has no value. The console must still show its main menu and quit normally.
    PtyProcess console({TERMDECK_PROGRAM, "--port", "--ip", "127.0.4.12", "stray", "--ip"});
    ASSERT_TRUE(console.waitFor(MainTitle));
    console.settle();
    console.settle();
    console.send(Esc);
    EXPECT_EQ(console.wait(), 0);
}

// The entry pattern, run by a probe console against the stand-in.
class TermdeckEntryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        probe = std::make_unique<PtyProcess>(
            std::vector<std::string>{TERMDECK_ENTRY_PROBE, standIn.Address(), std::to_string(standIn.Port()), "700"});
        ASSERT_TRUE(probe->waitFor("< Esc > Quit"));
        probe->settle();
    }
    void TearDown() override
    {
        probe->settle();
        probe->send(Esc);
        EXPECT_EQ(probe->wait(), 0);
    }

    // Runs an entry through its closing line and key wait, back to the menu.
    // A key read flushes what was typed before it, so each key goes only
    // once the console is quiet and waiting.
    std::string Entry(char const* item, bool confirm = false)
    {
        // The output offset before the key lets the returned screen hold only this entry's text.
        auto const start = probe->output().size();
        probe->send(item);
        if (confirm)
        {
            EXPECT_TRUE(probe->waitFor("(y/n)? "));
            probe->settle();
            probe->send("y");
        }
        EXPECT_TRUE(probe->waitFor("Done."));
        probe->settle();
        auto const screen = Text(probe->output().substr(start));
        // The space answers the key wait that follows "Done.", and the probe then redraws its
        // menu.
        probe->send(" ");
        EXPECT_TRUE(probe->waitFor("< Esc > Quit"));
        probe->settle();
        return screen;
    }

    SwitchBackendStandIn standIn;
    std::unique_ptr<PtyProcess> probe;
};

TEST_F(TermdeckEntryTest, ConfirmedEntrySendsItsCallAndCloses)
{
    // One confirmed entry sends exactly one Run call.
    EXPECT_THAT(Entry("r", true), HasSubstr("Run Dummy\n\nRun it (y/n)? SendCmd Run\n\nDone.\n"));
    EXPECT_EQ(standIn.Control().Calls("DummyService", "Run").size(), 1u);
}

TEST_F(TermdeckEntryTest, DeclinedConfirmationSendsNothingAndWaitsForNoKey)
{
    // Only a lowercase "y" confirms, as Entry sends it. "n", an uppercase "Y" and Enter all
    // decline.
    for (char const* answer : {"n", "Y", "\r"})
    {
        probe->send("r");
        ASSERT_TRUE(probe->waitFor("Run it (y/n)? "));
        probe->settle();
        probe->send(answer);
        // Straight back to the menu: no closing line, no key wait.
        ASSERT_TRUE(probe->waitFor("< Esc > Quit")) << answer;
        probe->settle();
    }
    EXPECT_THAT(Text(probe->output()), Not(HasSubstr("Done.")));
    EXPECT_TRUE(standIn.Control().Journal().empty());
}

TEST_F(TermdeckEntryTest, FaultPrintsItsCodeNameAndTheConnectionIsClosed)
{
    // Only(1) limits each fault to one call. Code 6 is printed by name as NotFound, while code 77
    // has no name and is printed as a number.
    standIn.Control().SetFault("DummyService", "Run", FaultSpec::Fault(6, "no dummy here").Only(1));
    EXPECT_THAT(Entry("r", true), HasSubstr("SendCmd Run\nno dummy here\nErrno: NotFound\n\nDone.\n"));
    standIn.Control().SetFault("DummyService", "Run", FaultSpec::Fault(77, "odd code").Only(1));
    EXPECT_THAT(Entry("r", true), HasSubstr("odd code\nErrno: 77\n"));
    // The third entry has no fault set and gets its normal answer.
    EXPECT_THAT(Entry("g"), HasSubstr("SendCmd GetDesc\nVlans: "));

    auto const journal = standIn.Control().Journal();
    ASSERT_EQ(journal.size(), 3u);
    // Each consecutive pair of calls arrived on different connections, so no entry reuses the
    // connection of the one before it.
    EXPECT_NE(journal[0].connectionId, journal[1].connectionId);
    EXPECT_NE(journal[1].connectionId, journal[2].connectionId);
}

TEST_F(TermdeckEntryTest, LateReplyIsNeverTakenForTheNextEntrysAnswer)
{
    standIn.Control().SetFault("Vlan", "GetDesc", FaultSpec::Delay(1500).Only(1));
    auto const late = Entry("g");
    EXPECT_THAT(late, HasSubstr("SendCmd GetDesc\n"));
    EXPECT_THAT(late, Not(HasSubstr("Vlans: ")));
    EXPECT_THAT(late, HasSubstr("timed out")) << late;
    // The next entry, sent while the late reply may still be on its way.
    EXPECT_THAT(Entry("r", true), HasSubstr("SendCmd Run\n\nDone.\n"));
    // GetDesc answers normally again once its one delayed call has been used.
    EXPECT_THAT(Entry("g"), HasSubstr("Vlans: "));
}

TEST(TermdeckUnreachableTest, EveryEntryReportsTheConnectionFailureAndTriesAgain)
{
    // Nothing listens at this address and port, so every connection attempt is refused.
    PtyProcess probe({TERMDECK_ENTRY_PROBE, "127.0.4.13", "9", "700"});
    ASSERT_TRUE(probe.waitFor("< Esc > Quit"));
    probe.settle();
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // The mark limits sinceMark to this attempt's output, so the second attempt must print the
        // failure on its own.
        probe.setMark();
        probe.send("g");
        probe.settle();
        ASSERT_THAT(Text(probe.sinceMark()), HasSubstr("Done."));
        EXPECT_THAT(Text(probe.sinceMark()), HasSubstr("Get Vlans\n\nsocket open() error: Connection refused\nDone.\n"))
            << "attempt " << attempt;
        probe.send(" ");
        ASSERT_TRUE(probe.waitFor("< Esc > Quit"));
        probe.settle();
        // The failed connection stops the entry before any command is written.
        EXPECT_THAT(Text(probe.output()), Not(HasSubstr("SendCmd GetDesc"))) << "nothing is sent";
    }
    probe.settle();
    probe.send(Esc);
    EXPECT_EQ(probe.wait(), 0);
}

} // namespace
