#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the PTP server handler calls; every operation returns its result or throws DomainException.
class IPTPServerApplicationService
{
public:
    virtual void SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config) = 0;
    virtual void AddInterfaces(const Dto::Header& header, std::int8_t domain,
                               const std::vector<std::string>& ifList) = 0;
    virtual void RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                                  const std::vector<std::string>& ifList) = 0;
    virtual void DelPTPConfig(const Dto::Header& header, std::int8_t domain) = 0;
    virtual std::vector<Dto::PTPConfig> GetPTPConfig(const Dto::Header& header) = 0;

protected:
    // Never destroyed through this interface.
    ~IPTPServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
