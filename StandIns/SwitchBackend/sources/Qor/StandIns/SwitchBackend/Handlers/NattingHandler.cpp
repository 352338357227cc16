/*
 * Stores NAT configurations and NAT flows in memory as two independent lists in the shared state.
 * Configurations are unique by name. Flows are matched by SameFlow, which ignores Status, so
 * AddFlow replaces an existing flow and DeleteByFlow can find it whatever its status. Deleting a
 * configuration leaves all flows in place. Only DeleteAll clears both lists.
 */
#include <algorithm>

#include "Natting.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// A flow is identified by its direction and both sides; its status is
// state, not identity. Flows keep the user, persistence and TTL they were
// added with, and are returned exactly as given.
bool SameFlow(NatFlow_t left, NatFlow_t right)
{
    // Both arguments are copies, so blanking them here does not touch the caller's flows. The
    // isset flag and the value are both made equal, so the generated operator== ignores Status
    // completely. For example, two flows that differ only in Status, one of them with Status
    // unset, compare equal.
    left.__isset.Status = false;
    right.__isset.Status = false;
    left.Status = right.Status;
    return left == right;
}

class NattingHandler : public NattingIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Add(Header_t const& header, Nat_t const& nat) override
    {
        QOR_STANDIN_ENTER(header, nat);
        auto state = LockState();
        if (nat.Name.empty())
        {
            // An empty name is refused before the duplicate check.
            Refuse(ErrorCode_t::InvalidArgument, "NAT configuration name is empty");
        }
        if (FindNat(*state, nat.Name) != state->nats.end())
        {
            Refuse(ErrorCode_t::AlreadyInUse, "NAT configuration '" + nat.Name + "' exists already");
        }
        // The configuration is appended as given, and GetInfos reports it in insertion order.
        state->nats.push_back(nat);
    }

    void Delete(Header_t const& header, std::string const& natName) override
    {
        QOR_STANDIN_ENTER(header, natName);
        auto state = LockState();
        auto const found = FindNat(*state, natName);
        if (found == state->nats.end())
        {
            Refuse(ErrorCode_t::NotFound, "NAT configuration '" + natName + "' does not exist");
        }
        state->nats.erase(found);
    }

    void AddFlow(Header_t const& header, NatFlow_t const& route, std::string const& UserId, bool Persistent,
                 int16_t TTL) override
    {
        QOR_STANDIN_ENTER(header, route, UserId, Persistent, TTL);
        auto state = LockState();
        // An equal flow (ignoring Status) is removed and the new one is appended. The flow moves
        // to the end and takes the new status, user id, persistence flag and TTL.
        RemoveFlows(*state, [&](auto const& stored) { return SameFlow(stored.entry, route); });
        state->flows.push_back({route, UserId, Persistent, TTL});
    }

    // An empty UserId deletes the listed flows whoever added them.
    void DeleteByFlow(Header_t const& header, std::vector<NatFlow_t> const& routeList,
                      std::string const& UserId) override
    {
        QOR_STANDIN_ENTER(header, routeList, UserId);
        auto state = LockState();
        RemoveFlows(*state,
                    [&](auto const& stored)
                    {
                        // A flow is removed when the user matches (an empty UserId matches any
                        // user) and some listed flow equals it apart from Status. An empty
                        // routeList removes nothing.
                        return (UserId.empty() || stored.userId == UserId) &&
                               std::any_of(routeList.begin(), routeList.end(),
                                           [&](NatFlow_t const& listed) { return SameFlow(listed, stored.entry); });
                    });
    }

    void DeleteByUserId(Header_t const& header, std::vector<std::string> const& UserIdList) override
    {
        QOR_STANDIN_ENTER(header, UserIdList);
        auto state = LockState();
        // Removes each flow whose user id appears in the list. An empty list removes nothing.
        RemoveFlows(*state, [&](auto const& stored)
                    { return std::find(UserIdList.begin(), UserIdList.end(), stored.userId) != UserIdList.end(); });
    }

    void DeleteAllFlows(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        // Only flows are cleared here; NAT configurations stay.
        LockState()->flows.clear();
    }

    void DeleteAll(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        state->flows.clear();
        state->nats.clear();
    }

    void KeepAlive(Header_t const& header, std::vector<std::string> const& UserIdList) override
    {
        // Only the entry hook runs. Stored TTLs are not refreshed or counted down.
        QOR_STANDIN_ENTER(header, UserIdList);
    }

    void GetInfos(NattingInfo_t& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        // Configurations are copied whole. For flows, only the stored NatFlow_t part is appended,
        // without user id, persistence flag or TTL.
        _return.Nats = state->nats;
        for (auto const& stored : state->flows)
        {
            _return.Flows.push_back(stored.entry);
        }
    }

private:
    static std::vector<Nat_t>::iterator FindNat(SwitchData& data, std::string const& name)
    {
        return std::find_if(data.nats.begin(), data.nats.end(), [&](Nat_t const& nat) { return nat.Name == name; });
    }

    template <typename Match>
    static void RemoveFlows(SwitchData& data, Match match)
    {
        // This is the erase-remove step shared by every flow deletion. It keeps the order of the
        // flows that remain.
        data.flows.erase(std::remove_if(data.flows.begin(), data.flows.end(), match), data.flows.end());
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeNattingService(HandlerContext const& context)
{
    return std::make_shared<NattingProcessor>(std::make_shared<NattingHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
