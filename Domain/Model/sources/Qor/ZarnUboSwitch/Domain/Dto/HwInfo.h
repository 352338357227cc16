/*
 * Plain value type for board information: serial number, board type, WWN, application type, flags
 * and description.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The board information.
class HwInfo
{
public:
    std::int32_t BoardSN = 0;
    std::int32_t BoardType = 0;
    std::int64_t UniqueWWN = 0;
    std::int32_t ApplicationType = 0;
    std::int32_t Flags = 0;
    std::string Description;

    std::string ToString() const;

    // Lists all six fields; a field left out here would be ignored by any comparison built on Tie.
    auto Tie() const { return std::tie(BoardSN, BoardType, UniqueWWN, ApplicationType, Flags, Description); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
