/*
 * Forwards one event handler to each stored library setter in the given order, so all of them
 * share the same handler object.
 */
#include "Qor/Logging/Loader/CompositeEventHandlerSetter.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

CompositeEventHandlerSetter::CompositeEventHandlerSetter(std::vector<ILoggingEventHandlerSetter*> setters)
    : m_setters(std::move(setters))
{
}

void CompositeEventHandlerSetter::SetEventHandler(std::shared_ptr<ILoggingEventHandler> handler)
{
    for (auto* setter : m_setters)
        setter->SetEventHandler(handler);
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
