/*
 * Forwards NAT calls to NattingClient with the wrapper's header. NAT rules are added and deleted
 * by name. Flows are added under a user id with persistence and ttl, and can be kept alive or
 * deleted per flow, per user id, or all together.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Natting.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpNatting : public ServiceWrapper<NattingClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpNatting, Natting)

    void Add(Nat_t const& nat) { client->Add(header, nat); }
    void Delete(std::string const& natName) { client->Delete(header, natName); }
    // persistent and ttl are passed through as given, and ttl is the IDL's int16.
    void AddFlow(NatFlow_t const& flow, std::string const& userId, bool persistent, int16_t ttl)
    {
        client->AddFlow(header, flow, userId, persistent, ttl);
    }
    void DeleteByFlow(std::vector<NatFlow_t> const& flows, std::string const& userId)
    {
        client->DeleteByFlow(header, flows, userId);
    }
    void DeleteByUserId(std::vector<std::string> const& userIds) { client->DeleteByUserId(header, userIds); }
    // DeleteAllFlows targets flows only. DeleteAll is a separate service call.
    void DeleteAllFlows() { client->DeleteAllFlows(header); }
    void DeleteAll() { client->DeleteAll(header); }
    void KeepAlive(std::vector<std::string> const& userIds) { client->KeepAlive(header, userIds); }
    // The one-id form sends a one-element list.
    void KeepAlive(std::string const& userId) { KeepAlive(std::vector<std::string>{userId}); }
    void GetInfos(NattingInfo_t& result) { client->GetInfos(result, header); }
};

} // namespace Cli
} // namespace QorSwitchApi
