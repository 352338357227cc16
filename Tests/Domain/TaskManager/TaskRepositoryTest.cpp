/*
 * Checks the task repository, both as built by its factory and as the in-memory data set, together
 * with the converter that turns stored task entities into transport tasks. Get fills a TaskEntity
 * that the caller constructs with an id, and reports success as a bool. The mutators take an id
 * and return false when it is unknown. One record is driven through progress and error, and
 * another through completion and cancel. The tests then check listing, the completed filter,
 * ordering and deletion.
 */
#include <gtest/gtest.h>

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchTaskManager/InMemoryTaskDataSet.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskEntityConverter.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskRepositoryFactory.h"

using namespace Qor::ZarnUboSwitch::Domain;
using TaskManager::TaskEntity;
using TaskManager::TaskEntityConverter;
using TaskManager::TaskStatus;

namespace
{

// Builds the text that a failed lookup leaves in ErrorMessage, so the entity and its converted
// form can both be compared to it.
std::string NotFoundText(Common::Guid const& id)
{
    return "Task with Id (" + id.ToString() + ") is not found";
}

} // namespace

TEST(TaskRepository, UnknownIdFillsOnlyTheErrorMessage)
{
    auto const repository = TaskManager::TaskRepositoryFactory::CreateTaskRepository();
    auto const id = Common::Guid::Generate();
    TaskEntity entity(id);
    // A failed Get still writes into the entity: only ErrorMessage changes, and the other fields
    // keep their defaults, as the checks below confirm.
    EXPECT_FALSE(repository->Get(entity));
    EXPECT_EQ(TaskStatus::Unknown, entity.Status);
    EXPECT_EQ(0, entity.CreationTime);
    EXPECT_EQ(0, entity.CompletedTime);
    EXPECT_EQ(0, entity.Progress);
    EXPECT_TRUE(entity.Name.empty());
    EXPECT_EQ(NotFoundText(id), entity.ErrorMessage);

    // Converting a not-found entity keeps its id and carries the message into the optional
    // ErrorMessage, which ends up set.
    auto const task = TaskEntityConverter::FromEntity(entity);
    EXPECT_EQ(Dto::TaskStatus::Unknown, task.Status);
    EXPECT_EQ(id, task.TaskId);
    EXPECT_EQ(NotFoundText(id), task.ErrorMessage.ThisRef());

    // The braced list calls every mutator on the unknown id, left to right. Each call must refuse,
    // and none may create a record, as the empty listings below show.
    for (bool result : {repository->Update(entity), repository->SetProgress(id, 5), repository->SetCompleted(id),
                        repository->SetError(id, "x"), repository->SetCancel(id), repository->Delete(id)})
    {
        EXPECT_FALSE(result);
    }
    EXPECT_TRUE(repository->GetAll().empty());
    EXPECT_TRUE(repository->GetCompleted().empty());
    repository->DeleteAll();
}

TEST(TaskRepository, RecordLifecycleAndConversion)
{
    TaskManager::InMemoryTaskDataSet repository;
    auto const created = repository.Create("ExtractLog");
    EXPECT_EQ(TaskStatus::Scheduled, created.Status);
    // CreationTime is stamped on Create, while CompletedTime stays 0 until the task ends.
    EXPECT_GT(created.CreationTime, 0);
    auto const fresh = TaskEntityConverter::FromEntity(created);
    EXPECT_EQ(Dto::TaskStatus::Scheduled, fresh.Status);
    EXPECT_EQ("ExtractLog", fresh.Name);
    EXPECT_EQ(0, fresh.CompletedTime);
    // A new task has no error, so the converted ErrorMessage is left unset rather than empty.
    EXPECT_FALSE(fresh.ErrorMessage.IsSet());

    auto const id = created.TaskId;
    TaskEntity entity(id);
    // Progress moves a scheduled task to InProgress, which does not yet count as completed.
    ASSERT_TRUE(repository.SetProgress(id, 40));
    ASSERT_TRUE(repository.Get(entity));
    EXPECT_EQ(TaskStatus::InProgress, entity.Status);
    EXPECT_TRUE(repository.GetCompleted().empty());

    // SetError marks the task Failed, keeps the last progress (40 here), stamps CompletedTime and
    // stores the text unchanged.
    ASSERT_TRUE(repository.SetError(id, "step failed"));
    ASSERT_TRUE(repository.Get(entity));
    EXPECT_EQ(TaskStatus::Failed, entity.Status);
    EXPECT_EQ(40, entity.Progress);
    EXPECT_GT(entity.CompletedTime, 0);
    EXPECT_EQ("step failed", entity.ErrorMessage);

    auto const other = repository.Create("Other").TaskId;
    // SetCompleted goes straight from Scheduled to Finished and reports progress 100 with no
    // error.
    ASSERT_TRUE(repository.SetCompleted(other));
    TaskEntity done(other);
    ASSERT_TRUE(repository.Get(done));
    auto const finished = TaskEntityConverter::FromEntity(done);
    EXPECT_EQ(Dto::TaskStatus::Finished, finished.Status);
    EXPECT_EQ(100, finished.Progress);
    EXPECT_FALSE(finished.ErrorMessage.IsSet());

    // Cancelling a finished task is accepted, and the converted task then carries the fixed
    // cancellation text.
    ASSERT_TRUE(repository.SetCancel(other));
    ASSERT_TRUE(repository.Get(done));
    EXPECT_EQ("Task has been canceled", TaskEntityConverter::FromEntity(done).ErrorMessage.ThisRef());

    auto const running = repository.Create("Running").TaskId;
    // The failed, the cancelled and the running task remain; only the first two count as
    // completed.
    EXPECT_EQ(3u, repository.GetAll().size());
    auto const completed = repository.GetCompleted();
    EXPECT_EQ(2u, completed.size());
    EXPECT_EQ(completed.end(), std::find(completed.begin(), completed.end(), running));

    auto const all = repository.GetAll();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_TRUE(repository.Delete(running));
    EXPECT_FALSE(repository.Delete(running));
    repository.DeleteAll();
    EXPECT_TRUE(repository.GetAll().empty());
}

TEST(TaskRepository, StatusConversion)
{
    for (int value = 0; value <= 4; ++value)
    {
        // Values 0 to 4 map one to one onto the transport enum, while 5 and the entity's Unknown
        // both become transport Unknown.
        EXPECT_EQ(value, static_cast<int>(TaskEntityConverter::FromEntityEnum(static_cast<TaskStatus>(value))));
    }
    EXPECT_EQ(Dto::TaskStatus::Unknown, TaskEntityConverter::FromEntityEnum(static_cast<TaskStatus>(5)));
    EXPECT_EQ(Dto::TaskStatus::Unknown, TaskEntityConverter::FromEntityEnum(TaskStatus::Unknown));

    std::vector<TaskEntity> entities(2);
    entities[1].Name = "second";
    // The list overload converts element by element and keeps the order.
    auto const tasks = TaskEntityConverter::FromEntity(entities);
    ASSERT_EQ(2u, tasks.size());
    EXPECT_EQ("second", tasks[1].Name);
}
