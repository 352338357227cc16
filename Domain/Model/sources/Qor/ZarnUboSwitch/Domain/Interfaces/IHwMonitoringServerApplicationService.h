/*
 * Declares the hardware-monitoring operations that a server handler calls, each taking the request
 * Header and returning its readings as plain DTOs, integer lists or text. Its destructor is public
 * and virtual, so an implementation may be deleted through this type.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/SystemTemperatures.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Voltages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the HwMonitoring server handler calls; every operation returns its result or throws DomainException.
class IHwMonitoringServerApplicationService
{
public:
    virtual ~IHwMonitoringServerApplicationService() = default;

    virtual std::vector<std::int32_t> CageTemperatures(const Dto::Header& header) = 0;
    virtual std::vector<std::int32_t> FanSpeed(const Dto::Header& header) = 0;
    virtual Dto::Voltages PSUVoltage(const Dto::Header& header) = 0;
    virtual std::string PicVersion(const Dto::Header& header) = 0;
    virtual Dto::HwInfo BoardInfo(const Dto::Header& header) = 0;
    // From this declaration on, an unqualified SystemTemperatures inside this class names this
    // function, so the type needs its Dto:: prefix.
    virtual Dto::SystemTemperatures SystemTemperatures(const Dto::Header& header) = 0;
    virtual std::vector<Dto::CageInfo> CageStatus(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
