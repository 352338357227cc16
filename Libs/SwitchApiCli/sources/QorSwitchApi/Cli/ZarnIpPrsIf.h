/*
 * Forwards PRS interface calls to PrsIfClient with the wrapper's header. A PRS pair is configured
 * from a primary and a secondary interface. Parameters, status, forced path and reset then work on
 * lists of PRS names.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PrsIf.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpPrsIf : public ServiceWrapper<PrsIfClient>
{
public:
    using Names = std::vector<std::string>;
    QOR_CLI_WRAPPER(ZarnIpPrsIf, PrsIf)

    void Configure(std::string const& prsName, std::string const& primaryIf, std::string const& secondaryIf)
    {
        client->Configure(header, prsName, primaryIf, secondaryIf);
    }
    void SetParam(Names const& names, PrsParam_t const& param) { client->SetParam(header, names, param); }
    // The reply map is keyed by name, with one PrsParam_t per name.
    void GetParam(std::map<std::string, PrsParam_t>& result, Names const& names)
    {
        client->GetParam(result, header, names);
    }
    // The reply map is keyed by name, with one PrsState_t value per name.
    void GetStatus(std::map<std::string, PrsState_t::type>& result, Names const& names)
    {
        client->GetStatus(result, header, names);
    }
    void ForcePath(Names const& names, PrsPath_t::type path) { client->ForcePath(header, names, path); }
    void Reset(Names const& names) { client->Reset(header, names); }
};

} // namespace Cli
} // namespace QorSwitchApi
