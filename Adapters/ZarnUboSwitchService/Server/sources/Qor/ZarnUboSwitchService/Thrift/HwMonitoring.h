/*
 * Declares the Thrift handler for HwMonitoring on ServerHandler and
 * IHwMonitoringServerApplicationService. Each of its seven methods takes only the header and
 * returns data through a leading reference.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IHwMonitoringServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/HwMonitoring.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "HwMonitoring": temperatures, fans, voltages and the board's identity.
class HwMonitoring
    : public ServerHandler<QorSwitchApi::HwMonitoringIf, Domain::Interfaces::IHwMonitoringServerApplicationService>
{
public:
    explicit HwMonitoring(std::shared_ptr<Facade> facade);

    void CageTemperatures(std::vector<int32_t>& result, const QorSwitchApi::Header_t& header) override;
    void FanSpeed(std::vector<int32_t>& result, const QorSwitchApi::Header_t& header) override;
    void PSUVoltage(QorSwitchApi::Voltages_t& result, const QorSwitchApi::Header_t& header) override;
    void PicVersion(std::string& result, const QorSwitchApi::Header_t& header) override;
    void BoardInfo(QorSwitchApi::HwInfo_t& result, const QorSwitchApi::Header_t& header) override;
    void SystemTemperatures(QorSwitchApi::SystemTemperatures_t& result, const QorSwitchApi::Header_t& header) override;
    void CageStatus(std::vector<QorSwitchApi::CageInfo_t>& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
