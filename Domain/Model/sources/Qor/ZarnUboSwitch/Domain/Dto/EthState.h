#pragma once

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthState : std::int32_t
{
    Unknown = -1,
    NotConfigured = 0,
    InReset = 1,
    LinkDown = 2,
    InitIntProgress = 3,
    LinkUp = 4,
    MacLinkDown = 5,
    Failure = 6,
    __LAST__ = 7
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
