#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the VirtualInterfaces service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchVirtualInterfacesClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchVirtualInterfacesClient() override = default;

    virtual void ConfigureVI(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig,
                             std::int16_t vid) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
