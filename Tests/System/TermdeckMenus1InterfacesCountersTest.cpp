/*
 * Tests the interfaces menu's live screens, which redraw counters or rates with a spinner until a
 * key is hit and then ask whether to quit. Because a redraw may still be arriving, the tests read
 * WholeScreen, which is the last complete screen. Unspun replaces the changing spinner character,
 * and Stop sends the stopping key. ConfigureLag builds a link-aggregation group through the menu.
 * ConfigureLagAside changes one on a separate Thrift connection while the console stays on a live
 * screen, which shows that the screen follows the backend's member list. Connections gathers the
 * distinct connection ids journalled for a method, to check which screens reuse one connection
 * across refreshes and which open one per refresh.
 */
#include "TermdeckMenus1Console.h"

#include <set>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr char Rule[] = "----------------------------------------------------------------------------\n";
// The spinner character sits between the "Show ..." heading and this text.
constexpr char RateHeading[] = "  (hit a key to stop)\n        RXSpeed (bit/s)  TXSpeed (bit/s)\n";

class TermdeckInterfaceCountersTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        Open("i", "Zarn UBO - Interfaces");
    }

    // A link-aggregation group made from the menu.
    void ConfigureLag(std::string const& name, std::vector<std::string> const& members)
    {
        // "o" is the LAG entry. Members are typed one per prompt, and "." ends the list, so an
        // empty members vector makes a LAG with no members.
        Press("o");
        Type("lag Interface Name: ", name);
        for (auto const& member : members)
        {
            Type("Interfaces : ", member);
        }
        Type("Interfaces : ", ".");
        Finish();
    }

    // The same on a connection of the test's own, while the console holds
    // its screen: LagIf.Configure written field by field.
    void ConfigureLagAside(std::string const& name, std::vector<std::string> const& members)
    {
        using namespace apache::thrift;
        // The message name puts the service before a colon, the form the Thrift multiplexed
        // protocol uses to reach one service on a shared port.
        auto socket = std::make_shared<transport::TSocket>(standIn.Address(), standIn.Port());
        auto buffered = std::make_shared<transport::TBufferedTransport>(socket);
        protocol::TBinaryProtocol wire(buffered);
        buffered->open();
        wire.writeMessageBegin("LagIf:Configure", protocol::T_CALL, 0);
        wire.writeStructBegin("args");
        wire.writeFieldBegin("header", protocol::T_STRUCT, 1);
        // The header struct is written with no fields at all.
        wire.writeStructBegin("Header_t");
        wire.writeFieldStop();
        wire.writeStructEnd();
        wire.writeFieldEnd();
        // Field ids 1 to 3 and their types must match the ids the server's argument struct
        // declares; otherwise the field is not read as lagName or EthList.
        wire.writeFieldBegin("lagName", protocol::T_STRING, 2);
        wire.writeString(name);
        wire.writeFieldEnd();
        wire.writeFieldBegin("EthList", protocol::T_LIST, 3);
        wire.writeListBegin(protocol::T_STRING, static_cast<uint32_t>(members.size()));
        for (auto const& member : members)
        {
            wire.writeString(member);
        }
        wire.writeListEnd();
        wire.writeFieldEnd();
        wire.writeFieldStop();
        wire.writeStructEnd();
        wire.writeMessageEnd();
        // Nothing reaches the socket before flush, because the transport is buffered.
        buffered->flush();
        std::string method;
        protocol::TMessageType type;
        int32_t sequence = 0;
        wire.readMessageBegin(method, type, sequence);
        ASSERT_EQ(type, protocol::T_REPLY);
        wire.skip(protocol::T_STRUCT);
        wire.readMessageEnd();
        buffered->close();
    }

    // The last screen drawn whole: between the last two screen clears.
    std::string WholeScreen() const
    {
        auto const& all = console->output();
        auto const last = all.rfind(Clear);
        // The text after the last clear may be a redraw still arriving, so the previous clear
        // bounds a complete screen.
        auto const before = all.rfind(Clear, last - 1);
        auto const start = before + sizeof Clear - 1;
        return Text(all.substr(start, last - start));
    }

    // A live screen from its heading's spinner on.
    static std::string Unspun(std::string const& screen, std::string const& heading)
    {
        // On a mismatch, the returned text holds the heading and the screen, so a failing
        // EXPECT_EQ shows both.
        if (screen.compare(0, heading.size(), heading) != 0 || screen.size() <= heading.size())
        {
            return "no heading " + heading + " in: " + screen;
        }
        // The spinner is the single character after the heading. For example, "Show Stats |
        // (hit..." becomes "Show Stats *  (hit...".
        return heading + "*" + screen.substr(heading.size() + 1);
    }

    // Stops a live screen (the key is not the answer) and waits for the
    // question.
    void Stop(std::string const& question)
    {
        // "x" is not a valid answer to the question, but any key stops the live screen.
        console->send("x");
        ASSERT_TRUE(console->waitFor(question)) << Text(console->sinceMark());
    }

    // The end of a live screen stopped by key, then the rest: the terminal
    // echoes the key, unless it comes in the moment kbhit turns echo off.
    static testing::Matcher<std::string> EndsStopped(std::string const& screen, char key, std::string const& rest)
    {
        return testing::AnyOf(EndsWith(screen + key + rest), EndsWith(screen + rest));
    }

    std::set<std::int64_t> Connections(std::string const& method) const
    {
        // A set keeps each connection once, however many calls it carried.
        std::set<std::int64_t> ids;
        for (auto const& call : standIn.Control().Calls("Interfaces", method))
        {
            ids.insert(call.connectionId);
        }
        return ids;
    }
};

