/*
 * Declares a collector that reads the switch through Thrift proxy clients made by a factory it
 * owns. Each private getter is one remote call built on the Query template. Collect runs the
 * getters in a fixed order and converts their replies into the store. GetEthNames is a pure helper
 * that turns the interface replies into the name list the Ethernet query needs.
 */
#pragma once

#include "Qor/Monitoring/IMonitoringCollector.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMonitoringClientFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qor::Monitoring
{

// Polls the manager's monitoring server in eleven queries, one connection
// each, and writes the store only once every query has answered.
class ThriftMonitoringCollector : public IMonitoringCollector
{
public:
    // Throws std::invalid_argument when the factory is null.
    explicit ThriftMonitoringCollector(
        std::unique_ptr<Qor::ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMonitoringClientFactory> clientFactory);

    // Leaves the store untouched when any query fails or a stop is seen before the writes.
    void Collect(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values) override;

    // Member names of the interfaces, in map order, each once.
    static std::vector<std::string>
    GetEthNames(const std::map<std::string, Qor::ZarnUboSwitch::Domain::Dto::IfInfo>& infos);

private:
    // create names the factory method that builds the proxy type; call receives the open client
    // and a request header.
    template <typename Result, typename Client, typename Call>
    Result Query(std::unique_ptr<Client> (
                     Qor::ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMonitoringClientFactory::*create)(),
                 Call call);

    std::vector<std::string> GetInterfaceNames();
    // Given an empty name list, this getter and the other name-based getters return an empty
    // result and make no connection.
    std::map<std::string, Qor::ZarnUboSwitch::Domain::Dto::IfInfo>
    GetInterfacesInformation(const std::vector<std::string>& names);
    std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthInfo>
    GetEthernetInformation(const std::vector<std::string>& ethNames);
    std::map<std::string, std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthCnt>>
    GetEthernetCounters(const std::vector<std::string>& names);
    std::map<std::string, std::vector<Qor::ZarnUboSwitch::Domain::Dto::EthStat>>
    GetEthernetBandwidths(const std::vector<std::string>& names);
    std::string GetMainMacAddress();
    Qor::ZarnUboSwitch::Domain::Dto::LldpConfig GetLLDPConfiguration();
    std::vector<Qor::ZarnUboSwitch::Domain::Dto::LldpInfo> GetTopology();
    std::vector<Qor::ZarnUboSwitch::Domain::Dto::PTPConfig> GetPTPConfigurations();
    Qor::ZarnUboSwitch::Domain::Dto::ConfigFile GetCurrentConfiguration();

    // Never null after construction.
    std::unique_ptr<Qor::ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMonitoringClientFactory> m_clientFactory;
};

} // namespace Qor::Monitoring
