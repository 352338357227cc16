#pragma once

#include <vector>

#include "Qor/Logging/Loader/ILoggingEventHandler.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Passes the event handler to every library's setter. The setters belong to
// their libraries and are never deleted here.
class CompositeEventHandlerSetter : public ILoggingEventHandlerSetter
{
public:
    explicit CompositeEventHandlerSetter(std::vector<ILoggingEventHandlerSetter*> setters);

    void SetEventHandler(std::shared_ptr<ILoggingEventHandler> handler) override;

    std::size_t GetSetterCount() const { return m_setters.size(); }

private:
    std::vector<ILoggingEventHandlerSetter*> m_setters;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
