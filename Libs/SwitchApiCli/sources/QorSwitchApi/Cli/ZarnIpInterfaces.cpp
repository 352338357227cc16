/*
 * Builds single-interface and all-interface lookups on ZarnIpInterfaces' map-returning calls. Each
 * single lookup sends a one-name list, then picks that name out of the reply map with TakeEntry.
 * GetAllInfo chains the interface list into an information request.
 */
#include "QorSwitchApi/Cli/ZarnIpInterfaces.h"

#include <stdexcept>

namespace QorSwitchApi
{
namespace Cli
{

namespace
{

// Copies the entry stored under exactly name; result is untouched otherwise.
template <typename Map, typename Value>
void TakeEntry(Map const& reply, std::string const& name, Value& result)
{
    // map::find needs an exact key match, so a reply keyed under any other spelling counts as not
    // found.
    auto const found = reply.find(name);
    if (found == reply.end())
    {
        throw std::runtime_error("IfName " + name + " not found");
    }
    result = found->second;
}

} // namespace

void ZarnIpInterfaces::GetInfo(IfInfo_t& result, std::string const& name)
{
    std::map<std::string, IfInfo_t> reply;
    // Other entries the server may include in the reply are discarded along with the local map.
    GetInfos(reply, Names{name});
    TakeEntry(reply, name, result);
}

void ZarnIpInterfaces::GetCnt(std::vector<EthCnt_t>& result, std::string const& name)
{
    std::map<std::string, std::vector<EthCnt_t>> reply;
    GetCnt(reply, Names{name});
    TakeEntry(reply, name, result);
}

void ZarnIpInterfaces::GetStats(std::vector<EthStat_t>& result, std::string const& name)
{
    std::map<std::string, std::vector<EthStat_t>> reply;
    GetStats(reply, Names{name});
    TakeEntry(reply, name, result);
}

// This takes two round trips. An interface added or removed between them is missed or rejected by
// the second call.
void ZarnIpInterfaces::GetAllInfo(std::map<std::string, IfInfo_t>& result)
{
    Names names;
    // With an empty interface list, GetInfos is still sent, with an empty name list.
    GetIfList(names);
    GetInfos(result, names);
}

} // namespace Cli
} // namespace QorSwitchApi
