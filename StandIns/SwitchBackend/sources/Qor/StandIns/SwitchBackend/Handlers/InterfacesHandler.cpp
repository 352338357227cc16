/*
 * Implements the interface service in memory over one shared switch state, which is reached
 * through LockState. Queries read the `interfaces` map and answer for the names in the request.
 * Setters go through ForEachNamed, which checks every name before it changes any. Counters and
 * rates are not stored: PerPort builds them from FixedData for each member port of the selected
 * interfaces. Delete and DeleteAll keep Ethernet ports and remove the matching
 * protection-switching entries along with the interfaces.
 */
#include <algorithm>

#include "Interfaces.h"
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

// Interfaces are the 48 Ethernet ports plus the protection-switching,
// link-aggregation and virtual interfaces configured since the start. A
// list without names selects every interface in the queries.
class InterfacesHandler : public InterfacesIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void GetIfList(std::vector<std::string>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        // The port names come first, copied as given. Ethernet entries in `interfaces` are skipped
        // in the loop below so that ports are not listed twice; only the other kinds are added
        // after them.
        _return = state->portNames;
        for (auto const& entry : state->interfaces)
        {
            if (entry.second.Type != IfType_t::Ethernet)
            {
                _return.push_back(entry.first);
            }
        }
    }

    void GetInfo(std::map<std::string, IfInfo_t>& _return, Header_t const& header,
                 std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, IfList);
        auto state = LockState();
        // The reply maps each selected name to a full copy of its IfInfo_t record, including the
        // member list and VLANs.
        ForSelected(state->interfaces, IfList,
                    [&](std::string const& name, IfInfo_t const& info) { _return[name] = info; });
    }

    void GetCnt(std::map<std::string, std::vector<EthCnt_t>>& _return, Header_t const& header,
                std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, IfList);
        // FixedData::Counters is passed as the function that makes one record from a port index,
        // so the counters do not depend on any stored state.
        PerPort(IfList, _return, FixedData::Counters);
    }

    void GetStats(std::map<std::string, std::vector<EthStat_t>>& _return, Header_t const& header,
                  std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, IfList);
        PerPort(IfList, _return, FixedData::Rates);
    }

    void GetMainMacAddr(std::string& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::MainMacAddress();
    }

    void GetMacAddr(std::map<std::string, std::string>& _return, Header_t const& header,
                    std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, IfList);
        auto state = LockState();
        // The reply holds only the stored MAC of each selected interface. Link-aggregation and
        // protection-switching interfaces carry the MAC they copied from a member when they were
        // configured.
        ForSelected(state->interfaces, IfList,
                    [&](std::string const& name, IfInfo_t const& info) { _return[name] = info.MacAddr; });
    }

    void SetDescription(Header_t const& header, std::string const& IfName, std::string const& Description) override
    {
        QOR_STANDIN_ENTER(header, IfName, Description);
        auto state = LockState();
        // operator[] is used only after RequireAll has checked IfName, so it is not meant to
        // create an entry.
        RequireAll(state->interfaces, {IfName}, "interface");
        state->interfaces[IfName].Description = Description;
    }

    void SetStatus(Header_t const& header, std::vector<std::string> const& IfList, IfStatus_t::type status) override
    {
        QOR_STANDIN_ENTER(header, IfList, status);
        ForEachNamed(IfList, [&](IfInfo_t& info) { info.Status = status; });
    }

    void SetVID(Header_t const& header, std::vector<std::string> const& IfList, int16_t vid) override
    {
        QOR_STANDIN_ENTER(header, IfList, vid);
        ForEachNamed(IfList, [&](IfInfo_t& info) { info.Vid = vid; });
    }

    void SetIpConfig(Header_t const& header, std::string const& IfName, IfIpConfig_t const& IfIp) override
    {
        QOR_STANDIN_ENTER(header, IfName, IfIp);
        // __set_IpConfig stores the value and also marks the optional field as set, so the IP
        // configuration appears in later GetInfo replies.
        ForEachNamed({IfName}, [&](IfInfo_t& info) { info.__set_IpConfig(IfIp); });
    }

    void AddToVlan(Header_t const& header, std::vector<std::string> const& IfList, int16_t vid) override
    {
        QOR_STANDIN_ENTER(header, IfList, vid);
        ForEachNamed(IfList,
                     [&](IfInfo_t& info)
                     {
                         // The vid is added only when it is missing, so repeated calls do not
                         // create duplicates. For example, Vlan {1, 5} stays {1, 5} after adding 5
                         // and becomes {1, 5, 7} after adding 7. The Vid field is not changed.
                         if (std::find(info.Vlan.begin(), info.Vlan.end(), vid) == info.Vlan.end())
                         {
                             info.Vlan.push_back(vid);
                         }
                     });
    }

    void RemoveFromVlan(Header_t const& header, std::vector<std::string> const& IfList, int16_t vid) override
    {
        QOR_STANDIN_ENTER(header, IfList, vid);
        // Erase-remove drops every copy of vid and leaves the list unchanged when vid is absent.
        // Vid itself is left as it was.
        ForEachNamed(IfList, [&](IfInfo_t& info)
                     { info.Vlan.erase(std::remove(info.Vlan.begin(), info.Vlan.end(), vid), info.Vlan.end()); });
    }

    void Delete(Header_t const& header, std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, IfList);
        auto state = LockState();
        RequireAll(state->interfaces, IfList, "interface");
        // All names are checked, both for existence and for being a physical port, before any of
        // them is erased. A list that mixes a LAG with an Ethernet port therefore removes nothing.
        for (auto const& name : IfList)
        {
            if (state->interfaces[name].Type == IfType_t::Ethernet)
            {
                Refuse(ErrorCode_t::InvalidArgument, "'" + name + "' is a physical port and cannot be deleted");
            }
        }
        for (auto const& name : IfList)
        {
            state->interfaces.erase(name);
            // A protection-switching interface also has an entry in protectionSwitching under the
            // same name. That entry is dropped here so that GetParam and GetStatus no longer
            // report it. For other kinds of interface this erase does nothing.
            state->protectionSwitching.erase(name);
        }
    }

    void DeleteAll(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        for (auto entry = state->interfaces.begin(); entry != state->interfaces.end();)
        {
            // map::erase returns the next iterator, so the loop moves forward in both branches.
            // Only Ethernet ports survive.
            entry = entry->second.Type == IfType_t::Ethernet ? std::next(entry) : state->interfaces.erase(entry);
        }
        // Every protection-switching interface is non-Ethernet and was removed above, so all of
        // their entries can be cleared at once.
        state->protectionSwitching.clear();
    }

