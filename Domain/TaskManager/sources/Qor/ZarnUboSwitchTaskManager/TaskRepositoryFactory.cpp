/*
 * Each call makes a new, separate in-memory task repository, shared with no other caller.
 */
#include "Qor/ZarnUboSwitchTaskManager/TaskRepositoryFactory.h"

#include "Qor/ZarnUboSwitchTaskManager/InMemoryTaskDataSet.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

std::shared_ptr<ITaskRepository> TaskRepositoryFactory::CreateTaskRepository()
{
    return std::make_shared<InMemoryTaskDataSet>();
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
