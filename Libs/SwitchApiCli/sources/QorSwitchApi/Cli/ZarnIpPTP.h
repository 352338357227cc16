/*
 * Forwards PTP configuration calls to PTPClient with the wrapper's header. Configuration is set,
 * read and deleted per domain, and interfaces are added to or removed from a domain.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PTP.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpPTP : public ServiceWrapper<PTPClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpPTP, PTP)

    void SetPTPConfig(PTPConfig_t const& config) { client->SetConfig(header, config); }
    // domain is the IDL's int8 and is passed through unchanged.
    void AddInterfaces(int8_t domain, std::vector<std::string> const& names)
    {
        client->AddInterfaces(header, domain, names);
    }
    void RemoveInterfaces(int8_t domain, std::vector<std::string> const& names)
    {
        client->RemoveInterfaces(header, domain, names);
    }
    // Returns one PTPConfig_t per configuration the service reports.
    void GetPTPConfig(std::vector<PTPConfig_t>& result) { client->GetConfig(result, header); }
    // Deletes the configuration of a single domain.
    void DelConfig(int8_t domain) { client->DelConfig(header, domain); }
};

} // namespace Cli
} // namespace QorSwitchApi
