/*
 * Lists the configuration types as an X-list that expands into the enum here and into its ToString
 * rows in EnumTexts.cpp.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown (-1) and __LAST__ (4) print their own names, like every listed value. Only a number
// absent from the list, such as 5, falls back to "[Unknown Config Type]". All is 0, so a
// zero-initialized value reads as All, not Unknown.
#define QOR_ConfigType_VALUES(X)                                                                                       \
    X(Unknown, -1)                                                                                                     \
    X(All, 0)                                                                                                          \
    X(Default, 1)                                                                                                      \
    X(Release, 2)                                                                                                      \
    X(Debug, 3)                                                                                                        \
    X(__LAST__, 4)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ConfigType : std::int32_t
{
    QOR_ConfigType_VALUES(QOR_ENUMERATOR)
};

std::string ToString(ConfigType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
