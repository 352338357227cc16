/*
 * Forwards link-aggregation setup to LagIfClient with the wrapper's header.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LagIf.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpLagIf : public ServiceWrapper<LagIfClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpLagIf, LagIf)

    void Configure(std::string const& lagName, std::vector<std::string> const& ports)
    {
        // Sends the aggregate's name together with its member port names in one call.
        client->Configure(header, lagName, ports);
    }
};

} // namespace Cli
} // namespace QorSwitchApi
