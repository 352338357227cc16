#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the LLDP service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchLLDPClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchLLDPClient() override = default;

    virtual void SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config) = 0;
    virtual Dto::LldpConfig GetLldpConfig(const Dto::Header& header) = 0;
    virtual std::vector<Dto::LldpInfo> GetLldpInfo(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
