/*
 * Lists the Ethernet speeds as an X-list that expands into the enum here and into its ToString
 * rows in EnumTexts.cpp.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// The numbers are list positions from 0 to 7, not speeds; for example, S10G is 1 and S100G is 7,
// so a caller needing a rate must map each name itself. Each listed value prints its own name,
// such as "S12_5G", and __LAST__ (8) prints "__LAST__". Any number outside -1 to 8 prints
// "[Unknown Ethernet Speed]".
#define QOR_EthSpeed_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(S1G, 0)                                                                                                          \
    X(S10G, 1)                                                                                                         \
    X(S12_5G, 2)                                                                                                       \
    X(S20G, 3)                                                                                                         \
    X(S25G, 4)                                                                                                         \
    X(S40G, 5)                                                                                                         \
    X(S50G, 6)                                                                                                         \
    X(S100G, 7)                                                                                                        \
    X(__LAST__, 8)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthSpeed : std::int32_t
{
    QOR_EthSpeed_VALUES(QOR_ENUMERATOR)
};

std::string ToString(EthSpeed value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
