#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the LLDP server handler calls; every operation returns its result or throws DomainException.
class ILLDPServerApplicationService
{
public:
    virtual void SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config) = 0;
    virtual Dto::LldpConfig GetLldpConfig(const Dto::Header& header) = 0;
    virtual std::vector<Dto::LldpInfo> GetLldpInfo(const Dto::Header& header) = 0;

protected:
    // Never destroyed through this interface.
    ~ILLDPServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
