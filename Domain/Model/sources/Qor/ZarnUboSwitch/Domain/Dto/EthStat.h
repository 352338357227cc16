/*
 * Plain value type holding one port's name with its transmit and receive speeds as 64-bit
 * integers; Tie ties all three fields in that order.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The throughput of one port.
class EthStat
{
public:
    std::string EthName;
    std::int64_t TxSpeed = 0;
    std::int64_t RxSpeed = 0;

    auto Tie() const { return std::tie(EthName, TxSpeed, RxSpeed); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
