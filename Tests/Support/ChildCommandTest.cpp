/*
 * Checks that the emulator's words are split and put before the arguments, and that a quoted shell
 * line hands every word back to the program unchanged; $QOR_TEST_EMULATOR is set through a guard
 * that restores it.
 */
#include "Support/ChildCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{

using QorTest::ChildCommand;
using QorTest::CommandOutput;
using QorTest::ChildShellCommand;
using Words = std::vector<std::string>;

// Sets $QOR_TEST_EMULATOR for one test (unset for nullopt), and puts the
// caller's value back afterwards.
class Emulator
{
public:
    // The caller's value is recorded first, so the destructor can tell a variable that was set,
    // even to an empty string, from one that was unset.
    explicit Emulator(std::optional<std::string> const& value)
    {
        if (char const* before = std::getenv(Name))
            m_before = before;
        if (value)
            ::setenv(Name, value->c_str(), 1);
        else
            ::unsetenv(Name);
    }
    ~Emulator()
    {
        if (m_before)
            ::setenv(Name, m_before->c_str(), 1);
        else
            ::unsetenv(Name);
    }

private:
    static constexpr char const* Name = "QOR_TEST_EMULATOR";
    std::optional<std::string> m_before;
};

TEST(ChildCommandTest, TheEmulatorsWordsComeBeforeTheProgram)
{
    Words const line{"/build/prog", "a b", ""};
    struct Case
    {
        std::optional<std::string> emulator;
        Words expected;
    };
    // An unset, empty or blank value gives the line as it is, and extra spaces around the
    // emulator's words are dropped.
    for (Case const& c : {Case{std::nullopt, line}, Case{"", line}, Case{" \t ", line},
                          Case{"  /usr/bin/qemu-aarch64-static  -L /sysroot ",
                               {"/usr/bin/qemu-aarch64-static", "-L", "/sysroot", "/build/prog", "a b", ""}}})
    {
        SCOPED_TRACE(c.emulator.value_or("(unset)"));
        Emulator emulator(c.emulator);
        EXPECT_EQ(ChildCommand(line), c.expected);
    }
}

TEST(ChildCommandTest, TheShellLineGivesEachWordBackAsItIs)
{
    // printf as the "emulator" prints every word after it on a line of its own.
    Emulator emulator(std::string("printf %s\\n"));
    // The words carry a space, a quote, substitutions, backslashes and a glob; any of them
    // reaching the shell unquoted would change the printed lines.
    EXPECT_EQ(CommandOutput(ChildShellCommand({"a b", "it's", "$(id) `id` \"x\" \\", "*"})),
              "a b\nit's\n$(id) `id` \"x\" \\\n*\n");
}

} // namespace