// The counters of eth1/1 as the stand-in counts them.
constexpr char Eth1Counters[] = "Good Bytes Received........................... 1250000000\n"
                                "Bad Bytes Received............................ 64\n"
                                "Frame Not Transmitted......................... 0\n"
                                "Good Broadcast Packets........................ 1200\n"
                                "Good Multicast Packets........................ 950000\n"
                                "Received Packets of 64 Bytes.................. 3000\n"
                                "Received Packets of 65 to 127 Bytes........... 12000\n"
                                "Received Packets of 128 to 255 Bytes.......... 8000\n"
                                "Received Packets of 256 to 511 Bytes.......... 6000\n"
                                "Received Packets of 512 to 1023 Bytes......... 40000\n"
                                "Received Packets of 1024 to MaxBytes.......... 880000\n"
                                "Good bytes Sent............................... 980000000\n"
                                "Packets Drop Due Collision.................... 0\n"
                                "Good Multicast Packets Sent................... 720000\n"
                                "Good Broadcast Packets Sent................... 300\n"
                                "Good Flow Control Frame Sent.................. 0\n"
                                "Good Flow Control Frame Received.............. 0\n"
                                "Internal Drop Packets BW...................... 0\n"
                                "Packets Size Less 64 Bytes Received........... 0\n"
                                "Fragmented Packets Received................... 0\n"
                                "Oversized Packets Received.................... 0\n"
                                "Jabber Packets Received....................... 0\n"
                                "Received Error From Mac....................... 0\n"
                                "Crc Error Events.............................. 1\n"
                                "Mac Collision................................. 0\n"
                                "Late Mac Collision............................ 0\n"
                                "Good Unicast Frame Received................... 25000\n"
                                "Good Unicast Frame Sent....................... 21000\n"
                                "Valid Frame Sent Half Dup With Collision...... 0\n"
                                "Valid Frame Sent Half Dup With Out Collision.. 0\n";

