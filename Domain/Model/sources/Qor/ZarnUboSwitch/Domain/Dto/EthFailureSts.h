#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthFailureSts : std::int32_t
{
    Unknown = -1,
    NoFailure = 0,
    SignalStabilityFailed = 1,
    TrainingFailed = 2,
    AlignmentTimerExpired = 3,
    ConfidenceIntervalTimerExpired = 4,
    CreatePortFailed = 5,
    __LAST__ = 6
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
