/*
 * Holds protection-switching parameters, each an Optional so that a value can be absent, plus a
 * ToString for logs and a Tie over all six fields.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsClock.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The parameters of a protection-switching interface.
class PrsParam
{
public:
    BaseTypes::Optional<bool> enAutoSwitching;
    BaseTypes::Optional<std::int32_t> agingThreshold;
    BaseTypes::Optional<Dto::PrsClock> clockSource;
    BaseTypes::Optional<bool> enAutoRevertOP;
    BaseTypes::Optional<bool> canStartOnPrs;
    BaseTypes::Optional<std::int32_t> timeBeforeTestOtherPath;

    std::string ToString() const;

    // Tie yields const references in declaration order; tuple comparison then goes field by field,
    // and the first difference decides.
    auto Tie() const
    {
        return std::tie(enAutoSwitching, agingThreshold, clockSource, enAutoRevertOP, canStartOnPrs,
                        timeBeforeTestOtherPath);
    }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
