/*
 * Declares the PTP packet type as a 32-bit enum whose enumerators come from one X-macro list of
 * name and number pairs, plus a ToString that TextForm's Of uses for any enum.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is -1, the default PTPConfig sets; __LAST__ sits one above UDP.
#define QOR_PTPPacketType_VALUES(X)                                                                                    \
    X(Unknown, -1)                                                                                                     \
    X(Disabled, 0)                                                                                                     \
    X(IEEE, 1)                                                                                                         \
    X(UDP, 2)                                                                                                          \
    X(__LAST__, 3)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PTPPacketType : std::int32_t
{
    QOR_PTPPacketType_VALUES(QOR_ENUMERATOR)
};

std::string ToString(PTPPacketType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
