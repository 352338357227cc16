#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// State shared by the steps of one task; a step reports failure by setting
// Status to FAILED and Message to the error text.
class TaskContext
{
public:
    static constexpr std::int32_t FAILED = 1;

    virtual ~TaskContext() = default;

    std::int32_t Status = 0;
    std::string Message;
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
