/*
 * Holds one background task's id, name, two times, status, progress and optional error text, plus
 * a ToString for logs and a Tie over all seven fields.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskStatus.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// A background task of the management API.
class Task
{
public:
    Common::Guid TaskId;
    std::string Name;
    std::int64_t CreationTime = 0;
    std::int64_t CompletedTime = 0;
    // Defaults to Unknown (-1), whereas a value-initialised TaskStatus{} would give Scheduled.
    Dto::TaskStatus Status = Dto::TaskStatus::Unknown;
    std::int8_t Progress = 0;
    BaseTypes::Optional<std::string> ErrorMessage;

    std::string ToString() const;

    auto Tie() const { return std::tie(TaskId, Name, CreationTime, CompletedTime, Status, Progress, ErrorMessage); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
