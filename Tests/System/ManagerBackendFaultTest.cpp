// The backend stopped, slow or faulting: the caller gets an application
// exception with the text, and the manager goes on serving.

#include <gtest/gtest.h>

#include <chrono>

#include "QorSwitchApi/Ethernet.h"
#include "Support/ManagerWithBackend.h"
#include "Support/ServiceProbes.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;
using Qor::StandIns::SwitchBackend::FaultSpec;

// Records the port count while the backend is up, so the same count can be checked after the
// restart.
TEST(ManagerBackendFaultTest, BackendStoppedThenRestarted)
{
    ManagerWithBackend system;
    std::size_t const ports = EthernetPorts(system.manager.Port());
    // The backend stops while the manager keeps running.
    system.backend->Stop();

    std::string const text = EthernetError(system.manager.Port());
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the prefix; the next check requires some text after it.
    EXPECT_EQ(text.rfind("TApplicationException: ", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("TApplicationException: ").size()) << text;

    // Only the backend is restarted; the same manager then has to answer again on both its main
    // port and its monitoring port with the count taken before the stop.
    system.RestartBackend();
    EXPECT_EQ(EthernetPorts(system.manager.Port()), ports);
    EXPECT_EQ(EthernetPorts(system.manager.MonitoringPort()), ports);
}

TEST(ManagerBackendFaultTest, SlowBackendEndsAtTheReceiveTimeout)
{
    // A 500 ms receive time-out is passed to the manager at launch.
    ManagerWithBackend system(Launch({"remote_ms_receive_timeout:500"}));
    // Far longer than the manager's receive time-out.
    system.backend->Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Delay(30000).Only(1));

    auto const started = std::chrono::steady_clock::now();
    std::string const text = EthernetError(system.manager.Port());
    auto const took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(text.rfind("TApplicationException: ", 0), 0u) << text;
    // Generous: the answer came from the manager's time-out, not from the delay.
    EXPECT_LT(took, std::chrono::seconds(20));

    // The fault is set with Only(1), and the call after it is expected to succeed, which shows the
    // manager still serves after the time-out.
    EXPECT_GT(EthernetPorts(system.manager.Port()), 0u);
}

TEST(ManagerBackendFaultTest, BackendFaultTextReachesTheCaller)
{
    ManagerWithBackend system;
    // The fault's text has to appear inside the caller's application exception.
    system.backend->Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Fault(6, "no such port eth1/1").Only(1));
    std::string const text = EthernetError(system.manager.Port());
    EXPECT_EQ(text.rfind("TApplicationException: ", 0), 0u) << text;
    EXPECT_NE(text.find("no such port eth1/1"), std::string::npos) << text;

    system.backend->Control().SetFault("Ethernet", "GetEthInfo",
                                       FaultSpec::ApplicationException("backend broke").Only(1));
    // Asked on the manager's second port, so the fault text reaches callers there too.
    std::string const other = EthernetError(system.manager.SecondPort());
    EXPECT_NE(other.find("backend broke"), std::string::npos) << other;

    // Even a reply cut off midway ends as an application exception rather than a dropped call.
    system.backend->Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::CloseMidReply().Only(1));
    EXPECT_EQ(EthernetError(system.manager.Port()).rfind("TApplicationException: ", 0), 0u);

    // After three faults in a row, a normal call still returns ports.
    EXPECT_GT(EthernetPorts(system.manager.Port()), 0u);
}
