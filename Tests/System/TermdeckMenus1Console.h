#pragma once

// The console on a pseudo-terminal against a stand-in backend of its own,
// for the feature-menu tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "PtyProcess.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"

namespace Qor::Tests
{

class TermdeckMenuTest : public testing::Test
{
protected:
    static constexpr char Esc[] = "\x1b";
    static constexpr char Clear[] = "\x1b[2J\x1b[1;1H";

    void SetUp() override
    {
        console = std::make_unique<PtyProcess>(std::vector<std::string>{TERMDECK_PROGRAM, "--ip", standIn.Address(),
                                                                        "--port", std::to_string(standIn.Port())});
        ASSERT_TRUE(console->waitFor("< Esc > Quit"));
        console->settle();
    }

    void TearDown() override
    {
        console->send(Esc);
        console->settle();
        console->send(Esc);
        EXPECT_EQ(console->wait(), 0);
    }

    // Opens a feature menu from the main menu.
    void Open(std::string const& key, std::string const& title)
    {
        console->send(key);
        ASSERT_TRUE(console->waitFor(title));
        ASSERT_TRUE(console->waitFor(menuMark));
        console->settle();
    }

    // The menu screen as drawn last.
    std::string MenuScreen() { return LastScreen(); }

    // A key read without echo: sent once the program waits for it.
    void Press(std::string const& key)
    {
        console->settle(std::chrono::milliseconds(150));
        console->send(key);
    }

    // Waits for a prompt, then types a line.
    void Type(std::string const& prompt, std::string const& line)
    {
        ASSERT_TRUE(console->waitFor(prompt)) << Text(console->output());
        console->send(line + "\n");
    }

    // Waits for the closing line and takes the entry's screen; then the
    // key that goes back to the menu.
    std::string Finish(std::string const& done = "Done.")
    {
        EXPECT_TRUE(console->waitFor(done)) << Text(console->output());
        console->settle();
        auto const screen = LastScreen();
        Press(" ");
        EXPECT_TRUE(console->waitFor(menuMark));
        console->settle();
        return screen;
    }

    // Back in the menu without a key wait (declined or given up).
    std::string Back()
    {
        EXPECT_TRUE(console->waitFor(menuMark)) << Text(console->output());
        console->settle();
        auto const& all = console->output();
        auto const menu = all.rfind(Clear);
        auto const entry = all.rfind(Clear, menu == 0 ? 0 : menu - 1);
        auto const start = entry + sizeof Clear - 1;
        return Text(all.substr(start, menu - start));
    }

    // The argument texts of the journalled calls of service.method.
    std::vector<std::string> Args(std::string const& service, std::string const& method) const
    {
        std::vector<std::string> args;
        for (auto const& call : standIn.Control().Calls(service, method))
        {
            args.push_back(call.arguments);
        }
        return args;
    }

    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (auto const& call : standIn.Control().Journal())
        {
            methods.push_back(call.service + "." + call.method);
        }
        return methods;
    }

    static std::string Text(std::string screen)
    {
        screen.erase(std::remove(screen.begin(), screen.end(), '\r'), screen.end());
        return screen;
    }

    // What came after the last screen clear.
    std::string LastScreen() const
    {
        auto const& all = console->output();
        auto const clear = all.rfind(Clear);
        return Text(clear == std::string::npos ? all : all.substr(clear + sizeof Clear - 1));
    }

    // The last line of the menu an entry returns to.
    std::string menuMark = "Go To Main Menu";
    Qor::StandIns::SwitchBackend::SwitchBackendStandIn standIn;
    std::unique_ptr<PtyProcess> console;
};

} // namespace Qor::Tests
