/*
 * Gathers the switch state through a series of remote calls, each made with a freshly created
 * proxy client. Only after all of them have returned are the replies converted into the shared
 * store. Query holds the steps every call shares: check for a stop, create, open, call, close. A
 * stop is looked for before each connection and once more before any write. Collect catches every
 * exception, so nothing reaches the processor's thread.
 */
#include "Qor/Monitoring/ThriftMonitoringCollector.h"

#include "Qor/Monitoring/MetricConverter/ConfigMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/InterfaceMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/LLDPMetricConverter.h"
#include "Qor/Monitoring/MetricConverter/PTPMetricConverter.h"
#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <stdexcept>
#include <string_view>
#include <syslog.h>
#include <unordered_set>

#include <thrift/Thrift.h>

namespace Qor::Monitoring
{

using namespace Qor::ZarnUboSwitch::Domain;
using Factory = Interfaces::IZarnUboSwitchMonitoringClientFactory;
using MetricConverter::ConfigMetricConverter;
using MetricConverter::InterfaceMetricConverter;
using MetricConverter::LLDPMetricConverter;
using MetricConverter::PTPMetricConverter;

namespace
{

// Ends a collection quietly when the processor is stopping.
struct CollectionStopped
{
};

} // namespace

// Checking the factory once here lets Query dereference it without a test of its own.
ThriftMonitoringCollector::ThriftMonitoringCollector(std::unique_ptr<Factory> clientFactory)
    : m_clientFactory(std::move(clientFactory))
{
    if (!m_clientFactory)
    {
        throw std::invalid_argument("ThriftMonitoringCollector needs a client factory");
    }
}

// One query: a new proxy, open, one call, close. Any failure before the reply
// ends the collection (the store stays as the last complete collection left
// it); a failure while closing keeps the reply and the collection goes on.
template <typename Result, typename Client, typename Call>
Result ThriftMonitoringCollector::Query(std::unique_ptr<Client> (Factory::*create)(), Call call)
{
    // Tested before each connection, so a stop between two queries ends the collection without
    // opening another one.
    if (IsStopRequested())
    {
        // Collect catches this in its own empty handler, which comes before the logging handlers.
        throw CollectionStopped();
    }
    // The member pointer picks the proxy: five queries use the interfaces proxy and two the LLDP
    // proxy. The Ethernet, PTP and config proxies serve one query each.
    std::unique_ptr<Client> client = ((*m_clientFactory).*create)();
    // If Open or the call throws, the client is destroyed without Close and the exception passes
    // on to Collect.
    client->Open();
    Result result = call(*client, Dto::Header());
    try
    {
        // Only a Close failure is caught here; the reply is already in hand, so the failure is
        // logged and the reply returned.
        client->Close();
    }
    catch (const std::exception& e)
    {
        SnmpLog(LOG_ERR, "Error: %s\n", Dto::TextForm::Escape(e.what()).c_str());
    }
    return result;
}

void ThriftMonitoringCollector::Collect(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values)
{
    try
    {
        // The names feed the next query, whose replies give the member names for the Ethernet
        // query, so these steps must run in this order.
        const auto names = GetInterfaceNames();
        const auto infos = GetInterfacesInformation(names);
        const auto ethNames = GetEthNames(infos);
        const auto ethInfos = GetEthernetInformation(ethNames);
        // Counters and bandwidths are requested for every interface name, not only for the member
        // names.
        const auto counters = GetEthernetCounters(names);
        const auto bandwidths = GetEthernetBandwidths(names);
        // The remaining queries take no input, so they run even when the switch reports no
        // interfaces.
        const auto mainMacAddress = GetMainMacAddress();
        const auto lldpConfig = GetLLDPConfiguration();
        const auto topology = GetTopology();
        const auto ptpConfigs = GetPTPConfigurations();
        const auto currentConfig = GetCurrentConfiguration();
        // A stop requested while the queries ran is caught here, before any write, so the store
        // keeps what the previous collection wrote.
        if (IsStopRequested())
        {
            return;
        }

        // The same replies feed all three interface row sets. Only the target array differs, and
        // each call's return value becomes that set's count.
        values->nbEthernetInterfaces.Value(InterfaceMetricConverter::ToMetric(
            names, infos, ethInfos, counters, bandwidths, values->ethernetInterfaceMetrics.data()));
        values->nbPRSInterfaces.Value(InterfaceMetricConverter::ToMetric(names, infos, ethInfos, counters, bandwidths,
                                                                         values->pRSInterfaceMetrics.data()));
        values->nbLAGInterfaces.Value(InterfaceMetricConverter::ToMetric(names, infos, ethInfos, counters, bandwidths,
                                                                         values->lAGInterfaceMetrics.data()));
        // The local LLDP identity fills a single cell and has no count.
        LLDPMetricConverter::ToMetric(lldpConfig, mainMacAddress, &values->lLDPMetric);
        // Neighbour rows come from the topology reply, and the returned number becomes
        // nbLLDPInfos.
        values->nbLLDPInfos.Value(LLDPMetricConverter::ToMetric(topology, values->lLDPInfoMetrics.data()));
        values->nbPTPs.Value(PTPMetricConverter::ToMetric(ptpConfigs, values->pTPMetrics.data()));
        ConfigMetricConverter::ToMetric(currentConfig, &values->currentConfigMetric);
    }
    catch (const CollectionStopped&)
    {
    }
    catch (const std::exception& e)
    {
        // Once a stop is requested, a query failing with an exception is dropped rather than
        // logged.
        if (IsStopRequested())
        {
            return; // a query cut short by the stop
        }
        SnmpLog(LOG_ERR, "ThriftMonitoringCollector::Collect(), Error: %s\n", Dto::TextForm::Escape(e.what()).c_str());
    }
    catch (...)
    {
        // Any other throw is logged with fixed text, since it carries no message to read.
        SnmpLog(LOG_ERR, "ThriftMonitoringCollector::Collect(), Error: %s\n", "unknown exception");
    }
}

// Walks the member lists in map key order and keeps the first occurrence of each name. For
// example, {lag1: [eth1, eth2], lag2: [eth2, eth3]} gives [eth1, eth2, eth3].
std::vector<std::string> ThriftMonitoringCollector::GetEthNames(const std::map<std::string, Dto::IfInfo>& infos)
{
    // A set of the names seen keeps the check linear in the reply: a peer may
    // list tens of thousands of members per interface.
    std::vector<std::string> ethNames;
    // The views point at strings inside infos, which stays alive for the whole call; ethNames
    // holds its own copies.
    std::unordered_set<std::string_view> seen;
    for (const auto& entry : infos)
    {
        for (const auto& member : entry.second.IfList)
        {
            // insert reports false for a name already seen, so duplicates are skipped.
            if (seen.insert(member).second)
            {
                ethNames.push_back(member);
            }
        }
    }
    return ethNames;
}

// Always connects. An empty reply makes the name-based queries that follow return empty without
// connecting.
std::vector<std::string> ThriftMonitoringCollector::GetInterfaceNames()
{
    return Query<std::vector<std::string>>(&Factory::CreateZarnUboSwitchInterfacesProxyClient,
                                           [](auto& client, const Dto::Header& header)
                                           { return client.GetIfList(header); });
}

std::map<std::string, Dto::IfInfo>
ThriftMonitoringCollector::GetInterfacesInformation(const std::vector<std::string>& names)
{
    // An empty list is answered locally; no empty request is sent.
    if (names.empty())
    {
        return {};
    }
    // The lambda captures names by reference, and Query runs it before returning, so the reference
    // is still valid.
    return Query<std::map<std::string, Dto::IfInfo>>(&Factory::CreateZarnUboSwitchInterfacesProxyClient,
                                                     [&names](auto& client, const Dto::Header& header)
                                                     { return client.GetIfInfo(header, names); });
}

std::vector<Dto::EthInfo> ThriftMonitoringCollector::GetEthernetInformation(const std::vector<std::string>& ethNames)
{
    // Empty when no interface lists any members.
    if (ethNames.empty())
    {
        return {};
    }
    return Query<std::vector<Dto::EthInfo>>(&Factory::CreateZarnUboSwitchEthernetProxyClient,
                                            [&ethNames](auto& client, const Dto::Header& header)
                                            { return client.GetEthInfo(header, ethNames); });
}

std::map<std::string, std::vector<Dto::EthCnt>>
ThriftMonitoringCollector::GetEthernetCounters(const std::vector<std::string>& names)
{
    if (names.empty())
    {
        return {};
    }
    return Query<std::map<std::string, std::vector<Dto::EthCnt>>>(&Factory::CreateZarnUboSwitchInterfacesProxyClient,
                                                                  [&names](auto& client, const Dto::Header& header)
                                                                  { return client.GetEthCnt(header, names); });
}

std::map<std::string, std::vector<Dto::EthStat>>
ThriftMonitoringCollector::GetEthernetBandwidths(const std::vector<std::string>& names)
{
    if (names.empty())
    {
        return {};
    }
    return Query<std::map<std::string, std::vector<Dto::EthStat>>>(&Factory::CreateZarnUboSwitchInterfacesProxyClient,
                                                                   [&names](auto& client, const Dto::Header& header)
                                                                   { return client.GetEthStats(header, names); });
}

// Takes no input, so it always connects, even when there are no interfaces.
std::string ThriftMonitoringCollector::GetMainMacAddress()
{
    return Query<std::string>(&Factory::CreateZarnUboSwitchInterfacesProxyClient,
                              [](auto& client, const Dto::Header& header) { return client.GetMainMacAddr(header); });
}

Dto::LldpConfig ThriftMonitoringCollector::GetLLDPConfiguration()
{
    return Query<Dto::LldpConfig>(&Factory::CreateZarnUboSwitchLLDPProxyClient,
                                  [](auto& client, const Dto::Header& header) { return client.GetLldpConfig(header); });
}

std::vector<Dto::LldpInfo> ThriftMonitoringCollector::GetTopology()
{
    return Query<std::vector<Dto::LldpInfo>>(&Factory::CreateZarnUboSwitchLLDPProxyClient,
                                             [](auto& client, const Dto::Header& header)
                                             { return client.GetLldpInfo(header); });
}

std::vector<Dto::PTPConfig> ThriftMonitoringCollector::GetPTPConfigurations()
{
    return Query<std::vector<Dto::PTPConfig>>(&Factory::CreateZarnUboSwitchPTPProxyClient,
                                              [](auto& client, const Dto::Header& header)
                                              { return client.GetPTPConfig(header); });
}

Dto::ConfigFile ThriftMonitoringCollector::GetCurrentConfiguration()
{
    return Query<Dto::ConfigFile>(&Factory::CreateZarnUboSwitchConfigProxyClient,
                                  [](auto& client, const Dto::Header& header)
                                  { return client.GetCurrentConfig(header); });
}

} // namespace Qor::Monitoring
