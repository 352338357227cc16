#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Vlan.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpVlan : public ServiceWrapper<VlanClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpVlan, Vlan)

    // The VLAN number is taken unsigned and sent as the IDL's i16 with the same bits.
    void Add(uint16_t vid, VlanProp_t const& properties) { client->Add(header, static_cast<int16_t>(vid), properties); }
    void Delete(std::vector<int16_t> const& vids) { client->Delete(header, vids); }
    void Delete(int16_t vid) { Delete(std::vector<int16_t>{vid}); }
    void DeleteAll() { client->DeleteAll(header); }
    void GetDesc(std::vector<VlanDesc_t>& result) { client->GetDesc(result, header); }
};

} // namespace Cli
} // namespace QorSwitchApi
