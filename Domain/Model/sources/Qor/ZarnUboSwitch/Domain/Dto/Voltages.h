/*
 * Holds eight integer voltage readings, each zero by default, plus a ToString and a Tie over all
 * eight.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The supply voltage readings of the board.
class Voltages
{
public:
    std::int32_t _1_8V = 0;
    std::int32_t _3_3V = 0;
    std::int32_t _3_3V_S = 0;
    std::int32_t _3_3V_ARM = 0;
    std::int32_t _5V = 0;
    std::int32_t _12V = 0;
    std::int32_t _1_1V_AVDD = 0;
    std::int32_t _1_1V_VDD = 0;

    std::string ToString() const;

    // Tie must list every field; a field left out is missing from the tuple.
    auto Tie() const { return std::tie(_1_8V, _3_3V, _3_3V_S, _3_3V_ARM, _5V, _12V, _1_1V_AVDD, _1_1V_VDD); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
