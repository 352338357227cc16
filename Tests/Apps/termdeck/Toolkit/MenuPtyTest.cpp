/*
 * Runs the toolkit driver program under a pseudo-terminal and checks the exact screens and replies
 * of its demo menu: duplicate and invalid items, the number, loop and address readers, Ctrl-D at a
 * reader, typed-ahead keys and the sub menu. The DemoMenu fixture starts the driver in "menu" mode
 * and waits for the last line of the first screen. On teardown it sends Esc and waits for the
 * process to end. So each test starts at a freshly drawn main menu and must leave the program at a
 * menu that Esc quits. Two plain tests stand apart: one feeds piped input through a shell to check
 * the exit status at end of input, and one runs the driver's "signal" mode to check the terminal
 * modes after a key read is interrupted.
 */
#include "Support/ChildCommand.h"
#include "PtyProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <termios.h>

using Qor::Tests::PtyProcess;

namespace
{
const std::string Driver = TOOLKIT_DRIVER;
const std::string& Clear = Qor::Tests::ClearScreen;
const auto screen = Qor::Tests::TerminalText;

// The first screen expected from the demo menu, which draws as title, blank line, separator, both
// items on 'a', the "Readers:" text and the rest. The 'b' item (no text) and the 'c' item (no
// handler) that demoMenu tries to add appear nowhere.
const std::string DemoScreen = screen(Clear + "Demo - Main Menu\n\n"
                                              "\n"
                                              "<a> First a\n"
                                              "<a> Second a\n"
                                              "Readers:\n"
                                              "<i> Read int\n"
                                              "<l> Loop read\n"
                                              "<g> Ip config\n"
                                              "<s> Sub menu\n"
                                              "\n"
                                              "<Esc> Quit\n");

struct DemoMenu : ::testing::Test
{
    DemoMenu()
        : console({Driver, "menu"})
    {
        // "<Esc> Quit" is the last line drawn, so once it has arrived the whole screen is out and
        // the tests may send keys without racing the first draw.
        EXPECT_TRUE(console.waitFor("<Esc> Quit\r\n"));
    }
    ~DemoMenu() override
    {
        // Esc is the key of the main menu's addQuit(27, ...), so the driver leaves show() and
        // exits; wait() then collects the process before the next test starts another.
        console.send("\x1b");
        console.wait();
    }
    PtyProcess console;
};
} // namespace

TEST_F(DemoMenu, DrawsTitleItemsAndSkipsInvalidAdditions)
{
    EXPECT_EQ(console.output(), DemoScreen);
}

TEST_F(DemoMenu, FirstItemOfADuplicateKeyWinsAndTheMenuRedraws)
{
    console.send("a");
    ASSERT_TRUE(console.waitFor("<Esc> Quit\r\n"));
    // Only the first handler bound to 'a' runs, then the menu draws again in full, so the output
    // is screen, handler line, screen, and "ran second a" never shows.
    EXPECT_EQ(console.output(), DemoScreen + "ran first a\r\n" + DemoScreen);
}

TEST_F(DemoMenu, KeysWithoutAnItemLeaveTheScreenAlone)
{
    console.send("z");
    // An empty settle() means the key caused no output at all, not even a redraw.
    EXPECT_EQ(console.settle(), "");
    console.send("c");
    // 'c' was added with a null handler, so the key must be as dead as 'z'.
    EXPECT_EQ(console.settle(), "") << "an item without a handler was never added";
}

TEST_F(DemoMenu, BoundedReadStoresZeroForTextAndRefusesOutOfRange)
{
    struct
    {
        const char* typed;
        const char* result;
    } rows[] = {{"x\n", "stored=1 value=0"},
                {"2\n", "stored=0 value=42"},
                {"1 trailing words\n", "stored=1 value=1"},
                {"99999999999\n", "stored=0 value=42"},
                {"-1\n", "stored=0 value=42"}};
    for (const auto& row : rows)
    {
        console.send("i");
        ASSERT_TRUE(console.waitFor("Value: "));
        console.send(row.typed);
        EXPECT_TRUE(console.waitFor(row.result)) << row.typed << console.sinceMark();
        // 'k' answers the gui_readKey that follows the printed result, so the menu draws again
        // before the next row.
        console.send("k");
        ASSERT_TRUE(console.waitFor("<Esc> Quit\r\n"));
    }
}

// gui_loopReadInt is called with the range 0 to 5. 7 is out of range and brings the continue
// question: 'y' asks again, and 'n' gives up with stored=0 and the start value 42 untouched. Then
// 5 is in range and is stored.
TEST_F(DemoMenu, LoopReadAsksAgainOnYesAndGivesUpOnAnyOtherKey)
{
    console.send("l");
    ASSERT_TRUE(console.waitFor("Count (0-5): "));
    console.send("7\n");
    ASSERT_TRUE(console.waitFor("Bad value, continue (y/n)? "));
    console.send("y");
    ASSERT_TRUE(console.waitFor("Count (0-5): "));
    console.send("7\n");
    ASSERT_TRUE(console.waitFor("Bad value, continue (y/n)? "));
    console.send("n");
    EXPECT_TRUE(console.waitFor("stored=0 value=42"));
    console.send("k");
    ASSERT_TRUE(console.waitFor("<Esc> Quit\r\n"));
    console.send("l");
    ASSERT_TRUE(console.waitFor("Count (0-5): "));
    console.send("5\n");
    EXPECT_TRUE(console.waitFor("stored=1 value=5"));
    // This 'k' releases the last gui_readKey, so the fixture's Esc reaches the main menu.
    console.send("k");
}

