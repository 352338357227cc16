#include "Support/SnmpMaster.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace
{

using QorSystemTest::SnmpSetup;
using namespace std::chrono_literals;

const std::string& Mib = QorSystemTest::PrivateMib;
using QorSystemTest::ParseWalk;

// The monitoring daemon in sample-data mode as the sub-agent of a private master.
class SnmpMonitoringDaemonTest : public ::testing::Test
{
protected:
    SnmpMonitoringDaemonTest()
        : setup(QorSystemTest::LoopbackAddressFor({"ServesTheWholeMibFromSampleData", "APRSRowReadInOneGetIsConsistent",
                                                   "SigtermEndsTheDaemonWithItsClosingLines",
                                                   "NetSnmpLinesFollowEverySplitOfTheOutput"},
                                                  221),
                16161)
    {
        setup.StartMaster();
        setup.StartSubAgentProgram({QOR_MONITORING_DAEMON, "monitoring_processor_mode:Fake", "collect_metrics_period:1",
                                    "data_setup_folder:" + setup.Folder()});
    }
    // The objects answer before the first collection, with empty values; the
    // sample data (the system name first among them) comes with that
    // collection, which a loaded machine may delay by many seconds.
    bool WaitForFirstCollection()
    {
        for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(200ms))
        {
            const auto values = ParseWalk(setup.Tool("snmpget", "-c public " + setup.Target() + " " + Mib + ".4.3.0"));
            if (values.count(".4.3.0") && values.at(".4.3.0") != "STRING: \"\"")
            {
                return true;
            }
        }
        return false;
    }
    SnmpSetup setup;
};

TEST_F(SnmpMonitoringDaemonTest, ServesTheWholeMibFromSampleData)
{
    ASSERT_TRUE(setup.WaitUntilServed(20s));
    ASSERT_TRUE(WaitForFirstCollection());
    const auto values = ParseWalk(setup.Tool("snmpbulkwalk", "-c public " + setup.Target() + " " + Mib));
    EXPECT_EQ(values.size(), 28u + 48 * 41 + 24 * 77 + 5 * 5 + 60 * 11 + 3 * 6 * 37);
    EXPECT_EQ(values.at(".4.4.0"), "IpAddress: 169.254.0.5");
    EXPECT_EQ(values.at(".4.3.0"), "STRING: \"qorzarn\"");
    // Every neighbour row with a name carries its real management address.
    int neighbours = 0;
    for (int row = 0; row < 60; ++row)
    {
        if (values.at(".5.2.1.2." + std::to_string(row)) != "STRING: \"\"")
        {
            ++neighbours;
            EXPECT_EQ(values.at(".5.2.1.7." + std::to_string(row)).rfind("IpAddress: ", 0), 0u);
        }
    }
    EXPECT_GT(neighbours, 0);
}

