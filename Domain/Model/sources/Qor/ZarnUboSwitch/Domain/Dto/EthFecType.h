/*
 * Lists the FEC types as an X-list that expands into the enum here and into its ToString rows in
 * EnumTexts.cpp.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Disable is 0, not Unknown, so a zero-initialized value reads as Disable. Every listed value from
// -1 to 3 prints its own name. A number outside that range prints "[Unknown Ethernet Forward Error
// Connection Type]".
#define QOR_EthFecType_VALUES(X)                                                                                       \
    X(Unknown, -1)                                                                                                     \
    X(Disable, 0)                                                                                                      \
    X(FC_FEC, 1)                                                                                                       \
    X(RS_FEC, 2)                                                                                                       \
    X(__LAST__, 3)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthFecType : std::int32_t
{
    QOR_EthFecType_VALUES(QOR_ENUMERATOR)
};

std::string ToString(EthFecType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
