/*
 * Exercises FakeMonitoringCollector in three ways. Many random Collect rounds are checked for
 * bounds and for counts that must agree with each other. CollectInventory is called with fixed
 * counts and checked for exact LAG rows and LLDP neighbour entries. The static helpers that build
 * TLV byte strings and PTP configuration lists are checked on their own. The third
 * CollectInventory argument is a port count that the collector splits into LAG groups of six.
 */
#include "Qor/Monitoring/FakeMonitoringCollector.h"
#include "Qor/Monitoring/MetricConverter/LLDPMetricConverter.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using Qor::Monitoring::FakeMonitoringCollector;
using Store = Monitoring::ZarnUboMonitoringValues_s;

TEST(FakeMonitoringCollectorTest, ManyRoundsStayWithinTheStoreAndConsistent)
{
    Store store;
    FakeMonitoringCollector collector;
    std::set<long> lagCounts;
    std::set<long> neighbourCounts;
    // Random rounds must keep every bound: ethernet count plus twice the PRS count at most 48, at
    // most 8 LAGs and 5 PTPs. The LLDP count must equal ethernet plus PRS plus LAG.
    for (int round = 0; round < 400; ++round)
    {
        collector.Collect(&store);
        const long e = store.nbEthernetInterfaces.Value();
        const long p = store.nbPRSInterfaces.Value();
        const long a = store.nbLAGInterfaces.Value();
        ASSERT_GE(e, 0);
        ASSERT_LE(e + 2 * p, 48);
        ASSERT_LE(a, 8);
        ASSERT_EQ(e + p + a, store.nbLLDPInfos.Value());
        ASSERT_LE(store.nbPTPs.Value(), 5);
        lagCounts.insert(a);
        neighbourCounts.insert(e);
        // The store holds only three LAG rows. Rows past the LAG count must be default values, so
        // values from an earlier larger round must not remain.
        for (long row = 0; row < 3; ++row)
        {
            const auto lag = store.lAGInterfaceMetrics[row].Value();
            ASSERT_LE(lag.InterfaceNbEthernetPorts, 6u);
            if (row < a)
            {
                ASSERT_EQ("lag" + std::to_string(row + 1), lag.InterfaceName);
                // Members are taken in groups of six, so only the last group may be smaller: 7
                // ports give 6 and 1.
                ASSERT_TRUE(lag.InterfaceNbEthernetPorts == 6 || row == a - 1)
                    << "only the last group may have fewer than six members";
            }
            else
            {
                ASSERT_EQ(Dto::Metrics::LAGInterfaceMetric(), lag);
            }
        }
        // PRS rows are checked up to 24. Even rows leave member 0 idle and odd rows member 1, and
        // both members always share the same Mode.
        for (long row = 0; row < 24 && row < p; ++row)
        {
            const auto prs = store.pRSInterfaceMetrics[row].Value();
            ASSERT_EQ("prs" + std::to_string(row + 1), prs.InterfaceName);
            const auto& idle = prs.InterfaceEthernetMetrics[row % 2 == 0 ? 0 : 1];
            ASSERT_EQ(0, idle.NbOfGoodOctetsReceived);
            ASSERT_EQ(0, idle.TxSpeed);
            ASSERT_EQ(prs.InterfaceEthernetMetrics[0].Mode, prs.InterfaceEthernetMetrics[1].Mode);
        }
        EXPECT_EQ("Talvon", store.currentConfigMetric.Value().Name);
        EXPECT_EQ(1234, store.lLDPMetric.Value().TTL);
    }
    // Requiring more than two distinct counts shows that the rounds actually vary instead of
    // repeating one inventory.
    EXPECT_GT(lagCounts.size(), 2u);
    EXPECT_GT(neighbourCounts.size(), 2u);
}

