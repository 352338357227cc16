/*
 * Declares the HwMonitoring backend proxy, which binds the ThriftProxyClient base to the generated
 * HwMonitoringClient from GetHwMonitoringClient. Every operation takes only a header and returns
 * temperatures, fan speeds, voltages, a version string, or board or cage information.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "HwMonitoring" service.
class ZarnUboSwitchThriftHwMonitoringProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchHwMonitoringClient,
                               QorSwitchApi::HwMonitoringClient,
                               &ZarnUboSwitchThriftClientsFabric::GetHwMonitoringClient>
{
public:
    explicit ZarnUboSwitchThriftHwMonitoringProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    std::vector<std::int32_t> CageTemperatures(const Dto::Header& header) override;
    std::vector<std::int32_t> FanSpeed(const Dto::Header& header) override;
    Dto::Voltages PSUVoltage(const Dto::Header& header) override;
    std::string PicVersion(const Dto::Header& header) override;
    Dto::HwInfo BoardInfo(const Dto::Header& header) override;
    // The method shares its name with its return type, so inside the class the type must stay
    // qualified as Dto::SystemTemperatures.
    Dto::SystemTemperatures SystemTemperatures(const Dto::Header& header) override;
    std::vector<Dto::CageInfo> CageStatus(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
