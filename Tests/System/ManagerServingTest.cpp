// The manager in front of the stand-in backend: what each port serves and
// that the three ports share one state.

#include <gtest/gtest.h>

#include "QorSwitchApi/Ethernet.h"
#include "QorSwitchApi/GeneralPurpose.h"
#include "QorSwitchApi/LLDP.h"
#include "Support/ManagerWithBackend.h"
#include "Support/ServiceProbes.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;

TEST(ManagerServingTest, EveryServiceOnBothApiPortsReachesTheBackend)
{
    // Each probe runs once on each API port. Every probe that names a backend method must
    // therefore leave exactly two recorded calls. Probes with an empty method have no backend call
    // to count and are skipped below.
    ManagerWithBackend system;
    for (int const port : {system.manager.Port(), system.manager.SecondPort()})
    {
        for (auto const& probe : ServiceProbes())
        {
            EXPECT_NO_THROW(probe.call(port)) << probe.service << " on " << port;
        }
    }
    for (auto const& probe : ServiceProbes())
    {
        if (probe.method.empty())
            continue;
        EXPECT_EQ(system.backend->Control().Calls(probe.service, probe.method).size(), 2u) << probe.service;
    }
    EXPECT_TRUE(system.manager.Running());
}

TEST(ManagerServingTest, MonitoringPortServesItsFiveAndRefusesTheRest)
{
    ManagerWithBackend system;
    int const port = system.manager.MonitoringPort();
    for (auto const& probe : ServiceProbes())
    {
        if (probe.onMonitoringPort)
        {
            EXPECT_NO_THROW(probe.call(port)) << probe.service;
            continue;
        }
        // A probe not served on the monitoring port must throw a TApplicationException naming its
        // service. Any other exception escapes to gtest and fails the test.
        try
        {
            probe.call(port);
            ADD_FAILURE() << probe.service << " answered on the monitoring port";
        }
        catch (apache::thrift::TApplicationException const& error)
        {
            EXPECT_NE(std::string(error.what()).find("Unknown service: " + probe.service), std::string::npos)
                << error.what();
        }
    }
    // A refused call must never reach the backend.
    for (auto const& probe : ServiceProbes())
    {
        if (!probe.method.empty() && !probe.onMonitoringPort)
        {
            EXPECT_TRUE(system.backend->Control().Calls(probe.service, probe.method).empty()) << probe.service;
        }
    }
    // Still serving after the refusals.
    EXPECT_EQ(EthernetPorts(port), EthernetPorts(system.manager.Port()));
}

TEST(ManagerServingTest, ChangeThroughTheFirstPortIsSeenOnTheOthers)
{
    ManagerWithBackend system;
    QorSwitchApi::Header_t const header;
    // The change goes in through the first port only; the loop below reads it back through the
    // other two.
    Call<QorSwitchApi::LLDPClient>(system.manager.Port(), "LLDP",
                                   [&](QorSwitchApi::LLDPClient& c)
                                   {
                                       QorSwitchApi::lldpConfig_t config;
                                       config.__set_SystemName("rack-7-switch");
                                       config.__set_TTL(77);
                                       c.SetConfig(header, config);
                                   });
    for (int const port : {system.manager.SecondPort(), system.manager.MonitoringPort()})
    {
        QorSwitchApi::lldpConfig_t seen;
        Call<QorSwitchApi::LLDPClient>(port, "LLDP", [&](QorSwitchApi::LLDPClient& c) { c.GetConfig(seen, header); });
        // __isset shows the name came back as a set field and not just as a default value.
        EXPECT_TRUE(seen.__isset.SystemName) << port;
        EXPECT_EQ(seen.SystemName, "rack-7-switch") << port;
        EXPECT_EQ(seen.TTL, 77) << port;
    }
}

TEST(ManagerServingTest, RefusedDeprecatedOperationsNameTheirReplacement)
{
    ManagerWithBackend system;
    QorSwitchApi::Header_t const header;
    auto const text = ApplicationError<QorSwitchApi::GeneralPurposeClient>(
        system.manager.Port(), "GeneralPurpose", [&](QorSwitchApi::GeneralPurposeClient& c) { c.Reboot(header); });
    EXPECT_NE(text.find("replaced by Management::RebootFromManagement"), std::string::npos) << text;
    // The refusal is the manager's own answer: the backend never receives Reboot.
    EXPECT_TRUE(system.backend->Control().Calls("GeneralPurpose", "Reboot").empty());
}