TEST(FakeMonitoringCollectorTest, LagCountsUpToEightWithThreeRows)
{
    Store store;
    // 48 ports make 8 groups of six, but only three rows are stored, so lag3 is the last one
    // visible. Each LAG adds one LLDP entry, for 8 in all, and the first is "lag1/1".
    FakeMonitoringCollector::CollectInventory(&store, 0, 0, 48, 5);
    EXPECT_EQ(8, store.nbLAGInterfaces.Value());
    EXPECT_EQ("lag3", store.lAGInterfaceMetrics[2].Value().InterfaceName);
    EXPECT_EQ(6u, store.lAGInterfaceMetrics[2].Value().InterfaceNbEthernetPorts);
    EXPECT_EQ(8, store.nbLLDPInfos.Value());
    EXPECT_EQ("lag1/1", store.lLDPInfoMetrics[0].Value().LocalInterfaceName);

    // 7 ports make two groups, 6 and 1, with port 7 alone in lag2. Row 2 returns to its default,
    // so nothing remains from the 48-port call.
    FakeMonitoringCollector::CollectInventory(&store, 0, 0, 7, 0);
    EXPECT_EQ(2, store.nbLAGInterfaces.Value());
    EXPECT_EQ(1u, store.lAGInterfaceMetrics[1].Value().InterfaceNbEthernetPorts);
    EXPECT_EQ("eth7/1", store.lAGInterfaceMetrics[1].Value().InterfaceEthernetMetrics[0].Name);
    EXPECT_EQ(Dto::Metrics::LAGInterfaceMetric(), store.lAGInterfaceMetrics[2].Value());
}

TEST(FakeMonitoringCollectorTest, FixedNeighboursForZeroOneAndTwoPorts)
{
    Store store;
    FakeMonitoringCollector::CollectInventory(&store, 0, 1, 0, 0);
    EXPECT_EQ(1, store.nbLLDPInfos.Value());
    EXPECT_EQ("prs1/1", store.lLDPInfoMetrics[0].Value().LocalInterfaceName);

    // With one ethernet port only the first fixed neighbour appears. Four ports add a second fixed
    // neighbour, a vendor entry and a random one, whose serial is six characters ending in '0'.
    FakeMonitoringCollector::CollectInventory(&store, 1, 0, 0, 0);
    auto first = store.lLDPInfoMetrics[0].Value();
    EXPECT_EQ("eth1/1", first.LocalInterfaceName);
    EXPECT_EQ("02:53:a1:20:04:80", first.ChassisId);
    EXPECT_EQ("02:53:a1:20:04:b3", first.MacAddress);
    EXPECT_EQ(112, first.TTL);
    EXPECT_EQ("99", first.DeviceName);
    EXPECT_EQ("Zarn-UBO", first.DeviceType);
    EXPECT_EQ("517093", first.SerialNumber);
    EXPECT_EQ(1, store.nbLLDPInfos.Value());

    FakeMonitoringCollector::CollectInventory(&store, 4, 0, 0, 0);
    const auto second = store.lLDPInfoMetrics[1].Value();
    EXPECT_EQ("3c:fd:fe:ac:13:70", second.ChassisId);
    EXPECT_EQ("", second.DeviceName);
    EXPECT_EQ(112, second.TTL);
    const auto vendor = store.lLDPInfoMetrics[2].Value();
    EXPECT_EQ("Mellanox", vendor.DeviceType);
    EXPECT_EQ("SWv3.10.3220", vendor.DeviceVersion);
    EXPECT_EQ("Ostrel", vendor.InterfaceName) << "MAC port id leaves room for the description";
    const auto random = store.lLDPInfoMetrics[3].Value();
    EXPECT_EQ("Jq-Ubo", random.DeviceType);
    EXPECT_EQ(6u, random.SerialNumber.size());
    EXPECT_EQ('0', random.SerialNumber.back());
    EXPECT_FALSE(random.IPManagementAddress.empty());
}

TEST(FakeMonitoringCollectorTest, FramesAndPtpLists)
{
    // The IPv4 TLV is eight bytes, and its first four are always the same.
    EXPECT_EQ(std::string("\x10\x06\x05\x01", 4), FakeMonitoringCollector::GenerateRandomTlvIpV4Address().substr(0, 4));
    EXPECT_EQ(8u, FakeMonitoringCollector::GenerateRandomTlvIpV4Address().size());
    EXPECT_EQ(std::string("\x0C\x19", 2) + "MSN2010,Onyx,SWv3.10.3220",
              FakeMonitoringCollector::GenerateMellanoxTlvDeviceTypeSerialNumberAndVersion());
    EXPECT_EQ(47u, FakeMonitoringCollector::GenerateFirstRealTlvSystemDescription().size());
    // The entry at index i lists i interfaces, and a count of 0 yields an empty list.
    const auto ptps = FakeMonitoringCollector::GetPTPConfigurations(5);
    ASSERT_EQ(5u, ptps.size());
    for (std::size_t index = 0; index < ptps.size(); ++index)
    {
        EXPECT_EQ(index, ptps[index].IfList.size());
    }
    EXPECT_TRUE(FakeMonitoringCollector::GetPTPConfigurations(0).empty());
}

} // namespace
