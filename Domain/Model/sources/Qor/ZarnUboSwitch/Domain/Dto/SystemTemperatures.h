/*
 * Holds eleven integer temperature readings, each zero by default, plus a ToString for logs and a
 * Tie over all of them.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The temperature readings of the board.
class SystemTemperatures
{
public:
    std::int32_t S1 = 0;
    std::int32_t S2 = 0;
    std::int32_t S3 = 0;
    std::int32_t S4 = 0;
    std::int32_t S5 = 0;
    std::int32_t Avg = 0;
    std::int32_t Hottest = 0;
    std::int32_t CPU = 0;
    std::int32_t LM75_AIR = 0;
    std::int32_t LM75_SFP = 0;
    std::int32_t LM75_QSFP = 0;

    std::string ToString() const;

    // Tie must name each field; a field left out is missing from this tuple.
    auto Tie() const { return std::tie(S1, S2, S3, S4, S5, Avg, Hottest, CPU, LM75_AIR, LM75_SFP, LM75_QSFP); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
