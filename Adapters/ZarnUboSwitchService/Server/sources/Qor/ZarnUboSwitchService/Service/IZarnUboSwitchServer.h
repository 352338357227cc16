#pragma once

namespace Qor::ZarnUboSwitchService::Service
{

// A server that can be run (Open blocks while it serves) and stopped from another thread.
class IZarnUboSwitchServer
{
public:
    virtual ~IZarnUboSwitchServer() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace Qor::ZarnUboSwitchService::Service
