#include <algorithm>

#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"
#include "Vlan.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// The members of a VLAN are the interfaces whose VLAN list holds its id
// (Interfaces.AddToVlan and RemoveFromVlan).
class VlanHandler : public VlanIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Add(Header_t const& header, int16_t VlanId, VlanProp_t const& prop) override
    {
        QOR_STANDIN_ENTER(header, VlanId, prop);
        auto state = LockState();
        // An id already present is refused as AlreadyInUse; SetProperties is the call that
        // replaces the properties of an existing VLAN.
        if (state->vlans.count(VlanId) != 0)
        {
            Refuse(ErrorCode_t::AlreadyInUse, "VLAN " + std::to_string(VlanId) + " exists already");
        }
        state->vlans[VlanId] = prop;
    }

    void SetProperties(Header_t const& header, int16_t VlanId, VlanProp_t const& prop) override
    {
        QOR_STANDIN_ENTER(header, VlanId, prop);
        auto state = LockState();
        Require(*state, {VlanId});
        state->vlans[VlanId] = prop;
    }

    void Delete(Header_t const& header, std::vector<int16_t> const& VlanIdList) override
    {
        QOR_STANDIN_ENTER(header, VlanIdList);
        auto state = LockState();
        // Every id is checked before any is erased, so a list with one unknown id is refused ahead
        // of any erase; a repeated id erases once and then finds nothing.
        Require(*state, VlanIdList);
        for (auto const id : VlanIdList)
        {
            state->vlans.erase(id);
        }
    }

    void DeleteAll(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        // VLAN 1 goes too, while interfaces keep the ids in their lists; GetDesc walks only the
        // map, so such stale ids show up nowhere.
        LockState()->vlans.clear();
    }

    void GetDesc(std::vector<VlanDesc_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        for (auto const& vlan : state->vlans)
        {
            VlanDesc_t desc;
            desc.VlanId = vlan.first;
            desc.VlanProperties = vlan.second;
            // Example: with the initial data every port lists VLAN 1, so VLAN 1's IfList holds
            // every port name, in map order.
            for (auto const& entry : state->interfaces)
            {
                auto const& ids = entry.second.Vlan;
                if (std::find(ids.begin(), ids.end(), vlan.first) != ids.end())
                {
                    desc.IfList.push_back(entry.first);
                }
            }
            _return.push_back(desc);
        }
    }

private:
    static void Require(SwitchData const& data, std::vector<int16_t> const& ids)
    {
        for (auto const id : ids)
        {
            if (data.vlans.count(id) == 0)
            {
                Refuse(ErrorCode_t::NotFound, "VLAN " + std::to_string(id) + " does not exist");
            }
        }
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeVlanService(HandlerContext const& context)
{
    return std::make_shared<VlanProcessor>(std::make_shared<VlanHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
