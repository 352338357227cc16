/*
 * Defines the two-valued NAT flow direction from an X-macro list and declares a ToString free
 * function for it; it has no Unknown or __LAST__ entry, so In at 0 is also the zero value.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

#define QOR_FlowDirection_VALUES(X)                                                                                    \
    X(In, 0)                                                                                                           \
    X(Out, 1)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class FlowDirection : std::int32_t
{
    QOR_FlowDirection_VALUES(QOR_ENUMERATOR)
};

std::string ToString(FlowDirection value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
