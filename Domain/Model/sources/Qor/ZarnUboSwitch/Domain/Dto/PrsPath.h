/*
 * Declares the protection-switching path enum, Primary or Secondary, from an X-macro list, plus a
 * ToString for log text.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is 0 here, unlike the -1 of the other enums, so a value-initialised PrsPath{} reads
// Unknown.
#define QOR_PrsPath_VALUES(X)                                                                                          \
    X(Unknown, 0)                                                                                                      \
    X(Primary, 1)                                                                                                      \
    X(Secondary, 2)                                                                                                    \
    X(__LAST__, 3)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PrsPath : std::int32_t
{
    QOR_PrsPath_VALUES(QOR_ENUMERATOR)
};

std::string ToString(PrsPath value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
