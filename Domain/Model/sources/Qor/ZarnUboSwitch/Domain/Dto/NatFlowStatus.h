#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

#define QOR_NatFlowStatus_VALUES(X)                                                                                    \
    X(Enabling, 0)                                                                                                     \
    X(Enabled, 1)                                                                                                      \
    X(Timeout, 2)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class NatFlowStatus : std::int32_t
{
    QOR_NatFlowStatus_VALUES(QOR_ENUMERATOR)
};

std::string ToString(NatFlowStatus value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
