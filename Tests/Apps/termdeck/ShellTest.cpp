/*
 * Tests the termdeck shell parts that need no board: parsing --ip and --port over given defaults,
 * the version record and titles, the fixed menu layouts, registration of menu actions, the CMenu
 * built from the registered actions, and how a caught failure is reported. The shell keeps
 * registrations across calls, so the registration test relies on the order of its own calls.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CMenu.h"
#include "SwitchApi_types.h"
#include "Termdeck/CommandLine.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MainMenus.h"
#include "Termdeck/MenuRows.h"
#include "Termdeck/Version.h"

namespace
{

using termdeck::MenuId;

// One parameterised case: the test name, the arguments after the program name, and the ip and port
// expected back.
struct CommandLineCase
{
    char const* name;
    std::vector<char const*> arguments;
    std::string ip;
    uint16_t port;
};

class CommandLineCases : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineCases, GiveTheSettings)
{
    auto arguments = GetParam().arguments;
    // ParseCommandLine takes argv-style input with the program name first, so that name is put in
    // front of each case's arguments.
    arguments.insert(arguments.begin(), "termdeck");
    auto const settings =
        termdeck::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), {"127.0.0.1", 1976});
    EXPECT_EQ(settings.ip, GetParam().ip);
    EXPECT_EQ(settings.port, GetParam().port);
}

// Ports are cut to 16 bits: 70000 gives 70000 - 65536 = 4464, -1 gives 65535, and twenty digits
// also give 65535. Leading blanks and a sign are accepted and parsing stops at the first
// non-digit, so '  +80x1' gives 80, and text with no digits gives 0. An option given last with no
// value keeps its earlier value. An option takes the next argument even when it starts with '--',
// so in StrayArgumentFirst the ip becomes '--port'.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineCases,
    testing::Values(CommandLineCase{"Defaults", {}, "127.0.0.1", 1976},
                    CommandLineCase{"IpAndPort", {"--ip", "10.1.2.3", "--port", "9090"}, "10.1.2.3", 9090},
                    CommandLineCase{"PortWrapsAt16Bits", {"--port", "70000"}, "127.0.0.1", 4464},
                    CommandLineCase{"PortNotANumber", {"--port", "abc"}, "127.0.0.1", 0},
                    CommandLineCase{"PortWithBlanksSignAndTail", {"--port", "  +80x1"}, "127.0.0.1", 80},
                    CommandLineCase{"PortMinusOne", {"--port", "-1"}, "127.0.0.1", 65535},
                    CommandLineCase{"PortOfTwentyDigits", {"--port", "99999999999999999999"}, "127.0.0.1", 65535},
                    CommandLineCase{"LastIpWins", {"--ip", "a", "--ip", "b"}, "b", 1976},
                    CommandLineCase{"PortTakesTheNextOption", {"--port", "--ip", "10.0.0.1"}, "127.0.0.1", 0},
                    CommandLineCase{"IpWithoutValue", {"--ip"}, "127.0.0.1", 1976},
                    CommandLineCase{"PortWithoutValue", {"--port"}, "127.0.0.1", 1976},
                    CommandLineCase{"SecondPortWithoutValue", {"--port", "1", "--port"}, "127.0.0.1", 1},
                    CommandLineCase{"StrayArgumentFirst", {"stray", "--ip", "--port"}, "--port", 1976}),
    [](testing::TestParamInfo<CommandLineCase> const& info) { return std::string(info.param.name); });

TEST(VersionTest, RecordAndTitle)
{
    std::string name;
    std::string date;
    int major = -1;
    int patch = -1;
    // A null pointer marks a field the caller does not want; the minor number is skipped here.
    termdeck::GetVersion(&name, &major, nullptr, &patch, &date);
    EXPECT_EQ(name, "termdeck");
    EXPECT_EQ(major, 1);
    EXPECT_EQ(patch, 0);
    EXPECT_EQ(date, "0x250322");
    EXPECT_EQ(termdeck::MainMenuTitle(), "Zarn UBO - termdeck V1.3.0.250322 - Main Menu");
    EXPECT_EQ(termdeck::GetVersionStr(),
              "termdeck 0x1.0x3.0x0 - (((0x250322)>>16) &0xFF)/(((0x250322)>>8) &0xFF)/(((0x250322)>>0) &0xFF)");
}

std::vector<int> Keys(MenuId menu)
{
    std::vector<int> keys;
    // Rows whose key is 0 have no shortcut and are left out, so the list holds only the selectable
    // keys in layout order.
    for (auto const& row : termdeck::MenuLayout(menu))
    {
        if (row.key != 0)
        {
            keys.push_back(row.key);
        }
    }
    return keys;
}

TEST(MenuLayoutTest, HoldsEveryItemInOrder)
{
    EXPECT_EQ(Keys(MenuId::Main),
              (std::vector<int>{'s', 'd', 'x', 'v', 'e', 'i', 'r', 'n', 'u', 'c', 'p', 'l', 'g', 'D'}));
    EXPECT_EQ(Keys(MenuId::Show), (std::vector<int>{'*', 'u', 'm', 'h', 's', 'c', 'v', 'e', 'i', 'r', 'n', 'l'}));
    EXPECT_EQ(Keys(MenuId::Delete), (std::vector<int>{'i', 'v', 'r', 'n', 'p'}));
}

// Menu lines as CMenu would draw them: "<label> text", separators empty.
std::vector<std::string> Lines(CMenu const& menu)
{
    std::vector<std::string> lines;
    // Each entry pairs a key with an item; the key is not printed, only the item's label and text.
    for (auto const& entry : menu.items)
    {
        auto const& item = entry.second;
        lines.push_back(item.key != 0 ? "<" + item.label + "> " + item.text : item.text);
    }
    return lines;
}

void Nothing() {}

TEST(MenuLayoutTest, ShowsRegisteredItemsOnlyWithOneSeparatorBetweenGroups)
{
    // The shortcut menus are registered by the shell itself.
    EXPECT_TRUE(termdeck::RegisteredAction(MenuId::Main, 's'));
    EXPECT_TRUE(termdeck::RegisteredAction(MenuId::Main, 'd'));
    EXPECT_TRUE(termdeck::RegisterMenuAction(MenuId::Delete, 'v', Nothing));
    EXPECT_TRUE(termdeck::RegisterMenuAction(MenuId::Delete, 'p', Nothing));
    // The second registration of 'p' is refused only because the first one above succeeded. 'z' is
    // refused because the Delete layout has no such key.
    EXPECT_FALSE(termdeck::RegisterMenuAction(MenuId::Delete, 'p', Nothing)) << "registered twice";
    EXPECT_FALSE(termdeck::RegisterMenuAction(MenuId::Delete, 'z', Nothing)) << "not in the layout";
    EXPECT_FALSE(termdeck::RegisterMenuAction(MenuId::Delete, 'i', nullptr)) << "no action";

    CMenu main;
    termdeck::BuildMenu(MenuId::Main, main);
    // Only registered keys are drawn. In Delete, 'i' is missing because its null action was
    // refused. Show has nothing registered, so it keeps only its separators and the Esc row.
    EXPECT_EQ(Lines(main), (std::vector<std::string>{"", "< s > Show Menu", "< d > Delete Menu", "", "< Esc > Quit"}));

    CMenu erase;
    termdeck::BuildMenu(MenuId::Delete, erase);
    EXPECT_EQ(Lines(erase), (std::vector<std::string>{"", "< v > Delete All Vlans", "< p > Delete All PTP configs", "",
                                                      "< Esc > Go To Main Menu"}));
    // The Esc row is stored under key 27, the escape character code.
    EXPECT_EQ(erase.items.back().first, 27);

    CMenu show;
    termdeck::BuildMenu(MenuId::Show, show);
    EXPECT_EQ(Lines(show), (std::vector<std::string>{"", "", "< Esc > Go To Main Menu"}));
}

struct FailureCase
{
    char const* what;
    std::function<void()> raise;
    std::string report;
};

QorSwitchApi::Fault_t Fault(int code, std::string const& text)
{
    QorSwitchApi::Fault_t fault;
    // The cast lets a code with no enumerator, such as 42, be built, so the numeric fallback of
    // the report can be tested.
    fault.__set_ErrCode(static_cast<QorSwitchApi::ErrorCode_t::type>(code));
    fault.__set_What(text);
    return fault;
}

TEST(ReportFailureTest, NamesTheFaultCodeOrPrintsTheText)
{
    FailureCase const cases[] = {
        {"named code", [] { throw Fault(QorSwitchApi::ErrorCode_t::NotFound, "no such port"); },
         "no such port\nErrno: NotFound\n"},
        {"code without a name", [] { throw Fault(42, "odd"); }, "odd\nErrno: 42\n"},
        {"other exception", [] { throw std::runtime_error("ThriftClient is not connected"); },
         "ThriftClient is not connected\n"},
    };
    for (auto const& c : cases)
    {
        std::ostringstream out;
        try
        {
            c.raise();
        }
        catch (std::exception const& failure)
        {
            // A Fault_t is reported as its text, then an Errno line with the code's name, or its
            // number when it has no name. Any other exception prints only its what() text.
            termdeck::ReportFailure(failure, out);
        }
        EXPECT_EQ(out.str(), c.report) << c.what;
    }
}

} // namespace
