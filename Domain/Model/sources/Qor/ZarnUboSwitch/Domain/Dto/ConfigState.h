/*
 * Lists the configuration states as an X-list that expands into the enum here and into its
 * ToString rows in EnumTexts.cpp.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is -1, and __LAST__ (2) sits one past Altered. __LAST__ gets a name row like every
// listed entry, so ToString prints "__LAST__" for it rather than the fallback text.
#define QOR_ConfigState_VALUES(X)                                                                                      \
    X(Unknown, -1)                                                                                                     \
    X(Clean, 0)                                                                                                        \
    X(Altered, 1)                                                                                                      \
    X(__LAST__, 2)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ConfigState : std::int32_t
{
    QOR_ConfigState_VALUES(QOR_ENUMERATOR)
};

std::string ToString(ConfigState value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
