/*
 * Declares the mode, speed and FEC settings applied to ports, each starting at its enum's Unknown
 * value. Tie() lists all three fields for the Equality.h operators, and ToString renders them.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFecType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthSpeed.h"

#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The configuration applied to a list of Ethernet ports.
class EthConfig
{
public:
    Dto::EthMode Mode = Dto::EthMode::Unknown;
    Dto::EthSpeed Speed = Dto::EthSpeed::Unknown;
    Dto::EthFecType FecType = Dto::EthFecType::Unknown;

    std::string ToString() const;

    auto Tie() const { return std::tie(Mode, Speed, FecType); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
