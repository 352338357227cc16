#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the Ethernet server handler calls; every operation returns its result or throws DomainException.
class IEthernetServerApplicationService
{
public:
    virtual void ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                              const std::vector<std::string>& ethList) = 0;
    virtual std::vector<Dto::EthInfo> GetEthInfo(const Dto::Header& header,
                                                 const std::vector<std::string>& ethList) = 0;
    virtual std::vector<Dto::HwDesc> GetHardwareDesc(const Dto::Header& header) = 0;

protected:
    // Never destroyed through this interface.
    ~IEthernetServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
