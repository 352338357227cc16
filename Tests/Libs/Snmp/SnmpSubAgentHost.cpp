// Runs the sub-agent over a store filled with fixed sample values, for the
// system tests: snmp-subagent-host <log file or -> [churn]. With "churn" a
// writer keeps rewriting PRS row 0, one port idle and which one alternating.
#include "Qor/Monitoring/MonitoringProcessor.h"
#include "Qor/Snmp/SnmpSubAgent.h"

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace
{

namespace Metrics = Qor::ZarnUboSwitch::Domain::Dto::Metrics;

// Derives every field from seed: mode is seed mod 6, speed mod 8 and state mod 2. The counters, in
// the order QOR_ETHERNET_METRIC_COUNTERS lists them, are successive steps of 7 up from seed times
// 1000003, so seed 1 gives 1000010, 1000017 and so on.
Metrics::EthernetMetric Port(const std::string& name, int64_t seed)
{
    Metrics::EthernetMetric port;
    port.Name = name;
    port.Mode = static_cast<int32_t>(seed % 6);
    port.Speed = static_cast<int32_t>(seed % 8);
    port.State = static_cast<int32_t>(seed % 2);
    int64_t value = seed * 1000003;
#define QOR_FILL_COUNTER(counter) port.counter = (value += 7);
    QOR_ETHERNET_METRIC_COUNTERS(QOR_FILL_COUNTER)
#undef QOR_FILL_COUNTER
    port.TxSpeed = seed * 1000000 + 499999;
    port.RxSpeed = seed * 1000000 + 500000;
    return port;
}

// Keeps name, mode, speed and state but zeroes every counter and both rates.
Metrics::EthernetMetric IdlePort(Metrics::EthernetMetric port)
{
#define QOR_ZERO_COUNTER(counter) port.counter = 0;
    QOR_ETHERNET_METRIC_COUNTERS(QOR_ZERO_COUNTER)
#undef QOR_ZERO_COUNTER
    port.TxSpeed = port.RxSpeed = 0;
    return port;
}

// Both ports start as copies of one seeded port and differ only by name. An even generation idles
// the first port and an odd one the second, so each churning write swaps which port reads zero.
Metrics::PRSInterfaceMetric Prs(int64_t generation)
{
    Metrics::PRSInterfaceMetric prs;
    prs.InterfaceName = "prs1";
    prs.InterfaceStatus = 1;
    Metrics::EthernetMetric first = Port("eth11/1", generation + 1);
    Metrics::EthernetMetric second = first;
    second.Name = "eth12/1";
    (generation % 2 == 0 ? first : second) = IdlePort(generation % 2 == 0 ? first : second);
    prs.InterfaceEthernetMetrics = {first, second};
    return prs;
}

// Fills ten Ethernet interfaces seeded 1 to 10, one PRS, the local LLDP data, two neighbours, one
// PTP entry, the current config and one LAG. The second neighbour's address is not dotted IPv4.
// The LAG goes into index 1 while the count says 2, leaving index 0 as it was.
void Fill(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s& store)
{
    for (int i = 0; i < 10; ++i)
    {
        Metrics::EthernetInterfaceMetric eth;
        eth.InterfaceName = "eth" + std::to_string(i + 1) + "/1";
        eth.InterfaceStatus = 1;
        eth.InterfaceVlanId = 10;
        eth.InterfaceVlanIds = "10 20 30";
        eth.InterfaceEthernetMetric = Port(eth.InterfaceName, i + 1);
        store.ethernetInterfaceMetrics[i].Value(eth);
    }
    store.nbEthernetInterfaces.Value(10);
    store.pRSInterfaceMetrics[0].Value(Prs(0));
    store.nbPRSInterfaces.Value(1);
    Metrics::LLDPMetric local;
    local.DeviceName = "qorzarn";
    local.Manufacturer = "QOR";
    local.IPManagementAddress = "169.254.0.5";
    local.ChassisId = "2:83:161:32:55:0";
    local.SerialNumber = "K418306";
    local.DeviceVersion = "1.4.0.6";
    store.lLDPMetric.Value(local);
    Metrics::LLDPInfoMetric neighbour;
    neighbour.LocalInterfaceName = "eth1/1";
    neighbour.DeviceName = "peer";
    neighbour.IPManagementAddress = "10.0.0.7";
    neighbour.TTL = 120;
    store.lLDPInfoMetrics[0].Value(neighbour);
    neighbour.IPManagementAddress = "fe80::1";
    store.lLDPInfoMetrics[1].Value(neighbour);
    store.nbLLDPInfos.Value(2);
    Metrics::PTPMetric ptp;
    ptp.Domain = 127;
    ptp.PacketType = 2;
    ptp.ClockMode = 1;
    ptp.Interfaces = "eth1/1 eth2/1";
    store.pTPMetrics[0].Value(ptp);
    store.nbPTPs.Value(1);
    Metrics::ConfigMetric config;
    config.Name = "default";
    config.State = 0;
    store.currentConfigMetric.Value(config);
    Metrics::LAGInterfaceMetric lag;
    lag.InterfaceName = "lag2";
    lag.InterfaceStatus = 0;
    lag.InterfaceVlanId = 5;
    lag.InterfaceVlanIds = "5 6";
    lag.InterfaceNbEthernetPorts = 2;
    lag.InterfaceEthernetMetrics[0] = Port("eth21/1", 21);
    lag.InterfaceEthernetMetrics[1] = Port("eth22/1", 22);
    store.lAGInterfaceMetrics[1].Value(lag);
    store.nbLAGInterfaces.Value(2);
}

} // namespace

// The sample store is MonitoringProcessor::monitoringValues, filled before the sub-agent starts. A
// "-" log argument gives an empty log path. The churn writer stops only once Run returns, and is
// joined only if it was started.
int main(int argc, char** argv)
{
    auto& store = Qor::Monitoring::MonitoringProcessor::monitoringValues;
    Fill(store);
    std::atomic<bool> stop{false};
    std::thread writer;
    if (argc > 2 && std::strcmp(argv[2], "churn") == 0)
    {
        writer = std::thread(
            [&]
            {
                for (int64_t generation = 1; !stop.load(); ++generation)
                {
                    store.pRSInterfaceMetrics[0].Value(Prs(generation));
                }
            });
    }
    const std::string logPath = argc > 1 && std::strcmp(argv[1], "-") != 0 ? argv[1] : "";
    Qor::Snmp::SnmpSubAgent(logPath).Run();
    stop = true;
    if (writer.joinable())
    {
        writer.join();
    }
    return 0;
}
