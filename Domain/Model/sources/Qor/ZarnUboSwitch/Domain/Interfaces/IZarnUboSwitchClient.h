#pragma once

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Base of every backend client: Open() connects (throws DomainException on failure), Close() disconnects.
class IZarnUboSwitchClient
{
public:
    virtual ~IZarnUboSwitchClient() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
