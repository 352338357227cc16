/*
 * Wraps the Interfaces service for the console. List forms take a vector of interface names, and
 * one-name forms wrap a single name into that list. Single-name reads from the .cpp look the name
 * up in the returned map. VLAN ids are accepted unsigned and narrowed to the IDL's i16. Every call
 * carries the wrapper's header and rethrows whatever the client throws.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Interfaces.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpInterfaces : public ServiceWrapper<InterfacesClient>
{
public:
    using Names = std::vector<std::string>;
    QOR_CLI_WRAPPER(ZarnIpInterfaces, Interfaces)

    void GetIfList(Names& result) { client->GetIfList(result, header); }
    // Returns the switch's main MAC address as the service formats it, with no parsing here.
    void GetMainMacAddr(std::string& result) { client->GetMainMacAddr(result, header); }
    // The reply map is keyed by interface name, with one MAC string per name.
    void GetMacAddr(std::map<std::string, std::string>& result, Names const& names)
    {
        client->GetMacAddr(result, header, names);
    }
    // Named GetInfos to leave GetInfo free for the one-name form. It calls the service's GetInfo.
    void GetInfos(std::map<std::string, IfInfo_t>& result, Names const& names)
    {
        client->GetInfo(result, header, names);
    }
    void GetCnt(std::map<std::string, std::vector<EthCnt_t>>& result, Names const& names)
    {
        client->GetCnt(result, header, names);
    }
    void GetStats(std::map<std::string, std::vector<EthStat_t>>& result, Names const& names)
    {
        client->GetStats(result, header, names);
    }
    void SetDescription(std::string const& name, std::string const& description)
    {
        client->SetDescription(header, name, description);
    }
    // A single call sets the same status on every listed interface.
    void SetStatus(Names const& names, IfStatus_t::type status) { client->SetStatus(header, names, status); }
    void SetIpConfig(std::string const& name, IfIpConfig_t const& config) { client->SetIpConfig(header, name, config); }
    // VLAN numbers are taken unsigned and sent as the IDL's i16 with the same bits.
    void SetVID(Names const& names, uint16_t vid) { client->SetVID(header, names, static_cast<int16_t>(vid)); }
    // Example: vid 40000 goes out as the i16 value -25536. Values up to 32767 are unchanged.
    void AddToVlan(Names const& names, uint16_t vid) { client->AddToVlan(header, names, static_cast<int16_t>(vid)); }
    void RemoveFromVlan(Names const& names, uint16_t vid)
    {
        client->RemoveFromVlan(header, names, static_cast<int16_t>(vid));
    }
    // DeleteAll takes no names, while Delete removes only the listed interfaces.
    void DeleteAll() { client->DeleteAll(header); }
    void Delete(Names const& names) { client->Delete(header, names); }

    // One-name forms: the list form with [name].
    void Delete(std::string const& name) { Delete(Names{name}); }
    // These forms cost the same single round trip as the list form.
    void SetVID(std::string const& name, uint16_t vid) { SetVID(Names{name}, vid); }
    void AddToVlan(std::string const& name, uint16_t vid) { AddToVlan(Names{name}, vid); }
    void RemoveFromVlan(std::string const& name, uint16_t vid) { RemoveFromVlan(Names{name}, vid); }
    void SetStatus(std::string const& name, IfStatus_t::type status) { SetStatus(Names{name}, status); }

    // The reply's entry under exactly name; std::runtime_error "IfName <name> not found" otherwise.
    void GetInfo(IfInfo_t& result, std::string const& name);
    // Counters for one interface, looked up like GetInfo. An unknown name throws the same
    // runtime_error.
    void GetCnt(std::vector<EthCnt_t>& result, std::string const& name);
    // Statistics for one interface, with the same lookup and error as GetCnt.
    void GetStats(std::vector<EthStat_t>& result, std::string const& name);

    // Every interface: the interface list, then their information.
    void GetAllInfo(std::map<std::string, IfInfo_t>& result);
};

} // namespace Cli
} // namespace QorSwitchApi
