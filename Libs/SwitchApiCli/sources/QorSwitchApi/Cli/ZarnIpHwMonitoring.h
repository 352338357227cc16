/*
 * Read-only hardware monitoring for the console: temperatures, fan speeds, PSU voltages, PIC
 * version, board information and cage status. Each method forwards to HwMonitoringClient with the
 * wrapper's header and fills the result in place.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HwMonitoring.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpHwMonitoring : public ServiceWrapper<HwMonitoringClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpHwMonitoring, HwMonitoring)
    virtual ~ZarnIpHwMonitoring() = default;

    // Cage temperatures and fan speeds come back as plain int32 lists, in the order the service
    // returns them.
    void CageTemperatures(std::vector<int32_t>& result) { client->CageTemperatures(result, header); }
    void SystemTemperatures(SystemTemperatures_t& result) { client->SystemTemperatures(result, header); }
    void FanSpeed(std::vector<int32_t>& result) { client->FanSpeed(result, header); }
    void PSUVoltage(Voltages_t& result) { client->PSUVoltage(result, header); }
    void PicVersion(std::string& result) { client->PicVersion(result, header); }
    void BoardInfo(HwInfo_t& result) { client->BoardInfo(result, header); }
    void CageStatus(std::vector<CageInfo_t>& result) { client->CageStatus(result, header); }
};

} // namespace Cli
} // namespace QorSwitchApi
