/*
 * Lists the two change modes once as an X-list. The list expands into the enum here and into the
 * ToString rows in EnumTexts.cpp, where any unlisted number prints "[Unknown Change Mode Value]".
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

#define QOR_ChangeMode_VALUES(X)                                                                                       \
    X(Immediate, 0)                                                                                                    \
    X(Postpone, 1)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ChangeMode : std::int32_t
{
    QOR_ChangeMode_VALUES(QOR_ENUMERATOR)
};

std::string ToString(ChangeMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
