/*
 * Keeps the current call context in a thread-local pointer, so each thread sees only its own call.
 * Each scope saves the pointer it replaces and restores it on destruction, so nested scopes unwind
 * in reverse order.
 */
#include "Qor/StandIns/SwitchBackend/CallContext.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

namespace
{
// Null outside any CallContextScope on this thread, which is what Current reports there.
thread_local CallContext* t_current = nullptr;
}

CallContext* CallContext::Current()
{
    return t_current;
}

CallContextScope::CallContextScope(CallContext& context)
    : m_previous(t_current)
{
    t_current = &context;
}

CallContextScope::~CallContextScope()
{
    t_current = m_previous;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
