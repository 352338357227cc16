/*
 * Creates or replaces link-aggregation groups in the shared interface map. A group becomes an
 * IfInfo_t of type BasicLag whose IfList holds the listed ports, so the interface service reports
 * it and gives one counter record per listed port.
 */
#include "LagIf.h"
#include "Qor/StandIns/SwitchBackend/FixedData.h"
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

// A link-aggregation group is an interface of type BasicLag over its ports.
class LagIfHandler : public LagIfIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Configure(Header_t const& header, std::string const& lagName, std::vector<std::string> const& EthList) override
    {
        QOR_STANDIN_ENTER(header, lagName, EthList);
        auto state = LockState();
        if (lagName.empty())
        {
            Refuse(ErrorCode_t::InvalidArgument, "link-aggregation group name is empty");
        }
        // Each listed port must be known in portConfigs. An empty EthList passes this check and
        // produces a group with no members.
        RequireAll(state->portConfigs, EthList, "port");
        auto const existing = state->interfaces.find(lagName);
        // A name already used by another LAG is reconfigured. Any other kind of interface with
        // that name is refused.
        if (existing != state->interfaces.end() && existing->second.Type != IfType_t::BasicLag)
        {
            Refuse(ErrorCode_t::AlreadyInUse, "interface '" + lagName + "' exists already");
        }
        IfInfo_t info;
        info.Type = IfType_t::BasicLag;
        info.Status = IfStatus_t::Enabled;
        // Reconfiguring builds a fresh record, so an earlier SetStatus, SetVID or AddToVlan on the
        // group is replaced by Enabled, VID 1 and VLAN {1}.
        info.Vid = 1;
        // The group uses the MAC of its first listed port. With no ports it uses the switch's main
        // MAC.
        info.MacAddr = EthList.empty() ? FixedData::MainMacAddress() : state->interfaces[EthList.front()].MacAddr;
        info.Vlan = {1};
        info.IfList = EthList;
        state->interfaces[lagName] = info;
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeLagIfService(HandlerContext const& context)
{
    return std::make_shared<LagIfProcessor>(std::make_shared<LagIfHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
