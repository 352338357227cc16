/*
 * Runs the monitoring daemon as the sub-agent of a private master and points it at the monitoring
 * port of a manager that has a backend behind it. It then checks, with the net-snmp command-line
 * tools, that the counter and the interface names the manager reports are published.
 */
#include "Support/ManagerWithBackend.h"
#include "Support/SnmpMaster.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using namespace std::chrono_literals;

const std::string& Mib = QorSystemTest::PrivateMib;

// The monitoring daemon collecting from the real manager in front of the
// stand-in backend, read through a private master.
TEST(SnmpManagerDaemonTest, PublishesWhatTheManagerReports)
{
    QorSystemTest::ManagerWithBackend switchSide;
    QorSystemTest::SnmpSetup setup("127.0.2.241", 16161);
    setup.StartMaster();
    setup.StartSubAgentProgram({QOR_MONITORING_DAEMON, "remote_ip_address:127.0.0.1",
                                "remote_port_number:" + std::to_string(switchSide.manager.MonitoringPort()),
                                "collect_metrics_period:1", "data_setup_folder:" + setup.Folder()});
    ASSERT_TRUE(setup.WaitUntilServed(20s));
    std::string count;
    // Polls up to 50 times, 200 ms apart. A reply with no Counter32 at all, or one still at zero,
    // means the first collection has not landed yet.
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        count = setup.Tool("snmpget", "-c public " + setup.Target() + " " + Mib + ".1.1.0");
        if (count.find("Counter32: 0") == std::string::npos && count.find("Counter32:") != std::string::npos)
        {
            break;
        }
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_EQ(count.find("Counter32: 0"), std::string::npos) << count;
    // The first row of column 2 of the .1.2 table must hold an interface name that starts with
    // eth.
    const std::string walk = setup.Tool("snmpbulkwalk", "-c public " + setup.Target() + " " + Mib + ".1.2.1.2");
    EXPECT_NE(walk.find(Mib + ".1.2.1.2.0 = STRING: \"eth"), std::string::npos) << walk;
    EXPECT_TRUE(setup.StopSubAgent(2500ms));
}

} // namespace
