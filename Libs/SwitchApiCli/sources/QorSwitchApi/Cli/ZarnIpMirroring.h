/*
 * Forwards mirroring-session calls to MirroringClient with the wrapper's header: add, list, delete
 * by name and delete all.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Mirroring.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpMirroring : public ServiceWrapper<MirroringClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpMirroring, Mirroring)

    void Add(MirroringSession_t const& session) { client->Add(header, session); }
    void GetAll(std::vector<MirroringSession_t>& result) { client->GetAll(result, header); }
    // Sessions are deleted by their name string.
    void Delete(std::string const& name) { client->Delete(header, name); }
    void DeleteAll() { client->DeleteAll(header); }
};

} // namespace Cli
} // namespace QorSwitchApi
