/*
 * Checks that InterfaceMetricConverter sorts the interfaces of one collect into the ethernet, PRS
 * and LAG row arrays of the monitoring store. It fills each row from per-port information,
 * counters and rates, and resets every row past the last entry. The PTP and current-configuration
 * converters are checked at the end. Switch gathers the five inputs the converter reads, and each
 * test passes the same Switch to ToMetric with a different row array, whose element type alone
 * decides which group is selected. The fixture sends net-snmp's log to a per-process file, so the
 * tests can compare the converter's warnings with expected text.
 */
#include "Qor/Monitoring/MetricConverter/ConfigMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/InterfaceMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/PTPMetricConverter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using Qor::Monitoring::MetricConverter::ConfigMetricConverter;
using Qor::Monitoring::MetricConverter::InterfaceMetricConverter;
using Qor::Monitoring::MetricConverter::PTPMetricConverter;
using Store = Monitoring::ZarnUboMonitoringValues_s;

// The switch data of one collect, built interface by interface.
struct Switch
{
    // names gives the order of interfaces in the collect; infos, counters and stats are keyed by
    // interface name, while ethInfos is one flat list of ports matched by EthName.
    InterfaceMetricConverter::Names names;
    InterfaceMetricConverter::Infos infos;
    InterfaceMetricConverter::EthInfos ethInfos;
    InterfaceMetricConverter::Counters counters;
    InterfaceMetricConverter::Stats stats;

    // An interface whose members all have complete port data.
    Switch& Add(const std::string& name, Dto::IfType type, std::vector<std::string> members,
                std::vector<int16_t> vlans = {})
    {
        names.push_back(name);
        // Every added interface gets status Enabled and VLAN id 7, and each member port gets
        // LinkUp, 11 octets received and rates 1000/2000; these are the values the first test
        // checks.
        Dto::IfInfo info;
        info.Type = type;
        info.Status = Dto::IfStatus::Enabled;
        info.Vid = 7;
        info.Vlan = std::move(vlans);
        info.IfList = members;
        infos[name] = info;
        // A port named twice, as in the duplicate cases, pushes two entries into each of the three
        // port lists for that interface.
        for (const auto& member : members)
        {
            Dto::EthInfo eth;
            eth.EthName = member;
            eth.Mode = Dto::EthMode::KR4;
            eth.Speed = Dto::EthSpeed::S100G;
            eth.State = Dto::EthState::LinkUp;
            ethInfos.push_back(eth);
            Dto::EthCnt count;
            count.EthName = member;
            count.NbOfGoodOctetsReceived = 11;
            count.NbOfValidFrameSentHalfDupWithOutCollision = 30;
            // Counters and rates are stored under the interface name in member order, so erasing
            // the first entry of counters["prs1"] removes only the first port's counters.
            counters[name].push_back(count);
            Dto::EthStat stat;
            stat.EthName = member;
            stat.TxSpeed = 1000;
            stat.RxSpeed = 2000;
            stats[name].push_back(stat);
        }
        return *this;
    }

    // Returns the number of interfaces of the cell's group, which can exceed the rows stored; only
    // that many rows, up to the array size, are written.
    template <typename Cell>
    int32_t Convert(Cell* cells) const
    {
        return InterfaceMetricConverter::ToMetric(names, infos, ethInfos, counters, stats, cells);
    }
};

// Gives count port names from eth<first>/1 upward, e.g. Ports(10, 3) gives eth10/1, eth11/1 and
// eth12/1; a count of 0 gives an empty list.
std::vector<std::string> Ports(int first, int count)
{
    std::vector<std::string> ports;
    for (int port = first; port < first + count; ++port)
    {
        ports.push_back("eth" + std::to_string(port) + "/1");
    }
    return ports;
}

