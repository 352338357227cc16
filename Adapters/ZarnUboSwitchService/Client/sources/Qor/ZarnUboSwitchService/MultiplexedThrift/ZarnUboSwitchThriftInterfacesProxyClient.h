/*
 * Declares the Interfaces backend proxy, which binds the ThriftProxyClient base to the generated
 * InterfacesClient from GetInterfacesClient. It adds queries that return lists or maps keyed by
 * interface name, plus setters and deletes that take one named interface or a list of them.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "Interfaces" service.
class ZarnUboSwitchThriftInterfacesProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchInterfacesClient,
                               QorSwitchApi::InterfacesClient, &ZarnUboSwitchThriftClientsFabric::GetInterfacesClient>
{
public:
    explicit ZarnUboSwitchThriftInterfacesProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    std::vector<std::string> GetIfList(const Dto::Header& header) override;
    // The maps returned here are keyed by interface name; GetEthCnt and GetEthStats map each name
    // to a list of entries.
    std::map<std::string, Dto::IfInfo> GetIfInfo(const Dto::Header& header,
                                                 const std::vector<std::string>& ifList) override;
    std::map<std::string, std::vector<Dto::EthCnt>> GetEthCnt(const Dto::Header& header,
                                                              const std::vector<std::string>& ifList) override;
    std::map<std::string, std::vector<Dto::EthStat>> GetEthStats(const Dto::Header& header,
                                                                 const std::vector<std::string>& ifList) override;
    std::string GetMainMacAddr(const Dto::Header& header) override;
    std::map<std::string, std::string> GetMacAddr(const Dto::Header& header,
                                                  const std::vector<std::string>& ifList) override;
    // The single-interface setters take ifName, and the others take an ifList.
    void SetIfDescription(const Dto::Header& header, const std::string& ifName,
                          const std::string& description) override;
    void SetIfStatus(const Dto::Header& header, const std::vector<std::string>& ifList,
                     const Dto::IfStatus& status) override;
    // vid is a signed 16-bit value here and in AddToVlan and RemoveFromVlan, passed through to the
    // generated methods unchanged.
    void SetVID(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override;
    void SetIpConfig(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig) override;
    void AddToVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override;
    void RemoveFromVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override;
    // DeleteIfs and DeleteAllIfs forward to the generated Delete and DeleteAll.
    void DeleteIfs(const Dto::Header& header, const std::vector<std::string>& ifList) override;
    void DeleteAllIfs(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