TEST_F(SnmpMonitoringDaemonTest, APRSRowReadInOneGetIsConsistent)
{
    ASSERT_TRUE(setup.WaitUntilServed(20s));
    ASSERT_TRUE(WaitForFirstCollection());
    // The sample data draws the number of PRS interfaces at each collection,
    // none in about 15 % of them: past 30 rounds, they go on until a row was
    // checked (up to 60 s, some sixty collections).
    int checked = 0;
    const auto end = std::chrono::steady_clock::now() + 60s;
    for (int round = 0; round < 30 || (checked == 0 && std::chrono::steady_clock::now() < end); ++round)
    {
        for (int row = 0; row < 2; ++row)
        {
            std::string oids;
            for (int column = 1; column <= 77; ++column)
            {
                oids += " " + Mib + ".2.2.1." + std::to_string(column) + "." + std::to_string(row);
            }
            const auto values = ParseWalk(setup.Tool("snmpget", "-c public " + setup.Target() + oids));
            ASSERT_EQ(values.size(), 77u);
            auto column = [&](int c) { return values.at(".2.2.1." + std::to_string(c) + "." + std::to_string(row)); };
            if (column(2) == "STRING: \"\"")
            {
                continue; // no PRS interface in this slot at this collection
            }
            auto idle = [&](int first)
            {
                for (int c = first; c < first + 30; ++c)
                {
                    if (column(c) != "STRING: \"0\"")
                    {
                        return false;
                    }
                }
                return true;
            };
            EXPECT_NE(idle(10), idle(46)) << "row " << row;
            for (int c = 7; c <= 9; ++c)
            {
                EXPECT_EQ(column(c), column(c + 36)) << "row " << row << " column " << c;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(SnmpMonitoringDaemonTest, SigtermEndsTheDaemonWithItsClosingLines)
{
    ASSERT_TRUE(setup.WaitUntilServed(20s));
    EXPECT_TRUE(setup.StopSubAgent(2500ms));
    const std::string errors = setup.SubAgentErrors();
    EXPECT_NE(errors.find("zarnubo-snmpd is up and running.\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("zarnubo-snmpd is shutdowning.\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("MonitoringProcessor Closed"), std::string::npos) << errors;
}

struct FileState
{
    ino_t inode = 0;
    long size = -1; // -1: no such file
};

FileState StateOf(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
    {
        return {};
    }
    return {status.st_ino, static_cast<long>(status.st_size)};
}

std::string Content(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// With "redirect_output:" net-snmp logs into the redirect file. The line that
// takes a file past the size splits it at once, so no file ever holds more
// than the size and that one line, and a moved-aside file never grows. The
// split period is an hour: only the split after a line keeps the files small.
TEST_F(SnmpMonitoringDaemonTest, NetSnmpLinesFollowEverySplitOfTheOutput)
{
    const std::string output = setup.Folder() + "/monitoring.log";
    const std::string backup = output + ".bak";
    constexpr long limit = 3000;
    // The sample data's lines are short and of fixed forms: one fits in this.
    constexpr long oneLine = 512;
    setup.StartSubAgentProgram({QOR_MONITORING_DAEMON, "monitoring_processor_mode:Fake", "collect_metrics_period:1",
                                "data_setup_folder:" + setup.Folder(), "redirect_output:" + output,
                                "redirect_output_split_period:3600",
                                "redirect_output_file_size:" + std::to_string(limit)});
    ASSERT_TRUE(setup.WaitUntilServed(20s));

    // Watched while the walks run: the moves to the backup (the splits), any
    // write to a moved-aside file, and the largest size either file reached.
    const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(events, 0);
    ASSERT_GE(inotify_add_watch(events, setup.Folder().c_str(), IN_MODIFY | IN_MOVED_TO), 0);
    std::atomic<int> splits{0};
    int grown = 0;
    bool overflow = false;
    long largest = 0;
    std::atomic<bool> walking{true};
    std::thread sampler(
        [&]
        {
            for (bool last = false; !last; std::this_thread::sleep_for(2ms))
            {
                last = !walking;
                alignas(inotify_event) char buffer[4096];
                for (ssize_t length; (length = read(events, buffer, sizeof buffer)) > 0;)
                {
                    for (const char* at = buffer; at < buffer + length;)
                    {
                        const auto* event = reinterpret_cast<const inotify_event*>(at);
                        overflow |= (event->mask & IN_Q_OVERFLOW) != 0;
                        if (event->len > 0 && std::string(event->name) == "monitoring.log.bak")
                        {
                            splits += (event->mask & IN_MOVED_TO) != 0;
                            grown += (event->mask & IN_MODIFY) != 0;
                        }
                        at += sizeof(inotify_event) + event->len;
                    }
                }
                largest = std::max({largest, StateOf(output).size, StateOf(backup).size});
            }
        });
    // Each walk after a collection logs the refresh lines of the rows that
    // changed; a few splits' worth, however slow the collections are.
    const std::string table = Mib + ".1.2.1.2";
    for (int walk = 0; walk < 20 && splits < 4; ++walk)
    {
        setup.Tool("snmpwalk", "-c public " + setup.Target() + " " + table);
        std::this_thread::sleep_for(1500ms); // past the next collection
    }
    walking = false;
    sampler.join();
    close(events);

    EXPECT_FALSE(overflow);
    EXPECT_GE(splits, 2) << "the new file takes net-snmp's lines, so it is split again";
    EXPECT_EQ(grown, 0) << "a moved-aside file was written to";
    EXPECT_LE(largest, limit + oneLine) << "a file grew past the size by more than one line";
    // The latest backup was begun by a split (banner block first) and took net-snmp's lines.
    const std::string moved = Content(backup);
    EXPECT_EQ(moved.rfind(std::string(96, '-') + "\n", 0), 0u) << moved.substr(0, 300);
    EXPECT_NE(moved.find("has changed on row"), std::string::npos) << moved.substr(0, 300);
    EXPECT_TRUE(setup.StopSubAgent(15s));
}

} // namespace
