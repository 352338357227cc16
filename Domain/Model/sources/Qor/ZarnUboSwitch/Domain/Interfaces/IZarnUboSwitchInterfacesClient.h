/*
 * Abstract client of the interfaces backend: list interfaces, read info, counters, statistics and
 * MAC addresses for a list of them, set a description, status, vid, IP config or VLAN membership,
 * or delete some or all of them. Single-interface calls take an ifName string and batch calls take
 * an ifList vector.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the Interfaces service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchInterfacesClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchInterfacesClient() override = default;

    virtual std::vector<std::string> GetIfList(const Dto::Header& header) = 0;
    virtual std::map<std::string, Dto::IfInfo> GetIfInfo(const Dto::Header& header,
                                                         const std::vector<std::string>& ifList) = 0;
    // Each key maps to a vector, so one key can carry several EthCnt entries; GetEthStats has the
    // same shape with EthStat.
    virtual std::map<std::string, std::vector<Dto::EthCnt>> GetEthCnt(const Dto::Header& header,
                                                                      const std::vector<std::string>& ifList) = 0;
    virtual std::map<std::string, std::vector<Dto::EthStat>> GetEthStats(const Dto::Header& header,
                                                                         const std::vector<std::string>& ifList) = 0;
    virtual std::string GetMainMacAddr(const Dto::Header& header) = 0;
    // GetMacAddr returns one string per key, while GetMainMacAddr returns a single string and
    // takes only the header.
    virtual std::map<std::string, std::string> GetMacAddr(const Dto::Header& header,
                                                          const std::vector<std::string>& ifList) = 0;
    virtual void SetIfDescription(const Dto::Header& header, const std::string& ifName,
                                  const std::string& description) = 0;
    virtual void SetIfStatus(const Dto::Header& header, const std::vector<std::string>& ifList,
                             const Dto::IfStatus& status) = 0;
    // SetVID applies one vid to the whole list, and AddToVlan and RemoveFromVlan change
    // membership; all three take vid as std::int16_t.
    virtual void SetVID(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) = 0;
    virtual void SetIpConfig(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig) = 0;
    virtual void AddToVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) = 0;
    virtual void RemoveFromVlan(const Dto::Header& header, const std::vector<std::string>& ifList,
                                std::int16_t vid) = 0;
    // DeleteAllIfs takes no list; this declaration does not fix what DeleteIfs does with an empty
    // list.
    virtual void DeleteIfs(const Dto::Header& header, const std::vector<std::string>& ifList) = 0;
    virtual void DeleteAllIfs(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
