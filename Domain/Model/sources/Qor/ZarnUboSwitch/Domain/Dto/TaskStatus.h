/*
 * Declares the status of a background task as a 32-bit enum from an X-macro list, plus a ToString
 * that Task's log line reaches through TextForm.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is -1 and the five real states run from 0 to 4, with no __LAST__ entry; so TaskStatus{}
// gives Scheduled, while Task's field starts at Unknown.
#define QOR_TaskStatus_VALUES(X)                                                                                       \
    X(Unknown, -1)                                                                                                     \
    X(Scheduled, 0)                                                                                                    \
    X(InProgress, 1)                                                                                                   \
    X(Finished, 2)                                                                                                     \
    X(Failed, 3)                                                                                                       \
    X(Canceled, 4)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class TaskStatus : std::int32_t
{
    QOR_TaskStatus_VALUES(QOR_ENUMERATOR)
};

std::string ToString(TaskStatus value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
