/*
 * Forwards virtual-interface setup to VirtualInterfacesClient with the wrapper's header.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VirtualInterfaces.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpVirtualInterfaces : public ServiceWrapper<VirtualInterfacesClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpVirtualInterfaces, VirtualInterfaces)

    void Configure(std::string const& name, IfIpConfig_t const& config, int16_t vid)
    {
        // Unlike the Interfaces wrapper, vid is taken here as the IDL's int16 directly, with no
        // unsigned conversion.
        client->Configure(header, name, config, vid);
    }
};

} // namespace Cli
} // namespace QorSwitchApi
