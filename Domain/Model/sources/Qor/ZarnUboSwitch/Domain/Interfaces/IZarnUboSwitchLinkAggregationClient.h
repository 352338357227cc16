#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the LagIf service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchLinkAggregationClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchLinkAggregationClient() override = default;

    virtual void ConfigureLag(const Dto::Header& header, const std::string& lagName,
                              const std::vector<std::string>& ethList) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
