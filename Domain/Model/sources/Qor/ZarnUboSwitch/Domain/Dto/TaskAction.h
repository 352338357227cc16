/*
 * Declares the two actions on a task, Cancel 0 and Remove 1, as a 32-bit enum from an X-macro
 * list, plus a ToString.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// There is no Unknown entry, so TaskAction{} is Cancel.
#define QOR_TaskAction_VALUES(X)                                                                                       \
    X(Cancel, 0)                                                                                                       \
    X(Remove, 1)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class TaskAction : std::int32_t
{
    QOR_TaskAction_VALUES(QOR_ENUMERATOR)
};

std::string ToString(TaskAction value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
