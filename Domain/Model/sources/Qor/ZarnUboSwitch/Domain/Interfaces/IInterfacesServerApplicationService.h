/*
 * Declares the operations the Interfaces server handler calls: listing, reading info, counters,
 * statistics and MAC addresses, changing description, status, VID, IP settings and VLAN
 * membership, and deleting. Every operation takes the request Header first. Its destructor is
 * protected and non-virtual, so code holding only this interface cannot delete the implementation
 * through it.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the Interfaces server handler calls; every operation returns its result or throws DomainException.
class IInterfacesServerApplicationService
{
public:
    virtual std::vector<std::string> GetIfList(const Dto::Header& header) = 0;
    // The read operations return std::map keyed by string, so each key appears at most once even
    // when a name repeats in ifList.
    virtual std::map<std::string, Dto::IfInfo> GetIfInfo(const Dto::Header& header,
                                                         const std::vector<std::string>& ifList) = 0;
    virtual std::map<std::string, std::vector<Dto::EthCnt>> GetEthCnt(const Dto::Header& header,
                                                                      const std::vector<std::string>& ifList) = 0;
    virtual std::map<std::string, std::vector<Dto::EthStat>> GetEthStats(const Dto::Header& header,
                                                                         const std::vector<std::string>& ifList) = 0;
    virtual std::string GetMainMacAddr(const Dto::Header& header) = 0;
    virtual std::map<std::string, std::string> GetMacAddr(const Dto::Header& header,
                                                          const std::vector<std::string>& ifList) = 0;
    // SetIfDescription and SetIpConfig act on one name, while SetIfStatus and the VLAN operations
    // take a list.
    virtual void SetIfDescription(const Dto::Header& header, const std::string& ifName,
                                  const std::string& description) = 0;
    virtual void SetIfStatus(const Dto::Header& header, const std::vector<std::string>& ifList,
                             const Dto::IfStatus& status) = 0;
    // vid is a std::int16_t, so a value above 32767 cannot be passed; the same vid applies to
    // every name in ifList.
    virtual void SetVID(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) = 0;
    virtual void SetIpConfig(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig) = 0;
    virtual void AddToVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) = 0;
    virtual void RemoveFromVlan(const Dto::Header& header, const std::vector<std::string>& ifList,
                                std::int16_t vid) = 0;
    virtual void DeleteIfs(const Dto::Header& header, const std::vector<std::string>& ifList) = 0;
    // Takes no list, unlike DeleteIfs.
    virtual void DeleteAllIfs(const Dto::Header& header) = 0;

protected:
    // Never destroyed through this interface.
    ~IInterfacesServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
