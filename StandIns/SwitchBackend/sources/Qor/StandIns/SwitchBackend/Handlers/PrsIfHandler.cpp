/*
 * Manages protection-switching interfaces. Each one lives in two maps under the same name: a
 * BasicPrs entry in `interfaces` and a ProtectionSwitching entry that holds its members,
 * parameters and forced state. Configure writes both entries. The other calls check and change
 * only the protectionSwitching map. InterfacesHandler::Delete and DeleteAll remove both entries
 * together.
 */
#include "PrsIf.h"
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

// A protection-switching interface is also an interface of type BasicPrs
// whose IfList holds its two members.
class PrsIfHandler : public PrsIfIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Configure(Header_t const& header, std::string const& prsName, std::string const& primaryIf,
                   std::string const& secondaryIf) override
    {
        QOR_STANDIN_ENTER(header, prsName, primaryIf, secondaryIf);
        auto state = LockState();
        if (prsName.empty())
        {
            Refuse(ErrorCode_t::InvalidArgument, "protection-switching interface name is empty");
        }
        // The members may be any existing interfaces, including ports, LAGs or other
        // protection-switching interfaces. Existence is checked before the members are compared,
        // so an unknown name is reported even when both names are the same.
        RequireAll(state->interfaces, {primaryIf, secondaryIf}, "interface");
        if (primaryIf == secondaryIf)
        {
            Refuse(ErrorCode_t::InvalidArgument, "primary and secondary interface are the same");
        }
        auto const existing = state->interfaces.find(prsName);
        // A name already used by a protection-switching interface is reconfigured. Any other kind
        // of interface with that name is refused.
        if (existing != state->interfaces.end() && existing->second.Type != IfType_t::BasicPrs)
        {
            Refuse(ErrorCode_t::AlreadyInUse, "interface '" + prsName + "' exists already");
        }
        ProtectionSwitching prs;
        prs.primaryIf = primaryIf;
        prs.secondaryIf = secondaryIf;
        // A freshly constructed ProtectionSwitching replaces any earlier entry, so parameters set
        // by SetParam and a state forced by ForcePath are lost on reconfiguration.
        state->protectionSwitching[prsName] = prs;

        IfInfo_t info;
        info.Type = IfType_t::BasicPrs;
        info.Status = IfStatus_t::Enabled;
        // The VID, MAC and VLAN list are copied from the primary member once, here. Later changes
        // to the primary are not reflected.
        info.Vid = state->interfaces[primaryIf].Vid;
        info.MacAddr = state->interfaces[primaryIf].MacAddr;
        info.Vlan = state->interfaces[primaryIf].Vlan;
        info.IfList = {primaryIf, secondaryIf};
        state->interfaces[prsName] = info;
    }

    void SetParam(Header_t const& header, std::vector<std::string> const& prsList, PrsParam_t const& param) override
    {
        QOR_STANDIN_ENTER(header, prsList, param);
        auto state = LockState();
        RequireAll(state->protectionSwitching, prsList, "protection-switching interface");
        for (auto const& name : prsList)
        {
            // The whole parameter struct is replaced, not merged field by field.
            state->protectionSwitching[name].param = param;
        }
    }

    void GetParam(std::map<std::string, PrsParam_t>& _return, Header_t const& header,
                  std::vector<std::string> const& prsList) override
    {
        QOR_STANDIN_ENTER(header, prsList);
        auto state = LockState();
        // The reply holds the stored parameters of each selected interface.
        ForSelected(state->protectionSwitching, prsList,
                    [&](std::string const& name, ProtectionSwitching const& prs) { _return[name] = prs.param; });
    }

    void GetStatus(std::map<std::string, PrsState_t::type>& _return, Header_t const& header,
                   std::vector<std::string> const& prsList) override
    {
        QOR_STANDIN_ENTER(header, prsList);
        auto state = LockState();
        // The state changes only through ForcePath and Reset, so the reply shows either a forced
        // path, IsOnWorkingPath, or the initial value of a new entry.
        ForSelected(state->protectionSwitching, prsList,
                    [&](std::string const& name, ProtectionSwitching const& prs) { _return[name] = prs.state; });
    }

    void ForcePath(Header_t const& header, std::vector<std::string> const& prsList, PrsPath_t::type path) override
    {
        QOR_STANDIN_ENTER(header, prsList, path);
        // The path is checked before the lock is taken, so an invalid path is refused even when
        // prsList contains unknown names.
        if (path != PrsPath_t::Primary && path != PrsPath_t::Secondary)
        {
            Refuse(ErrorCode_t::InvalidArgument, "path " + to_string(path) + " is neither Primary nor Secondary");
        }
        auto state = LockState();
        RequireAll(state->protectionSwitching, prsList, "protection-switching interface");
        for (auto const& name : prsList)
        {
            // Primary maps to ForceWorkingPath and Secondary maps to ForceProtectionPath.
            state->protectionSwitching[name].state =
                path == PrsPath_t::Primary ? PrsState_t::ForceWorkingPath : PrsState_t::ForceProtectionPath;
        }
    }

    void Reset(Header_t const& header, std::vector<std::string> const& prsList) override
    {
        QOR_STANDIN_ENTER(header, prsList);
        auto state = LockState();
        RequireAll(state->protectionSwitching, prsList, "protection-switching interface");
        for (auto const& name : prsList)
        {
            // Each listed interface goes back to IsOnWorkingPath. The parameters are left
            // unchanged.
            state->protectionSwitching[name].state = PrsState_t::IsOnWorkingPath;
        }
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakePrsIfService(HandlerContext const& context)
{
    return std::make_shared<PrsIfProcessor>(std::make_shared<PrsIfHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
