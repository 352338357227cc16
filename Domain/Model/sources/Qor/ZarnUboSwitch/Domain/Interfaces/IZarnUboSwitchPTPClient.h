/*
 * Abstract client of the PTP backend: set a PTPConfig, add or remove interfaces in a domain,
 * delete a domain's config and read all configs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the PTP service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchPTPClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchPTPClient() override = default;

    virtual void SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config) = 0;
    // domain is a std::int8_t, so it runs from -128 to 127; AddInterfaces and RemoveInterfaces
    // share a signature, so one can stand for the other without a compile error.
    virtual void AddInterfaces(const Dto::Header& header, std::int8_t domain,
                               const std::vector<std::string>& ifList) = 0;
    virtual void RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                                  const std::vector<std::string>& ifList) = 0;
    virtual void DelPTPConfig(const Dto::Header& header, std::int8_t domain) = 0;
    virtual std::vector<Dto::PTPConfig> GetPTPConfig(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