// net-snmp's log goes to a file of the test for the warning checks.
class InterfaceMetricConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps parallel test processes from sharing one log, and
        // removing the old file means Log() holds only this run's output.
        m_path = "/tmp/qor-monitoring-converter-" + std::to_string(getpid()) + ".log";
        std::remove(m_path.c_str());
        // Disabling first drops any handler left by an earlier SetUp, since the table test calls
        // SetUp again for each case; 0 opens the file afresh rather than appending.
        snmp_disable_log();
        snmp_enable_filelog(m_path.c_str(), 0);
    }
    void TearDown() override
    {
        snmp_disable_log();
        std::remove(m_path.c_str());
    }
    // Returns the whole log as one string, which is empty when nothing was logged.
    std::string Log() const
    {
        std::ifstream file(m_path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string m_path;
    // gtest builds a new fixture for each test, but inside the case loop the same store is reused,
    // so each case overwrites the rows from row 0.
    Store store;
};

TEST_F(InterfaceMetricConverterTest, GroupsKeepTheirOwnListOrderAndFillAllFields)
{
    Switch data;
    // Groups are interleaved, so the ethernet rows must come out as eth1/1 then eth2/1, in names
    // order, with the LAG, PRS and virtual entries skipped.
    data.Add("eth1/1", Dto::IfType::Ethernet, Ports(1, 1), {10, 20, 30})
        .Add("lag1", Dto::IfType::BasicLag, Ports(10, 3))
        .Add("eth2/1", Dto::IfType::Ethernet, Ports(2, 1))
        .Add("prs1", Dto::IfType::BasicPrs, Ports(20, 2))
        .Add("vif", Dto::IfType::Virtual, {});
    data.names.push_back("unknown"); // no information: not selected at all

    // Two ethernet interfaces, one PRS and one LAG are counted; vif and unknown fall into none of
    // the three groups.
    EXPECT_EQ(2, data.Convert(store.ethernetInterfaceMetrics.data()));
    EXPECT_EQ(1, data.Convert(store.pRSInterfaceMetrics.data()));
    EXPECT_EQ(1, data.Convert(store.lAGInterfaceMetrics.data()));

    const auto first = store.ethernetInterfaceMetrics[0].Value();
    EXPECT_EQ("eth1/1", first.InterfaceName);
    EXPECT_EQ(1, first.InterfaceStatus);
    EXPECT_EQ(7, first.InterfaceVlanId);
    // The VLAN list {10, 20, 30} becomes space-separated text, and an interface added without
    // VLANs gets an empty string.
    EXPECT_EQ("10 20 30", first.InterfaceVlanIds);
    EXPECT_EQ("eth1/1", first.InterfaceEthernetMetric.Name);
    EXPECT_EQ(static_cast<int>(Dto::EthMode::KR4), first.InterfaceEthernetMetric.Mode);
    EXPECT_EQ(1, first.InterfaceEthernetMetric.State);
    EXPECT_EQ(11, first.InterfaceEthernetMetric.NbOfGoodOctetsReceived);
    EXPECT_EQ(30, first.InterfaceEthernetMetric.NbOfValidFrameSentHalfDupWithOutCollision);
    EXPECT_EQ(2000, first.InterfaceEthernetMetric.RxSpeed);
    EXPECT_EQ("", store.ethernetInterfaceMetrics[1].Value().InterfaceVlanIds);
    EXPECT_EQ("eth2/1", store.ethernetInterfaceMetrics[1].Value().InterfaceName);
    // Row 2 is past the last ethernet entry and equals a default-constructed record.
    EXPECT_EQ(Dto::Metrics::EthernetInterfaceMetric(), store.ethernetInterfaceMetrics[2].Value());

    const auto prs = store.pRSInterfaceMetrics[0].Value();
    EXPECT_EQ("eth20/1", prs.InterfaceEthernetMetrics[0].Name);
    EXPECT_EQ("eth21/1", prs.InterfaceEthernetMetrics[1].Name);
    const auto lag = store.lAGInterfaceMetrics[0].Value();
    // The LAG row holds the port count of 3 and leaves the unused port slots, such as slot 3, with
    // empty names.
    EXPECT_EQ(3u, lag.InterfaceNbEthernetPorts);
    EXPECT_EQ("eth12/1", lag.InterfaceEthernetMetrics[2].Name);
    EXPECT_EQ("", lag.InterfaceEthernetMetrics[3].Name);
    // A consistent collect writes no warning.
    EXPECT_EQ("", Log());
}

TEST_F(InterfaceMetricConverterTest, MoreInterfacesThanRowsAreCountedNotStored)
{
    Switch data;
    // 50 ethernet interfaces overrun the 48 rows and 4 six-port LAGs overrun the 3 LAG rows, yet
    // the counts returned are still 50 and 4.
    for (int port = 1; port <= 50; ++port)
    {
        data.Add("eth" + std::to_string(port) + "/1", Dto::IfType::Ethernet, Ports(port, 1));
    }
    for (int group = 1; group <= 4; ++group)
    {
        data.Add("lag" + std::to_string(group), Dto::IfType::BasicLag, Ports(100 + 6 * group, 6));
    }
    EXPECT_EQ(50, data.Convert(store.ethernetInterfaceMetrics.data()));
    // Row 47, the last row, holds the 48th interface.
    EXPECT_EQ("eth48/1", store.ethernetInterfaceMetrics[47].Value().InterfaceName);
    EXPECT_EQ(4, data.Convert(store.lAGInterfaceMetrics.data()));
    EXPECT_EQ("lag3", store.lAGInterfaceMetrics[2].Value().InterfaceName);

    // A later collect with fewer entries resets the rows after them.
    const auto before = store.ethernetInterfaceMetrics[1].ChangeTime();
    Switch fewer;
    fewer.Add("eth1/1", Dto::IfType::Ethernet, Ports(1, 1));
    EXPECT_EQ(1, fewer.Convert(store.ethernetInterfaceMetrics.data()));
    EXPECT_EQ(Dto::Metrics::EthernetInterfaceMetric(), store.ethernetInterfaceMetrics[1].Value());
    // Resetting a row to its default counts as a change, so its change time moves.
    EXPECT_GT(store.ethernetInterfaceMetrics[1].ChangeTime(), before);
    // An empty collect returns 0 and resets row 0 too.
    EXPECT_EQ(0, Switch().Convert(store.ethernetInterfaceMetrics.data()));
    EXPECT_EQ(Dto::Metrics::EthernetInterfaceMetric(), store.ethernetInterfaceMetrics[0].Value());
}

// Each faulty interface gives a default row in its own position and one warning.
TEST_F(InterfaceMetricConverterTest, InconsistentInterfacesGiveDefaultRowsAndWarnings)
{
    struct Case
    {
        const char* what;
        std::function<void(Switch&)> build;
        const char* warning;
    };
    // The first number in each count message is the limit for the type: 1 port for ethernet, 2 for
    // a PRS and 6 for a LAG. A LAG with no ports gives a default row with no warning.
    const Case cases[] = {
        {"ethernet with two ports", [](Switch& s) { s.Add("eth1/1", Dto::IfType::Ethernet, Ports(1, 2)); },
         "Inconsistent Number of Ethernet (1/2) for Interface Name: eth1/1\n"},
        {"prs naming one port twice",
         [](Switch& s) {
             s.Add("prs1", Dto::IfType::BasicPrs, {"eth1/1", "eth1/1"});
         },
         "Duplicate Ethernet Name: eth1/1 for Interface Name: prs1\n"},
        {"prs with three ports", [](Switch& s) { s.Add("prs1", Dto::IfType::BasicPrs, Ports(1, 3)); },
         "Inconsistent Number of Ethernet (2/3) for Interface Name: prs1\n"},
        {"lag with seven ports", [](Switch& s) { s.Add("lag1", Dto::IfType::BasicLag, Ports(1, 7)); },
         "Inconsistent Number of Ethernet (6/7) for Interface Name: lag1\n"},
        {"lag with a duplicate",
         [](Switch& s) {
             s.Add("lag1", Dto::IfType::BasicLag, {"a", "b", "a"});
         },
         "Duplicate Ethernet Name: a for Interface Name: lag1\n"},
        {"lag without ports", [](Switch& s) { s.Add("lag1", Dto::IfType::BasicLag, {}); }, ""},
        {"prs first port without counters",
         [](Switch& s)
         {
             s.Add("prs1", Dto::IfType::BasicPrs, Ports(1, 2));
             // Only eth1/1 loses its counters; eth2/1 keeps them, yet the whole PRS still gives a
             // default row.
             s.counters["prs1"].erase(s.counters["prs1"].begin());
         },
         "Missing Ethernet Counters with Name: eth1/1 for Interface Name: prs1\n"},
        {"port without counters: rates not looked up",
         [](Switch& s)
         {
             s.Add("eth1/1", Dto::IfType::Ethernet, Ports(1, 1));
             // The stats are cleared too, and still only the counters warning is expected.
             s.counters.clear();
             s.stats.clear();
         },
         "Missing Ethernet Counters with Name: eth1/1 for Interface Name: eth1/1\n"},
        {"port without information",
         [](Switch& s)
         {
             s.Add("eth1/1", Dto::IfType::Ethernet, Ports(1, 1));
             s.ethInfos.clear();
         },
         "Missing Ethernet Info with Name: eth1/1 for Interface Name: eth1/1\n"},
        {"port without rates",
         [](Switch& s)
         {
             s.Add("eth1/1", Dto::IfType::Ethernet, Ports(1, 1));
             // The interface and its port share the name eth1/1, so this clears the rates of that
             // one port.
             s.stats["eth1/1"].clear();
         },
         "Missing Ethernet Stats with Name: eth1/1 for Interface Name: eth1/1\n"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        // Calling SetUp again removes the log file and reopens it, so each case compares only its
        // own warning.
        SetUp();
        Switch data;
        testCase.build(data);
        data.Add("eth9/1", Dto::IfType::Ethernet, Ports(9, 1)); // the good one after it
        data.Convert(store.ethernetInterfaceMetrics.data());
        data.Convert(store.pRSInterfaceMetrics.data());
        data.Convert(store.lAGInterfaceMetrics.data());
        EXPECT_EQ(testCase.warning, Log());
        // PRS and LAG row 0 stay default either because the faulty interface gave a default row
        // there or because no interface of that group exists.
        EXPECT_EQ(Dto::Metrics::PRSInterfaceMetric(), store.pRSInterfaceMetrics[0].Value());
        EXPECT_EQ(Dto::Metrics::LAGInterfaceMetric(), store.lAGInterfaceMetrics[0].Value());
        // A faulty ethernet interface takes row 0 with a default record, which pushes the good
        // eth9/1 to row 1; otherwise eth9/1 is the only ethernet interface and sits in row 0.
        const auto good =
            store.ethernetInterfaceMetrics[data.infos.at(data.names[0]).Type == Dto::IfType::Ethernet ? 1 : 0].Value();
        EXPECT_EQ("eth9/1", good.InterfaceName);
    }
}

TEST_F(InterfaceMetricConverterTest, LinkStateAndVlanText)
{
    EXPECT_EQ(1, InterfaceMetricConverter::ToEthStateMetric(Dto::EthState::LinkUp));
    EXPECT_EQ(0, InterfaceMetricConverter::ToEthStateMetric(Dto::EthState::LinkDown));
    EXPECT_EQ(0, InterfaceMetricConverter::ToEthStateMetric(Dto::EthState::Failure));
    EXPECT_EQ(-1, InterfaceMetricConverter::ToEthStateMetric(Dto::EthState::Unknown));
    // Dto::ToString keeps negative values and leaves no trailing space.
    EXPECT_EQ("-5 0 4094", Dto::ToString(std::vector<int16_t>{-5, 0, 4094}));
    EXPECT_EQ("", Dto::ToString(std::vector<int16_t>{}));
}

TEST_F(InterfaceMetricConverterTest, PtpRowsAndCurrentConfiguration)
{
    // Seven configurations meet five PTP rows, so ToMetric returns the full count of 7 and fills
    // rows 0 to 4.
    std::vector<Dto::PTPConfig> configs(7);
    configs[0].Domain = 3;
    configs[0].PacketType = Dto::PTPPacketType::UDP;
    configs[0].ClockMode = Dto::PTPClockMode::Slave;
    configs[0].IfList = {"eth1/1", "eth2/1"};
    configs[4].Domain = 5;
    EXPECT_EQ(7, PTPMetricConverter::ToMetric(configs, store.pTPMetrics.data()));
    EXPECT_EQ("eth1/1 eth2/1", store.pTPMetrics[0].Value().Interfaces);
    EXPECT_EQ(2, store.pTPMetrics[0].Value().PacketType);
    EXPECT_EQ(3, store.pTPMetrics[0].Value().ClockMode);
    EXPECT_EQ(5, store.pTPMetrics[4].Value().Domain);

    // Shrinking to one configuration resets rows 1 to 4 to their defaults, with a new change time.
    configs.resize(1);
    const auto before = store.pTPMetrics[4].ChangeTime();
    EXPECT_EQ(1, PTPMetricConverter::ToMetric(configs, store.pTPMetrics.data()));
    EXPECT_EQ(Dto::Metrics::PTPMetric(), store.pTPMetrics[4].Value());
    EXPECT_GT(store.pTPMetrics[4].ChangeTime(), before);

    Dto::ConfigFile file;
    // A default ConfigFile maps to State -1.
    EXPECT_EQ(-1, ConfigMetricConverter::ToCurrentConfigMetric(file).State);
    file.Name = "Talvon";
    file.State = Dto::ConfigState::Clean;
    // A second write of an equal record leaves the change time as it is; only the altered state
    // moves it.
    ConfigMetricConverter::ToMetric(file, &store.currentConfigMetric);
    const auto written = store.currentConfigMetric.ChangeTime();
    ConfigMetricConverter::ToMetric(file, &store.currentConfigMetric);
    EXPECT_EQ(written, store.currentConfigMetric.ChangeTime());
    file.State = Dto::ConfigState::Altered;
    ConfigMetricConverter::ToMetric(file, &store.currentConfigMetric);
    EXPECT_GT(store.currentConfigMetric.ChangeTime(), written);
    EXPECT_EQ(1, store.currentConfigMetric.Value().State);
}

} // namespace
