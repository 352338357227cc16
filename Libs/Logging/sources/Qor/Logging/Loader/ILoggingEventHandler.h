#pragma once

#include <memory>

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Handed to the logging libraries; the registry only passes it on.
class ILoggingEventHandler
{
public:
    virtual ~ILoggingEventHandler() = default;
};

class ILoggingEventHandlerSetter
{
public:
    virtual ~ILoggingEventHandlerSetter() = default;
    virtual void SetEventHandler(std::shared_ptr<ILoggingEventHandler> handler) = 0;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
