/*
 * Declares the Thrift handler for the Interfaces service on ServerHandler and
 * IInterfacesServerApplicationService. Read methods return lists, maps or strings through a
 * leading reference parameter. Write methods take either one interface name or an IfList, and the
 * VLAN methods also take an int16_t vid.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/Interfaces.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Interfaces": interface lists, state, counters and settings.
class Interfaces
    : public ServerHandler<QorSwitchApi::InterfacesIf, Domain::Interfaces::IInterfacesServerApplicationService>
{
public:
    explicit Interfaces(std::shared_ptr<Facade> facade);

    void GetIfList(std::vector<std::string>& result, const QorSwitchApi::Header_t& header) override;
    // GetInfo, GetCnt, GetStats and GetMacAddr return std::map, so entries come back ordered by
    // key.
    void GetInfo(std::map<std::string, QorSwitchApi::IfInfo_t>& result, const QorSwitchApi::Header_t& header,
                 const std::vector<std::string>& IfList) override;
    void GetCnt(std::map<std::string, std::vector<QorSwitchApi::EthCnt_t>>& result,
                const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList) override;
    void GetStats(std::map<std::string, std::vector<QorSwitchApi::EthStat_t>>& result,
                  const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList) override;
    void GetMainMacAddr(std::string& result, const QorSwitchApi::Header_t& header) override;
    void GetMacAddr(std::map<std::string, std::string>& result, const QorSwitchApi::Header_t& header,
                    const std::vector<std::string>& IfList) override;
    void SetDescription(const QorSwitchApi::Header_t& header, const std::string& IfName,
                        const std::string& Description) override;
    void SetStatus(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                   const QorSwitchApi::IfStatus_t::type status) override;
    void SetVID(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                const int16_t vid) override;
    void SetIpConfig(const QorSwitchApi::Header_t& header, const std::string& IfName,
                     const QorSwitchApi::IfIpConfig_t& IfIp) override;
    void AddToVlan(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                   const int16_t vid) override;
    void RemoveFromVlan(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList,
                        const int16_t vid) override;
    // Delete and DeleteAll keep short Thrift names; the service methods behind them are DeleteIfs
    // and DeleteAllIfs.
    void Delete(const QorSwitchApi::Header_t& header, const std::vector<std::string>& IfList) override;
    void DeleteAll(const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
