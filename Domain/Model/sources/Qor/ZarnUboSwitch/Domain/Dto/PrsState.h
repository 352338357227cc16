/*
 * Declares the states of protection switching as a 32-bit enum whose enumerators come from one
 * X-macro list, plus a ToString for log text; adding or renumbering a state means editing the
 * list.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is -1 and the seven named states run from 0 to 6, so a value-initialised PrsState{} is
// NotInitialized, not Unknown; __LAST__ is 7, one above ForceProtectionPath.
#define QOR_PrsState_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(NotInitialized, 0)                                                                                               \
    X(ResetState, 1)                                                                                                   \
    X(WaitForEnableAutomaticSwitching, 2)                                                                              \
    X(IsOnWorkingPath, 3)                                                                                              \
    X(IsOnProtectionPath, 4)                                                                                           \
    X(ForceWorkingPath, 5)                                                                                             \
    X(ForceProtectionPath, 6)                                                                                          \
    X(__LAST__, 7)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PrsState : std::int32_t
{
    QOR_PrsState_VALUES(QOR_ENUMERATOR)
};

std::string ToString(PrsState value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
