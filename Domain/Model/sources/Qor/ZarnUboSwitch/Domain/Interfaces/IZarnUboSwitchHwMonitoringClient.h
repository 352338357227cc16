/*
 * Abstract client of the hardware-monitoring backend: cage temperatures and fan speeds as
 * std::int32_t vectors, PSU voltages, a PIC version string, board info, system temperatures and
 * cage status.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/SystemTemperatures.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Voltages.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the HwMonitoring service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchHwMonitoringClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchHwMonitoringClient() override = default;

    // A plain integer vector carries no unit or cage label, so position in the vector is the only
    // link between a value and its source.
    virtual std::vector<std::int32_t> CageTemperatures(const Dto::Header& header) = 0;
    virtual std::vector<std::int32_t> FanSpeed(const Dto::Header& header) = 0;
    virtual Dto::Voltages PSUVoltage(const Dto::Header& header) = 0;
    virtual std::string PicVersion(const Dto::Header& header) = 0;
    virtual Dto::HwInfo BoardInfo(const Dto::Header& header) = 0;
    virtual Dto::SystemTemperatures SystemTemperatures(const Dto::Header& header) = 0;
    virtual std::vector<Dto::CageInfo> CageStatus(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
