/*
 * Abstract client of the Ethernet backend: configure a list of ports with one EthConfig, read
 * EthInfo for a list of ports, and read hardware descriptions.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the Ethernet service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchEthernetClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchEthernetClient() override = default;

    // The port list comes after the config here but is the only argument after the header in
    // GetEthInfo, so argument order differs between the two calls.
    virtual void ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                              const std::vector<std::string>& ethList) = 0;
    virtual std::vector<Dto::EthInfo> GetEthInfo(const Dto::Header& header,
                                                 const std::vector<std::string>& ethList) = 0;
    virtual std::vector<Dto::HwDesc> GetHardwareDesc(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
