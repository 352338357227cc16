/*
 * Lists a port's failure reasons as an X-list that expands only into the enum. No ToString is
 * declared here and EnumTexts.cpp defines none, so this header needs no <string>.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// NoFailure is 0, Unknown is -1, and __LAST__ (6) sits one past CreatePortFailed. EthInfo starts
// its FailureSts at Unknown, not NoFailure, so a port that was never filled in does not read as
// healthy.
#define QOR_EthFailureSts_VALUES(X)                                                                                    \
    X(Unknown, -1)                                                                                                     \
    X(NoFailure, 0)                                                                                                    \
    X(SignalStabilityFailed, 1)                                                                                        \
    X(TrainingFailed, 2)                                                                                               \
    X(AlignmentTimerExpired, 3)                                                                                        \
    X(ConfidenceIntervalTimerExpired, 4)                                                                               \
    X(CreatePortFailed, 5)                                                                                             \
    X(__LAST__, 6)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthFailureSts : std::int32_t
{
    QOR_EthFailureSts_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