TEST_F(TermdeckInterfaceCountersTest, CountersOfOneRecordRedrawUntilAKeyAndThenY)
{
    Press("4");
    Type("Get Counter for Interface: ", "eth1/1");
    // These are five spinner frames in order, so at least five redraws must happen before the
    // screen is checked.
    for (char const* spinner : {"-", "\\", "|", "/", "-"})
    {
        ASSERT_TRUE(console->waitFor(std::string("Show eth1/1 ") + spinner + "  (hit a key to stop)"));
    }
    ASSERT_TRUE(console->waitFor("Valid Frame Sent Half Dup With Out Collision.. 0"));
    EXPECT_EQ(Unspun(WholeScreen(), "Show eth1/1 "),
              std::string("Show eth1/1 *  (hit a key to stop)\n") + Rule + Eth1Counters);

    // "n" with one record only resumes; the first "y" only stops.
    Stop("\nQuit (y)?");
    Press("n");
    ASSERT_TRUE(console->waitFor("(hit a key to stop)"));
    // This "y" is sent while the screen is live, so it only stops it; the following Press answers
    // the question.
    console->send("y");
    ASSERT_TRUE(console->waitFor("Quit (y)?"));
    Press("y");
    EXPECT_THAT(Finish(), EndsStopped(Eth1Counters, 'y', "\nQuit (y)?\nDone.\n"));

    // Four or more refreshes all ask for eth1/1 only, and on a single connection.
    auto const calls = standIn.Control().Calls("Interfaces", "GetCnt");
    EXPECT_GE(calls.size(), 4u);
    EXPECT_THAT(calls, Each(Field(&Qor::StandIns::SwitchBackend::CallRecord::arguments,
                                  "header=Header_t(Token=<null>), IfList=[eth1/1]")));
    EXPECT_THAT(Connections("GetCnt"), SizeIs(1));

    Press("4");
    Type("Get Counter for Interface: ", "eth99/1");
    // An unknown name ends the entry after the not-found line, with no live screen.
    EXPECT_EQ(Finish(), "Show Counters\n\nGet Counter for Interface: eth99/1\nSendCmd GetAllInfo\n"
                        "IfName eth99/1 not found\n\nDone.\n");
}

TEST_F(TermdeckInterfaceCountersTest, NextWalksTheRecordsAndAShrinkingListIsFollowed)
{
    // The counters of a LAG are shown one member at a time, starting with eth1/1.
    ConfigureLag("lag1", {"eth1/1", "eth2/1", "eth3/1"});
    Press("4");
    Type("Get Counter for Interface: ", "lag1");
    ASSERT_TRUE(console->waitFor("Show eth1/1 "));
    // Each "n" shows the next record once the old one was drawn again.
    std::string shown = "eth1/1";
    // After eth3/1, "n" wraps back to eth1/1.
    for (std::string const next : {"eth2/1", "eth3/1", "eth1/1", "eth2/1", "eth3/1"})
    {
        Stop("\nQuit (y) / Next Eth (n)? ");
        Press("n");
        // The output length before the wait marks where to look. A redraw of the current record
        // must appear there before the next record shows.
        auto const before = console->output().size();
        ASSERT_TRUE(console->waitFor("Show " + next + " ")) << next;
        auto const between = console->output().substr(before);
        EXPECT_NE(between.substr(0, between.find("Show " + next + " ")).find("Show " + shown + " "), std::string::npos)
            << next;
        shown = next;
    }
    // Down to one record while the third is shown: back to the first.
    ConfigureLagAside("lag1", {"eth5/1"});
    ASSERT_TRUE(console->waitFor("Show eth5/1 "));
    Stop("\nQuit (y)?");
    Press("n");
    ASSERT_TRUE(console->waitFor("Show eth5/1 "));
    // No record left: the screen ends.
    ConfigureLagAside("lag1", {});
    auto const screen = Finish();
    EXPECT_THAT(screen, StartsWith("Show eth5/1 "));
    EXPECT_THAT(screen, EndsWith("IfName lag1 has no counters\n\nDone.\n"));
}

TEST_F(TermdeckInterfaceCountersTest, AllStatsListOnceAndFetchOnAConnectionEach)
{
    // lag0 has no members. It is sent in the GetStats list but gets no rate row.
    ConfigureLag("lag0", {});
    standIn.Control().ClearJournal();
    Press("5");
    ASSERT_TRUE(console->waitFor("Show Stats -"));
    ASSERT_TRUE(console->waitFor("Show Stats \\"));
    ASSERT_TRUE(console->waitFor("Show Stats |"));
    auto const screen = Unspun(WholeScreen(), "Show Stats ");
    EXPECT_THAT(screen, StartsWith(std::string("Show Stats *") + RateHeading + Rule +
                                   "eth1/1  201000000  151000000\neth10/1  0  0\neth11/1  211000000  161000000\n"));
    EXPECT_THAT(screen, EndsWith("eth8/1  0  0\neth9/1  209000000  159000000\n"));
    EXPECT_THAT(screen, Not(HasSubstr("lag0")));

    Stop("\nQuit (y)");
    Press("n");
    ASSERT_TRUE(console->waitFor("(hit a key to stop)"));
    Stop("\nQuit (y)");
    Press("y");
    EXPECT_THAT(Finish(), EndsStopped("eth9/1  209000000  159000000\n", 'x', "\nQuit (y)\nDone.\n"));

    // The list is fetched once, on the same connection as the first GetStats. Every GetStats after
    // that uses its own connection, because the distinct ids equal the calls.
    auto const lists = standIn.Control().Calls("Interfaces", "GetIfList");
    ASSERT_THAT(lists, SizeIs(1));
    auto const stats = standIn.Control().Calls("Interfaces", "GetStats");
    ASSERT_GE(stats.size(), 3u);
    EXPECT_EQ(stats.front().connectionId, lists.front().connectionId);
    EXPECT_THAT(stats.front().arguments, AllOf(HasSubstr("IfList=[eth1/1, eth2/1, "), EndsWith("eth48/1, lag0]")));
    EXPECT_THAT(Connections("GetStats"), SizeIs(stats.size()));
}

