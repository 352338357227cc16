/*
 * Declares the state of one Ethernet port as a plain record, with every enum field starting at its
 * Unknown value. Tie() lists all nine fields in declaration order, so the Equality.h operators
 * compare each one.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFailureSts.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFecType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthSpeed.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthState.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The state of one Ethernet port.
class EthInfo
{
public:
    std::string EthName;
    Dto::EthMode Mode = Dto::EthMode::Unknown;
    Dto::EthSpeed Speed = Dto::EthSpeed::Unknown;
    bool IsMainPhys = false;
    std::int8_t NbPhys = 0;
    Dto::EthState State = Dto::EthState::Unknown;
    Dto::EthFailureSts FailureSts = Dto::EthFailureSts::Unknown;
    Dto::EthFecType FecType = Dto::EthFecType::Unknown;
    // Uses the same enum type as FecType but is a separate field, and both fields take part in
    // equality.
    Dto::EthFecType FecTypeState = Dto::EthFecType::Unknown;

    auto Tie() const
    {
        return std::tie(EthName, Mode, Speed, IsMainPhys, NbPhys, State, FailureSts, FecType, FecTypeState);
    }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
