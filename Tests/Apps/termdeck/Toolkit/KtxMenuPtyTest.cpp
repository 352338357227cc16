#include "Support/ChildCommand.h"
#include "PtyProcess.h"

#include "Qor/StandIns/ServiceBoard/Control/ServiceBoardStandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

using Qor::StandIns::ServiceBoard::ServiceBoardStandIn;
using Qor::Tests::PtyProcess;

namespace
{
const std::string& Clear = Qor::Tests::ClearScreen;
const auto screen = Qor::Tests::TerminalText;

// The first screen the console draws; later screens are compared on the output that follows its
// length.
const std::string MainScreen = screen(Clear + "KTX cmd - Main Menu\n\n"
                                              "\n"
                                              "<v> Get version\n"
                                              "<m> Get Modules versions\n"
                                              "<t> Get Tar\n"
                                              "\n"
                                              "<c> Get counters\n"
                                              "<f> Fan Speed and Temperature\n"
                                              "<u> Voltages\n"
                                              "\n"
                                              "<d> Set DateTime\n"
                                              "<e> Enable Task\n"
                                              "<r> Reboot\n"
                                              "\n"
                                              "<Esc> Go To Main Menu\n");

// Members are built in declaration order, so the board is listening and the archive folder exists
// before the console process starts.
struct KtxMenu : ::testing::Test
{
    explicit KtxMenu(const char* address)
        : board(address),
          folder(makeFolder()),
          console({TOOLKIT_DRIVER, "ktx", address, folder})
    {
    }
    ~KtxMenu() override { std::system(("rm -rf '" + folder + "'").c_str()); }
    // Static so it can run in the member initialiser list before the object is complete. mkdtemp
    // needs a writable buffer and creates the folder.
    static std::string makeFolder()
    {
        char name[] = "/tmp/ktx-menu-XXXXXX";
        return ::mkdtemp(name);
    }
    ServiceBoardStandIn board;
    std::string folder;
    PtyProcess console;
};

// TEST_F needs a fixture with a default constructor, so each subclass fixes its own board address.
struct KtxMenuScreens : KtxMenu
{
    KtxMenuScreens()
        : KtxMenu("127.0.3.161")
    {
    }
};

struct KtxMenuSubMenus : KtxMenu
{
    KtxMenuSubMenus()
        : KtxMenu("127.0.3.162")
    {
    }
};
} // namespace

TEST_F(KtxMenuScreens, MainMenuVersionAndEnableTaskScreens)
{
    // Waits for the menu's last line so the whole first screen is in the output before it is
    // compared.
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));
    EXPECT_EQ(console.output(), MainScreen);

    console.send("v");
    ASSERT_TRUE(console.waitFor("KTX board 4.2.7 (stand-in)\r\n"));
    EXPECT_EQ(console.output().substr(MainScreen.size()),
              screen(Clear + "Send cmd GetVersion\nKTX board 4.2.7 (stand-in)\n"));
    // 'x' leaves the result screen and returns to the main menu.
    console.send("x");
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));

    console.send("e");
    ASSERT_TRUE(console.waitFor("Enter Enable mask (in hexa): "));
    console.send("ff\n");
    ASSERT_TRUE(console.waitFor("Done.\r\n"));
    EXPECT_EQ(board.journal().back().bytes, std::string("\x00\x17\x00\x00\x00\x00\x00\xff", 8));
    console.send("x");
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));

    // Esc on the main menu quits, and the process must exit with status 0.
    console.send("\x1b");
    EXPECT_TRUE(console.waitFor("closed"));
    EXPECT_EQ(console.wait(), 0);
}

TEST_F(KtxMenuSubMenus, FanRegulationRedrawsAtOnceAndDateTimeMenuReturns)
{
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));
    console.send("f");
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));
    EXPECT_NE(
        console.output().find(screen("KTX cmd - FanTemp Menu\n\n\n<s> Set Fan to a specific value\n"
                                     "<n> Set fan regulation to normal mode\n<l> Set fan regulation to Quiet mode\n"
                                     "\n<r> Run update temp and fan continuously\n\n<Esc> Go To Main Menu\n")),
        std::string::npos);
    console.send("n");
    ASSERT_TRUE(console.waitFor("Set fan to normal speedThis set the regulation of fan in normal mode"
                                "Sending fan speed successfully done !"));
    ASSERT_TRUE(console.waitFor("KTX cmd - FanTemp Menu")) << "redrawn without waiting for a key";
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));

    // 'r' keeps updating temperatures and fans until a key is pressed and the quit prompt is
    // answered with 'y'.
    console.send("r");
    ASSERT_TRUE(console.waitFor("TEMP : Sensor QSFP               :  36.250\r\n"));
    EXPECT_NE(console.output().find("Fan 1-2    : 128\r\n"), std::string::npos);
    console.send("k");
    ASSERT_TRUE(console.waitFor("Quit (y)"));
    console.send("y");
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));
    console.send("\x1b");
    ASSERT_TRUE(console.waitFor("KTX cmd - Main Menu"));
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));

    console.send("d");
    ASSERT_TRUE(console.waitFor("<m> Set date time value\r\n"));
    console.send("m");
    ASSERT_TRUE(console.waitFor("Enter DateTime like dd/mm/yyyy-hh:mm:ss\r\n\r\n"));
    console.send("05/03/2024-14:02:09\n");
    ASSERT_TRUE(console.waitFor("Generated Cmd string: 2024- 3- 5 14: 2: 9\r\nSending values...\r\n"
                                "Waiting response...\r\nDone\r\n"));
    console.send("x");
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));
    console.send("\x1b");
    ASSERT_TRUE(console.waitFor("<Esc> Go To Main Menu\r\n"));
    // The first Esc left the date menu; this one leaves the main menu and ends the program.
    console.send("\x1b");
    EXPECT_EQ(console.wait(), 0);
}

TEST(KtxMenuEndOfInputTest, EndOfInputLeavesTheBoardMenus)
{
    ServiceBoardStandIn board("127.0.3.163");
    for (const char* input : {"", "v", "e", "f", "fr", "d", "dm", "u"})
    {
        // Each input stops partway through a menu. timeout bounds a program that would hang, and
        // echo $? prints the exit status, so only a normal exit at end of input prints 0. The
        // folder does not exist because none of these inputs pulls an archive.
        const std::string command = "printf '" + std::string(input) + "' | timeout 20 " +
                                    QorTest::ChildShellCommand({TOOLKIT_DRIVER, "ktx", "127.0.3.163", "/nonexistent"}) +
                                    " > /dev/null; echo $?";
        FILE* pipe = ::popen(command.c_str(), "r");
        char status[16] = {};
        ASSERT_NE(std::fgets(status, sizeof status, pipe), nullptr);
        ::pclose(pipe);
        EXPECT_STREQ(status, "0\n") << "input [" << input << "]";
    }
}