TEST_F(TermdeckInterfaceCountersTest, StatsOfARangeAndOfOneInterface)
{
    Press("6");
    Type("Interface prefix: ", "eth");
    Type("Range begin: ", "1");
    Type("Range end: ", "3");
    Type("Range step: ", "1");
    // The range begins at 1, ends at 3 and steps by 1, so three rows are shown, eth2/1 among them
    // with zero rates.
    ASSERT_TRUE(console->waitFor("Show Stats \\"));
    EXPECT_EQ(Unspun(WholeScreen(), "Show Stats "),
              std::string("Show Stats *") + RateHeading + Rule +
                  "eth1/1  201000000  151000000\neth2/1  0  0\neth3/1  203000000  153000000\n");
    Stop("\nQuit (y)");
    Press("y");
    EXPECT_THAT(Finish(), EndsStopped("eth3/1  203000000  153000000\n", 'x', "\nQuit (y)\nDone.\n"));
    // The range screen opens a connection per refresh, so two refreshes give at least two ids.
    EXPECT_GE(Connections("GetStats").size(), 2u);
    standIn.Control().ClearJournal();

    Press("7");
    Type("Get Stat for Interface: ", "eth3/1");
    ASSERT_TRUE(console->waitFor("Show Stat \\"));
    EXPECT_EQ(Unspun(WholeScreen(), "Show Stat "),
              std::string("Show Stat *") + RateHeading + Rule + "eth3/1  203000000  153000000\n");
    Stop("\nQuit (y)");
    Press("y");
    EXPECT_THAT(Finish(), EndsStopped("eth3/1  203000000  153000000\n", 'x', "\nQuit (y)\nDone.\n"));
    EXPECT_GE(standIn.Control().Calls("Interfaces", "GetStats").size(), 2u);
    // The single-interface screen keeps one connection for all its refreshes.
    EXPECT_THAT(Connections("GetStats"), SizeIs(1));

    Press("7");
    Type("Get Stat for Interface: ", "eth99/1");
    EXPECT_EQ(Finish(), "Show Stat\n\nGet Stat for Interface: eth99/1\nSendCmd GetStat\n"
                        "IfName eth99/1 not found\n\nDone.\n");
}

TEST_F(TermdeckInterfaceCountersTest, AFailedRefreshEndsTheScreenAndClosesTheConnection)
{
    Press("5");
    ASSERT_TRUE(console->waitFor("Show Stats \\"));
    // The fault is set while the screen is live, so the next refresh fails and ends the screen
    // with the fault's message and errno.
    standIn.Control().SetFault("Interfaces", "GetStats", FaultSpec::Fault(6, "stats gone").Only(1));
    auto const screen = Finish();
    EXPECT_THAT(screen, StartsWith("Show Stats "));
    EXPECT_THAT(screen, EndsWith("\nstats gone\nErrno: NotFound\n\nDone.\n"));

    // "q" runs an entry calling GetMainMacAddr. Its connection id differs from the failed one, so
    // the failed connection was not reused.
    Press("q");
    Finish();
    auto const failed = standIn.Control().Calls("Interfaces", "GetStats").back();
    auto const next = standIn.Control().Calls("Interfaces", "GetMainMacAddr");
    ASSERT_THAT(next, SizeIs(1));
    EXPECT_NE(next.front().connectionId, failed.connectionId);
}

} // namespace
