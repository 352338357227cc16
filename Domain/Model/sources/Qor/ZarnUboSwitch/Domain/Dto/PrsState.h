#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PrsState : std::int32_t
{
    Unknown = -1,
    NotInitialized = 0,
    ResetState = 1,
    WaitForEnableAutomaticSwitching = 2,
    IsOnWorkingPath = 3,
    IsOnProtectionPath = 4,
    ForceWorkingPath = 5,
    ForceProtectionPath = 6,
    __LAST__ = 7
};

std::string ToString(PrsState value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
