#pragma once

#include <memory>
#include <string>
#include <vector>

#include <thrift/TProcessor.h>

#include "Qor/StandIns/SwitchBackend/CallGate.h"
#include "Qor/StandIns/SwitchBackend/SwitchState.h"
#include "SwitchApi_types.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// What every service handler shares.
struct HandlerContext
{
    std::shared_ptr<SwitchState> state;
    std::shared_ptr<CallGate> gate;
};

// Base of the service handlers: each method enters the gate with its
// arguments (QOR_STANDIN_ENTER), then works on the locked state.
class HandlerBase
{
public:
    explicit HandlerBase(HandlerContext context)
        : m_context(std::move(context))
    {
    }

protected:
    CallGate& Gate() { return *m_context.gate; }
    SwitchState::Locked LockState() { return m_context.state->Lock(); }

    // Refuses the call the way the switch does: with the declared Fault_t.
    [[noreturn]] static void Refuse(QorSwitchApi::ErrorCode_t::type code, std::string const& text);

    // Refuses with NotFound unless every name is a key of the map.
    template <typename Map>
    static void RequireAll(Map const& map, std::vector<std::string> const& names, char const* what)
    {
        for (auto const& name : names)
        {
            if (map.count(name) == 0)
            {
                Refuse(QorSwitchApi::ErrorCode_t::NotFound, std::string(what) + " '" + name + "' does not exist");
            }
        }
    }

    // Calls visit(name, value) for the named entries that exist, or for
    // every entry when no name is given.
    template <typename Map, typename Visit>
    static void ForSelected(Map& map, std::vector<std::string> const& names, Visit visit)
    {
        if (names.empty())
        {
            for (auto& entry : map)
            {
                visit(entry.first, entry.second);
            }
            return;
        }
        for (auto const& name : names)
        {
            auto found = map.find(name);
            if (found != map.end())
            {
                visit(found->first, found->second);
            }
        }
    }

private:
    HandlerContext m_context;
};

// One processor per switch API service, over its handler.
using ServiceMaker = std::shared_ptr<apache::thrift::TProcessor> (*)(HandlerContext const&);

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
