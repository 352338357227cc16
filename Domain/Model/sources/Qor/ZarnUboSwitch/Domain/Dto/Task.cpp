/*
 * Renders a Task as one log line; Name is escaped and cut at 4096 bytes, the two times print as
 * plain numbers, and ErrorMessage appears only when set.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string Task::ToString() const
{
    return TextForm::Builder()
        .Part("Task TaskId: [", TaskId)
        .Part(" Name: [", Name)
        .Part(" Creation Time: [", CreationTime)
        .Part(" Completed Time: [", CompletedTime)
        .Part(" Status: [", Status)
        .Part(" Progress: [", Progress)
        .Part(" Error Message: [", ErrorMessage)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