// Each of the three prompts is repeated after a bad answer: 256 is no valid octet and "gateway" is
// no address. set=1 shows that the gateway field is marked as set once it has been read.
TEST_F(DemoMenu, IpConfigRepeatsEachPromptUntilTheAddressIsValid)
{
    console.send("g");
    ASSERT_TRUE(console.waitFor("Ip address: "));
    console.send("10.0.0.256\n");
    ASSERT_TRUE(console.waitFor("Ip address: "));
    console.send("10.0.0.7\n");
    ASSERT_TRUE(console.waitFor("Mask: "));
    console.send("255.255.255.0\n");
    ASSERT_TRUE(console.waitFor("Gateway: "));
    console.send("gateway\n");
    ASSERT_TRUE(console.waitFor("Gateway: "));
    console.send("10.0.0.1\n");
    EXPECT_TRUE(console.waitFor("read=1 ip=10.0.0.7 mask=255.255.255.0 gateway=10.0.0.1 set=1"));
    console.send("k");
}

TEST_F(DemoMenu, SubMenuQuitRunsItsHandlerAndTheOuterMenuRedraws)
{
    console.send("s");
    ASSERT_TRUE(console.waitFor("<q> Back\r\n"));
    console.send("q");
    ASSERT_TRUE(console.waitFor("leaving sub\r\n"));
    EXPECT_TRUE(console.waitFor("Demo - Main Menu"));
    ASSERT_TRUE(console.waitFor("<Esc> Quit\r\n"));
}

TEST_F(DemoMenu, KeysTypedBeforeTheKeyReadAreDiscarded)
{
    console.send("i");
    ASSERT_TRUE(console.waitFor("Value: "));
    // "1\n" is read by the reader; the "a" typed with it is discarded when the
    // menu's next key read starts.
    console.send("1\na");
    ASSERT_TRUE(console.waitFor("stored=1 value=1"));
    EXPECT_EQ(console.settle(), "\r\n") << "the key read waits: typed-ahead keys do not count";
    console.send("k");
    ASSERT_TRUE(console.waitFor("<Esc> Quit\r\n"));
    // The discarded "a" reached neither the key read nor the main menu afterwards.
    EXPECT_EQ(console.sinceMark().find("ran first a"), std::string::npos);
}

TEST_F(DemoMenu, CtrlDAtAReaderGivesTheItemUpAndTheReadersWorkAfterIt)
{
    const struct
    {
        const char* item;
        const char* answered; // a prompt answered first, or null
        const char* prompt;   // where Ctrl-D is typed
    } rows[] = {{"i", nullptr, "Value: "}, {"l", nullptr, "Count (0-5): "}, {"g", "Ip address: ", "Mask: "}};
    for (const auto& row : rows)
    {
        console.send(row.item);
        if (row.answered != nullptr)
        {
            ASSERT_TRUE(console.waitFor(row.answered));
            console.send("10.0.0.7\n");
        }
        ASSERT_TRUE(console.waitFor(row.prompt));
        console.send("\x04");
        // Ctrl-D leaves the item without printing its result and the main menu draws again.
        ASSERT_TRUE(console.waitFor(DemoScreen)) << row.prompt << console.sinceMark();
    }
    // No "stored=" or "read=" anywhere shows that none of the three handlers got past its reader.
    EXPECT_EQ(console.output().find("stored="), std::string::npos) << "a reader returned";
    EXPECT_EQ(console.output().find("read="), std::string::npos) << "a reader returned";
    // A normal read right after the Ctrl-D cases shows that the readers still take input.
    console.send("i");
    ASSERT_TRUE(console.waitFor("Value: "));
    console.send("1\n");
    EXPECT_TRUE(console.waitFor("stored=1 value=1"));
    console.send("k");
    ASSERT_TRUE(console.waitFor("<Esc> Quit\r\n"));
}

TEST(MenuEndOfInputTest, EndOfInputLeavesEveryMenuAndReader)
{
    // Each input ends somewhere different: at once, at the int prompt, at the continue question
    // after a bad count, at the mask prompt, and inside the sub menu.
    for (const char* input : {"", "i", "l7\n", "g1.2.3.4\n", "s"})
    {
        // Piped input makes stdin a pipe, not a terminal. timeout ends a program still running
        // after 10 seconds with a nonzero status, so a hang shows as a wrong status rather than a
        // stalled test, and echo $? prints that status.
        const std::string command = "printf '" + std::string(input) + "' | timeout 10 " +
                                    QorTest::ChildShellCommand({Driver, "menu"}) + " > /dev/null; echo $?";
        FILE* pipe = ::popen(command.c_str(), "r");
        char status[16] = {};
        ASSERT_NE(std::fgets(status, sizeof status, pipe), nullptr);
        ::pclose(pipe);
        EXPECT_STREQ(status, "0\n") << "input [" << input << "]";
    }
}

TEST(MenuSignalTest, TerminationDuringAKeyReadRestoresTheTerminal)
{
    PtyProcess console({Driver, "signal"});
    // The driver's signal mode prints these flags itself; 15 is the number of SIGTERM, which it
    // sends to its child.
    EXPECT_TRUE(console.waitFor("raw-during=1 signaled=15 canonical-after=1 echo-after=1")) << console.output();
    EXPECT_EQ(console.wait(), 0);
}
