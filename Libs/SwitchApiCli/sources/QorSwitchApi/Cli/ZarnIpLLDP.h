/*
 * Forwards the LLDP configuration and neighbour-information calls to LLDPClient with the wrapper's
 * header. The method names carry an lldp prefix that the service calls do not.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LLDP.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpLLDP : public ServiceWrapper<LLDPClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpLLDP, LLDP)

    void SetlldpConfig(lldpConfig_t const& config) { client->SetConfig(header, config); }
    void GetlldpConfig(lldpConfig_t& result) { client->GetConfig(result, header); }
    // Results come back as one lldpInfo_t per entry the service reports.
    void GetlldpInfo(std::vector<lldpInfo_t>& result) { client->GetInfo(result, header); }
};

} // namespace Cli
} // namespace QorSwitchApi
