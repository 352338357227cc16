#pragma once

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Reboots the appliance itself, without the backend.
class ILocalReboot
{
public:
    virtual ~ILocalReboot() = default;

    // Throws DomainException when the reboot cannot be started.
    virtual void Reboot() = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
