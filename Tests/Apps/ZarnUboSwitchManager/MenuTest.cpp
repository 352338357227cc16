/*
 * Runs Menu::Run on scripted standard input and checks what it prints by counting prompts and menu
 * lines in the captured output. RunMenu points std::cout at a string buffer and builds the menu
 * with a usage callback that counts its calls and may run a test action. It puts std::cout back
 * both on return and on exception.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitchManager/AppVersion.h"
#include "Qor/ZarnUboSwitchManager/Menu.h"

using Qor::ZarnUboSwitchManager::AppVersion;
using Qor::ZarnUboSwitchManager::Menu;

namespace
{

// Counts non-overlapping matches, because the search resumes after each one; "aa" occurs once in
// "aaa".
std::size_t Count(std::string const& text, std::string const& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Runs the menu on the given input and returns what it wrote to standard output.
struct MenuRun
{
    std::string output;
    int usagePrinted = 0;
};

MenuRun RunMenu(std::string const& input, std::function<void()> usage = nullptr)
{
    // The registry reports a missing logger configuration on first use; not menu output.
    Qor::Logging::Loader::Loggers::GetInstance();
    MenuRun run;
    std::istringstream in(input);
    std::ostringstream captured;
    auto* const previous = std::cout.rdbuf(captured.rdbuf());
    try
    {
        Menu menu(
            std::shared_ptr<AppVersion>(AppVersion::CreateAppVersion()),
            [&]
            {
                ++run.usagePrinted;
                if (usage)
                    usage();
            },
            in);
        menu.Run();
    }
    catch (...)
    {
        // std::cout is restored before rethrowing, so a failing run does not leave later output
        // going into a destroyed buffer.
        std::cout.rdbuf(previous);
        throw;
    }
    std::cout.rdbuf(previous);
    run.output = captured.str();
    return run;
}

constexpr char const MainPrompt[] = "<X/x> To eXit From Application, <Space> To Display Menu: \n";
constexpr char const SwitchPrompt[] = "<X/x> To eXit From This Menu, <Space> To Display Menu: \n";
constexpr char const VersionLine[] = "project name: ZarnUBOSwitchManager version: 2.2.24 ";

} // namespace

TEST(MenuTest, XLeavesAtOnce)
{
    auto const run = RunMenu("x\n");
    // x at the main menu ends the run after the menu and its prompt have been printed once.
    EXPECT_EQ(run.output, "\n<S/s> Switch Menu\n<H/h> Print Usage\n<V/v> Print Version\n\n" + std::string(MainPrompt));
}

TEST(MenuTest, SwitchMenuReturnsToTheMainMenu)
{
    // s opens the switch menu, the space shows it again, X goes back to the main prompt and x ends
    // the run, giving two prompts of each kind.
    auto const run = RunMenu("s\n \nX\nx\n");
    EXPECT_EQ(Count(run.output, SwitchPrompt), 2u);
    EXPECT_EQ(Count(run.output, MainPrompt), 2u);
}

TEST(MenuTest, OneKeyPerLine)
{
    // "vhx": only the v acts; then a bare line end eats the next line ("v").
    auto const run = RunMenu("vhx\n\nv\nh\nq\n \nx\n");
    EXPECT_EQ(Count(run.output, VersionLine), 1u);
    EXPECT_EQ(run.usagePrinted, 1);
    EXPECT_EQ(Count(run.output, "<S/s> Switch Menu"), 2u); // at start and after the space
}

TEST(MenuTest, EndOfInputLeavesFromEitherMenu)
{
    // With no input the main prompt appears once. From the switch menu, end of input returns to
    // the main menu, which prompts again and then ends.
    EXPECT_EQ(Count(RunMenu("").output, MainPrompt), 1u);
    auto const run = RunMenu("s\n");
    EXPECT_EQ(Count(run.output, SwitchPrompt), 1u);
    EXPECT_EQ(Count(run.output, MainPrompt), 2u);
}

TEST(MenuTest, RuntimeErrorIsShownAndTheMenuGoesOn)
{
    // A runtime_error from the usage action is printed and the menu reads the next line, so both h
    // lines run it. Any other exception type leaves both the menu and RunMenu.
    auto const run = RunMenu("h\nh\nx\n", [] { throw std::runtime_error("usage broke"); });
    EXPECT_EQ(run.usagePrinted, 2);
    EXPECT_EQ(Count(run.output, "usage broke\n"), 2u);
    EXPECT_THROW(RunMenu("h\nx\n", [] { throw std::logic_error("other"); }), std::logic_error);
}
