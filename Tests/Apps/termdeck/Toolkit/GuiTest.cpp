/*
 * Tests the console toolkit's printers, readers and text escaping by swapping std::cin and
 * std::cout for string streams. It then checks the parameter singleton and the timer and clock
 * helpers. Most cases are tables in which each row drives one call and pins its exact output or
 * stored value, so the rules for ranges, sub-ports, bad input and end of input can be read from
 * the rows.
 */
#include "Gui.h"
#include "Param.h"
#include "QorHwLGPL/Timers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Runs a reader or printer on scripted standard input; returns what it printed.
std::string run(const std::function<void()>& action, const std::string& input = "")
{
    // The original buffers are restored after the action, and std::cin is cleared because reading
    // to the end of the scripted input leaves eof or fail bits that would break every later read.
    std::istringstream in(input);
    std::ostringstream out;
    std::streambuf* const oldIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    action();
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    std::cin.clear();
    return out.str();
}
} // namespace

TEST(GuiPrintTest, RangePrintersFollowTheSubPortRules)
{
    // The last index is printed even when the step jumps over it (23, 25, then 26). An empty
    // range, a zero or negative step, or an end of 31 prints nothing. A step of INT_MAX prints
    // only the first index.
    struct
    {
        bool subPorts;
        int begin, end, step;
        const char* printed;
    } rows[] = {
        {false, 23, 26, 2, "eth23/1  eth25/1  eth26/1  "},
        {true, 24, 26, 2, "eth24/1  eth26/1  eth26/3  "},
        {true, 29, 30, 1, "eth29/1  eth29/2  eth29/3  eth29/4  eth30/1  eth30/2  eth30/3  eth30/4  "},
        {false, 1, 3, 1, "eth1/1  eth2/1  eth3/1  "},
        {false, 1, 31, 1, ""},
        {true, 5, 4, 1, ""},
        {false, 1, 3, 0, ""},
        {true, 1, 3, -1, ""},
        {false, 20, 30, 2147483647, "eth20/1  "},
        {true, 10, 30, 2147483647, "eth10/1  "},
    };
    for (const auto& row : rows)
    {
        const std::string printed = run(
            [&]
            {
                if (row.subPorts)
                    gui_printRange("eth", row.begin, row.end, row.step);
                else
                    gui_printRangeNSP("eth", row.begin, row.end, row.step);
            });
        EXPECT_EQ(printed, row.printed) << row.begin << ".." << row.end << " step " << row.step;
    }
    EXPECT_EQ(run([] { gui_printIfList({"eth1/1", "eth2/1"}); }), "eth1/1 eth2/1 ");
    EXPECT_EQ(run([] { gui_clear(); }), "\x1b[2J\x1b[1;1H");
    // The argument is in network byte order, so htonl(0x0A000102) prints as 10.0.1.2.
    EXPECT_EQ(run([] { gui_printIpV4(htonl(0x0A000102)); }), "10.0.1.2");
}

TEST(GuiPrintTest, PeerTextsShowTheirControlCharactersAndKeepPrintableUtf8)
{
    // Control bytes become \xHH so text from the board cannot act as terminal commands when
    // printed. With the second argument true only the newline is kept; tab and carriage return are
    // still escaped. Valid printable UTF-8 passes unchanged, while encoded control characters and
    // invalid or cut-short sequences are escaped byte by byte.
    struct
    {
        std::string text;
        const char* shown;
        const char* withLines;
    } rows[] = {
        {"eth1/1 up", "eth1/1 up", "eth1/1 up"},
        {"\x1b]0;pwned\x07\x1b[2J", "\\x1b]0;pwned\\x07\\x1b[2J", "\\x1b]0;pwned\\x07\\x1b[2J"},
        {"a\tb\rc\n", "a\\x09b\\x0dc\\x0a", "a\\x09b\\x0dc\n"},
        {std::string("a\0b\x7f", 4), "a\\x00b\\x7f", "a\\x00b\\x7f"},
        {"25\xc2\xb0"
         "C \xe2\x82\xac \xf0\x9f\x98\x80",
         "25\xc2\xb0"
         "C \xe2\x82\xac \xf0\x9f\x98\x80",
         "25\xc2\xb0"
         "C \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc2\x9b"
         "31m\xc2\x85\xc2\xa0",
         "\\xc2\\x9b31m\\xc2\\x85\xc2\xa0", "\\xc2\\x9b31m\\xc2\\x85\xc2\xa0"},
        {"\x9b"
         "31m\xff",
         "\\x9b31m\\xff", "\\x9b31m\\xff"},
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80", "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80",
         "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80"},
        {"cut \xe2\x82", "cut \\xe2\\x82", "cut \\xe2\\x82"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(gui_visible(row.text), row.shown) << row.shown;
        EXPECT_EQ(gui_visible(row.text, true), row.withLines) << row.withLines;
    }
}

TEST(GuiReadTest, RangeReplacesTheListAndRefusesWhatCannotBeAPort)
{
    // Once all four values are read the call succeeds and replaces the list, even with an empty
    // range such as a zero step or a negative begin. A number too big for int, or input that ends
    // early, is refused and 'old' is kept. Values may be on one line or on separate lines.
    struct
    {
        const char* typed;
        bool read;
        std::vector<std::string> names;
    } rows[] = {
        {"eth 1 3 1\n", true, {"eth1/1", "eth2/1", "eth3/1"}},
        {"eth\n1\n3\n1\n", true, {"eth1/1", "eth2/1", "eth3/1"}},
        {"eth 1 3 0\n", true, {}},
        {"eth -3 2 1\n", true, {}},
        {"eth 1 3 -1\n", true, {}},
        {"eth 1 99999999999 1\n", false, {"old"}},
        {"eth 1 3", false, {"old"}},
    };
    for (const auto& row : rows)
    {
        std::vector<std::string> names = {"old"};
        bool read = false;
        const std::string printed = run([&] { read = gui_range(names); }, row.typed);
        EXPECT_EQ(read, row.read) << row.typed;
        EXPECT_EQ(names, row.names) << row.typed;
        if (row.read)
        {
            EXPECT_EQ(printed, "Interface prefix: Range begin: Range end: Range step: ");
        }
    }
}

