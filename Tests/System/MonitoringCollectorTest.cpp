// The Thrift collector against the real stand-in backend (which serves the
// same five services) and against the real manager's monitoring port.

#include "Qor/Monitoring/MonitoringProcessor.h"
#include "Qor/Monitoring/ThriftMonitoringCollector.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchMonitoringClientFactory.h"
#include "Support/ManagerWithBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using Qor::Monitoring::ThriftMonitoringCollector;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using Qor::ZarnUboSwitchService::Client::ZarnUboSwitchMonitoringClientFactory;
using Store = Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s;

std::unique_ptr<ThriftMonitoringCollector> CollectorFor(const std::string& host, int port, int receiveTimeoutMs = 5000)
{
    return std::make_unique<ThriftMonitoringCollector>(
        ZarnUboSwitchMonitoringClientFactory::CreateSimpleClientFactory(host, port, 2000, receiveTimeoutMs));
}

// Marks a few cells of every group so that any write of a collection shows.
void Mark(Store& store)
{
    store.nbEthernetInterfaces.Value(999);
    auto row = store.ethernetInterfaceMetrics[0].Value();
    row.InterfaceName = "marked";
    store.ethernetInterfaceMetrics[0].Value(row);
    store.nbLLDPInfos.Value(999);
    auto local = store.lLDPMetric.Value();
    local.DeviceName = "marked";
    store.lLDPMetric.Value(local);
    store.nbPTPs.Value(999);
    auto config = store.currentConfigMetric.Value();
    config.Name = "marked";
    store.currentConfigMetric.Value(config);
}

// True only while every mark survives. One rewritten cell makes it false, so EXPECT_TRUE after a
// fault requires all groups kept, and EXPECT_FALSE after a good collection needs only one group
// rewritten.
bool Marked(const Store& store)
{
    return store.nbEthernetInterfaces.Value() == 999 &&
           store.ethernetInterfaceMetrics[0].Value().InterfaceName == "marked" && store.nbLLDPInfos.Value() == 999 &&
           store.lLDPMetric.Value().DeviceName == "marked" && store.nbPTPs.Value() == 999 &&
           store.currentConfigMetric.Value().Name == "marked";
}

TEST(MonitoringCollectorTest, CollectsEveryGroupWithOneConnectionPerQuery)
{
    SwitchBackendStandIn standIn;
    Store store;
    CollectorFor(standIn.Address(), standIn.Port())->Collect(&store);

    EXPECT_GT(store.nbEthernetInterfaces.Value(), 0);
    EXPECT_FALSE(store.ethernetInterfaceMetrics[0].Value().InterfaceEthernetMetric.Name.empty());
    EXPECT_EQ(2, store.nbLLDPInfos.Value());
    EXPECT_EQ("core-switch-a", store.lLDPInfoMetrics[0].Value().DeviceName);
    EXPECT_EQ(120, store.lLDPInfoMetrics[0].Value().TTL);
    EXPECT_EQ("02:5a:55:00:10:00", store.lLDPMetric.Value().MacAddress);
    EXPECT_FALSE(store.currentConfigMetric.Value().Name.empty());

    std::vector<std::string> calls;
    for (const auto& call : standIn.Control().Journal())
    {
        calls.push_back(call.service + "." + call.method);
    }
    const std::vector<std::string> expected{
        "Interfaces.GetIfList", "Interfaces.GetInfo",        "Ethernet.GetEthInfo", "Interfaces.GetCnt",
        "Interfaces.GetStats",  "Interfaces.GetMainMacAddr", "LLDP.GetConfig",      "LLDP.GetInfo",
        "PTP.GetConfig",        "Config.GetCurrentConfig"};
    EXPECT_EQ(expected, calls);
    // Distinct connection ids, counted against the ten expected calls, show that each query opened
    // a connection of its own.
    std::set<int64_t> connections;
    for (const auto& call : standIn.Control().Journal())
    {
        connections.insert(call.connectionId);
    }
    EXPECT_EQ(expected.size(), connections.size()) << "one connection per query";
}

