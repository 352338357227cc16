#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the LagIf server handler calls; every operation returns its result or throws DomainException.
class ILinkAggregationServerApplicationService
{
public:
    virtual void ConfigureLag(const Dto::Header& header, const std::string& lagName,
                              const std::vector<std::string>& ethList) = 0;

protected:
    // Never destroyed through this interface.
    ~ILinkAggregationServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