TEST(GuiReadTest, ReadersDiscardTheRestOfTheLineAndGiveUpAtEndOfInput)
{
    std::string word = "before";
    int first = 0;
    int second = 0;
    run(
        [&]
        {
            // gui_readStr takes the first word and drops ' world'. The first gui_readInt takes 12
            // and drops 13, so the second one reads 'abc', which gives 0.
            gui_readStr(word);
            first = gui_readInt();
            second = gui_readInt();
        },
        "  hello world\n12 13\nabc\n");
    EXPECT_EQ(word, "hello");
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 0) << "not a number reads as 0";

    int value = 7;
    bool stored = true;
    // With empty input the bounded readers return false and leave their target unchanged.
    run([&] { stored = gui_readInt(value, 0, 1); }, "");
    EXPECT_FALSE(stored);
    EXPECT_EQ(value, 7);
    run([&] { stored = gui_loopReadInt(value, 0, 5, "n"); }, "");
    EXPECT_FALSE(stored);
    run([&] { stored = gui_readStr(word); }, "");
    EXPECT_FALSE(stored);
    EXPECT_EQ(word, "hello");

    std::string address = "unchanged";
    uint32_t raw = 1;
    // The octet 999 is out of range, so the read fails and the string keeps its value. The
    // uint32_t overload stores the address in network byte order.
    run([&] { stored = gui_readIpV4(address); }, "1.2.3.999\n");
    EXPECT_FALSE(stored);
    EXPECT_EQ(address, "unchanged");
    run([&] { stored = gui_readIpV4(raw); }, "10.0.1.2 rest\n");
    EXPECT_TRUE(stored);
    EXPECT_EQ(raw, htonl(0x0A000102));
    EXPECT_EQ(gui_readInt(), 0);
}

TEST(ParamTest, OneInstanceWithTheDefaults)
{
    EXPECT_EQ(&Param::Instance(), &Param::Instance());
    EXPECT_EQ(Param::Instance().ip, "127.0.0.1");
    EXPECT_EQ(Param::Instance().port, 1976);
}

TEST(TimersTest, StopwatchCountsEqualityAsElapsedAndTheFreeTestsDoNot)
{
    QorHwLGPL::CTimers timer(CLOCK_MONOTONIC);
    EXPECT_EQ(timer.start.tv_sec, 0);
    timer.Start();
    // On the stopwatch, reaching the limit counts as elapsed. Right after Start, 0 ns has elapsed,
    // and with now at start + 10 a limit of 10 is reached but 11 is not. The free IsTimeElapsed
    // needs strictly later time: start against start is false, start + 1 is true.
    EXPECT_TRUE(timer.IsTimeElapsed(0));
    const long start = QorHwLGPL::timespec_to_ns(&timer.start);
    EXPECT_TRUE(timer.IsTimeElapsed(10, start + 10));
    EXPECT_FALSE(timer.IsTimeElapsed(11, start + 10));
    EXPECT_FALSE(QorHwLGPL::IsTimeElapsed(start, start, 0));
    EXPECT_TRUE(QorHwLGPL::IsTimeElapsed(start, start + 1, 0));

    // Each GetDeltaTimeElapsed measures from the previous mark and moves last forward, so the two
    // deltas add up to last minus start. WaitSync takes nanoseconds, so the second delta is at
    // least 2 ms.
    const long first = timer.GetDeltaTimeElapsed();
    QorHwLGPL::WaitSync(2000000);
    const long secondDelta = timer.GetDeltaTimeElapsed();
    const long total = QorHwLGPL::timespec_to_ns(&timer.last) - start;
    EXPECT_EQ(first + secondDelta, total);
    EXPECT_GE(secondDelta, 2000000);
    timer.Stop();
    EXPECT_GE(timer.GetTimeElapsed(), total);
    timer.WaitSync(1000000);
    EXPECT_GE(timer.GetCurrTimeElapsed(), 1000000);
}

TEST(TimersTest, SystemTimeSplitsAsUtcAndMissingClockDeviceFails)
{
    int year = 0;
    // Null out-parameters are skipped. The year bound only checks that the system clock is
    // plausible.
    ASSERT_EQ(QorHwLGPL::GetSystemTimeInUTC(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &year), 0);
    EXPECT_GE(year, 2024);
    int second = -1, minute = -1, hour = -1, day = -1, month = -1;
    long nanoseconds = -1;
    ASSERT_EQ(QorHwLGPL::GetSystemTimeInUTC(&nanoseconds, &second, &minute, &hour, &day, &month, &year), 0);
    EXPECT_TRUE(month >= 1 && month <= 12);
    EXPECT_TRUE(day >= 1 && day <= 31);
    EXPECT_TRUE(nanoseconds >= 0 && nanoseconds < 1000000000);

    // With the RTC pointed at a missing device, both set and get return -1.
    QorHwLGPL::SetRtcDevice("/nonexistent/rtc");
    EXPECT_EQ(QorHwLGPL::SetrtcTimeInUTC(0, 0, 0, 1, 1, 2024), -1);
    EXPECT_EQ(QorHwLGPL::GetrtcTimeInUTC(&second, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}
