#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the VirtualInterfaces server handler calls; every operation returns its result or throws DomainException.
class IVirtualInterfacesServerApplicationService
{
public:
    virtual void ConfigureVI(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig,
                             std::int16_t vid) = 0;

protected:
    // Never destroyed through this interface.
    ~IVirtualInterfacesServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