private:
    // All-or-nothing: refuses before changing anything when a name is unknown.
    template <typename Change>
    void ForEachNamed(std::vector<std::string> const& names, Change change)
    {
        // The lock is taken here and not by the callers. SetStatus, SetVID, SetIpConfig and the
        // VLAN setters therefore take no lock themselves. The changes are applied in list order,
        // and a name listed twice is changed twice.
        auto state = LockState();
        RequireAll(state->interfaces, names, "interface");
        for (auto const& name : names)
        {
            change(state->interfaces[name]);
        }
    }

    // One record per Ethernet port under each selected interface.
    template <typename Record>
    void PerPort(std::vector<std::string> const& names, std::map<std::string, std::vector<Record>>& result,
                 Record (*make)(std::size_t))
    {
        auto state = LockState();
        ForSelected(state->interfaces, names,
                    [&](std::string const& name, IfInfo_t const& info)
                    {
                        // The entry is created before the loop, so a selected interface with no
                        // valid member ports still shows up in the reply, with an empty vector.
                        auto& records = result[name];
                        for (auto const& port : info.IfList)
                        {
                            auto const index = FixedData::PortIndex(port);
                            // Names whose index is not below PortCount are skipped. For example,
                            // an IfList of {port A, port B, "x"}, where "x" is not a port name,
                            // yields two records, made from the indices of A and B.
                            if (index < FixedData::PortCount)
                            {
                                records.push_back(make(index));
                            }
                        }
                    });
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeInterfacesService(HandlerContext const& context)
{
    // The handler is owned by the generated Thrift processor through a shared_ptr and lives as
    // long as that processor does.
    return std::make_shared<InterfacesProcessor>(std::make_shared<InterfacesHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
