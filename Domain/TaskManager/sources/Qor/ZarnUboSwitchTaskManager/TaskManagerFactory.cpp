/*
 * Builds the default task manager from the repository factory's repository with a five-second
 * management period. The manager's thread starts as soon as it is built.
 */
#include "Qor/ZarnUboSwitchTaskManager/TaskManagerFactory.h"

#include "Qor/ZarnUboSwitchTaskManager/TaskManager.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskRepositoryFactory.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

namespace
{
constexpr std::int32_t MANAGEMENT_PERIOD_SECONDS = 5;
}

std::shared_ptr<ITaskManager> TaskManagerFactory::CreateTaskManager()
{
    return std::make_shared<TaskManager>(TaskRepositoryFactory::CreateTaskRepository(), MANAGEMENT_PERIOD_SECONDS);
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