// A failing query leaves the whole store as it was; the next good collection
// writes it again.
TEST(MonitoringCollectorTest, FaultsLeaveTheStoreUntouched)
{
    struct Case
    {
        const char* what;
        std::function<void(SwitchBackendStandIn&)> fault;
        bool backendStays = true;
    };
    // The slow case delays every LLDP method by 1500 ms, three times the 500 ms receive time-out
    // the collector below is built with.
    const Case cases[] = {
        {"fault at the fourth query", [](SwitchBackendStandIn& s)
         { s.Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Fault(7, "refused")); }},
        {"fault at the last query", [](SwitchBackendStandIn& s)
         { s.Control().SetFault("Config", "GetCurrentConfig", FaultSpec::Fault(2, "no")); }},
        {"slow backend", [](SwitchBackendStandIn& s) { s.Control().SetFault("LLDP", "*", FaultSpec::Delay(1500)); }},
        {"application exception", [](SwitchBackendStandIn& s)
         { s.Control().SetFault("PTP", "GetConfig", FaultSpec::ApplicationException("x")); }},
        {"backend down", [](SwitchBackendStandIn& s) { s.Stop(); }, false},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        SwitchBackendStandIn standIn;
        auto collector = CollectorFor(standIn.Address(), standIn.Port(), 500);
        Store store;
        collector->Collect(&store);
        // The first collection must have written the count, or marks left in place could not be
        // told apart from a store never written.
        ASSERT_NE(999, store.nbEthernetInterfaces.Value());
        Mark(store);
        // Row 5 is not marked; its change time must stay the same too, so the failed collection
        // wrote nothing outside the marked cells either.
        const auto changed = store.ethernetInterfaceMetrics[5].ChangeTime();
        testCase.fault(standIn);
        collector->Collect(&store);
        EXPECT_TRUE(Marked(store));
        EXPECT_EQ(changed, store.ethernetInterfaceMetrics[5].ChangeTime());
        if (testCase.backendStays)
        {
            // After clearing the faults, the same collector must fully recover: a good collection
            // rewrites at least one marked cell.
            standIn.Control().ClearAllFaults();
            std::this_thread::sleep_for(1600ms); // the delayed replies drain
            collector->Collect(&store);
            EXPECT_FALSE(Marked(store)) << "a good collection overwrites the marks";
        }
    }
}

TEST(MonitoringCollectorTest, ThroughTheManagerGivesWhatTheBackendHas)
{
    QorSystemTest::ManagerWithBackend setup;
    Store direct;
    // Both stores are read with the same collector type, one from the backend directly and one
    // from the manager's monitoring port, which must relay what the backend holds.
    CollectorFor(setup.backend->Address(), setup.backend->Port())->Collect(&direct);
    Store throughManager;
    CollectorFor("127.0.0.1", setup.manager.MonitoringPort())->Collect(&throughManager);

    EXPECT_GT(throughManager.nbEthernetInterfaces.Value(), 0);
    EXPECT_EQ(direct.nbEthernetInterfaces.Value(), throughManager.nbEthernetInterfaces.Value());
    EXPECT_EQ(direct.nbPRSInterfaces.Value(), throughManager.nbPRSInterfaces.Value());
    EXPECT_EQ(direct.nbLAGInterfaces.Value(), throughManager.nbLAGInterfaces.Value());
    EXPECT_EQ(direct.nbLLDPInfos.Value(), throughManager.nbLLDPInfos.Value());
    EXPECT_EQ(direct.nbPTPs.Value(), throughManager.nbPTPs.Value());
    // Every Ethernet row is checked, but only the fields that do not change between the two reads.
    for (std::size_t row = 0; row < direct.ethernetInterfaceMetrics.size(); ++row)
    {
        auto expected = direct.ethernetInterfaceMetrics[row].Value();
        auto actual = throughManager.ethernetInterfaceMetrics[row].Value();
        // Counters and rates move between the two reads; the identity does not.
        EXPECT_EQ(expected.InterfaceName, actual.InterfaceName) << row;
        EXPECT_EQ(expected.InterfaceVlanIds, actual.InterfaceVlanIds) << row;
        EXPECT_EQ(expected.InterfaceEthernetMetric.Mode, actual.InterfaceEthernetMetric.Mode) << row;
    }
    EXPECT_EQ(direct.lLDPInfoMetrics[1].Value(), throughManager.lLDPInfoMetrics[1].Value());
    EXPECT_EQ(direct.lLDPMetric.Value(), throughManager.lLDPMetric.Value());
    EXPECT_EQ(direct.currentConfigMetric.Value(), throughManager.currentConfigMetric.Value());
}

// A stop is seen between the queries: destroying the processor during a slow
// collection does not run the remaining queries.
TEST(MonitoringCollectorTest, StopEndsACollectionBetweenQueries)
{
    SwitchBackendStandIn standIn;
    // Every Interfaces method is held 700 ms, so the collection is still in its first queries when
    // the processor is destroyed.
    standIn.Control().SetFault("Interfaces", "*", FaultSpec::Delay(700));
    auto processor = std::make_unique<Qor::Monitoring::MonitoringProcessor>(
        true, 0, CollectorFor(standIn.Address(), standIn.Port(), 5000));
    ASSERT_TRUE(standIn.Control().WaitForCall("Interfaces", "GetIfList", 10s));
    processor.reset();
    // At most the query in flight and one more may reach the journal; a collection that ran on
    // after the stop would log all ten.
    EXPECT_LE(standIn.Control().Journal().size(), 2u);
}

} // namespace
