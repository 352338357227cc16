/*
 * Tests the task runner and the task manager with scripted steps. A task is added with a context
 * and a list of steps, started, and then watched through GetTask until its status is an ended one.
 * A Journal records which recording steps ran. A GateStep holds a step open, so cancel, remove and
 * destruction can be tried while a step is running. The management pass is called by hand in the
 * fixture, and runs on its own with a short period in the TaskManagerThread tests. Every wait
 * polls or gives up after 30 seconds, so a stuck task fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchTaskManager/InMemoryTaskDataSet.h"
#include "Qor/ZarnUboSwitchTaskManager/RunnableTask.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManager.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManagerFactory.h"

using namespace Qor::ZarnUboSwitch::Domain;
using namespace Qor::ZarnUboSwitch::Domain::TaskManager;
using Common::Guid;

namespace
{

using Steps = std::vector<std::shared_ptr<ISubTask>>;

// Which steps ran, in order.
class Journal
{
public:
    // Steps run on the runner's thread while the test reads from its own, so both Add and Steps
    // take the mutex, and Steps returns a copy.
    void Add(int step)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(step);
    }
    std::vector<int> Steps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }

private:
    // Declared mutable so the const Steps can lock it.
    mutable std::mutex m_mutex;
    std::vector<int> m_steps;
};

class RecordingStep : public ISubTask
{
public:
    RecordingStep(Journal& journal, int index, std::string failure = {})
        : m_journal(journal),
          m_index(index),
          m_failure(std::move(failure))
    {
    }
    // The index is recorded before the failure is set, so a failing step still appears in the
    // journal.
    void Run(std::shared_ptr<TaskContext> context) override
    {
        m_journal.Add(m_index);
        if (!m_failure.empty())
        {
            context->Status = TaskContext::FAILED;
            context->Message = m_failure;
        }
    }

private:
    Journal& m_journal;
    int m_index;
    std::string m_failure;
};

// Blocks until opened; tells when it has begun and when it has ended.
class GateStep : public ISubTask
{
public:
    // Marks the step as begun and wakes any WaitBegun, then blocks until Open. The gate stays open
    // afterwards, so a later Run of the same gate passes straight through.
    void Run(std::shared_ptr<TaskContext>) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_begun = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        m_ended = true;
    }
    void WaitBegun()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // If the step has not begun within 30 seconds, ASSERT_TRUE records a fatal failure but
        // returns only from WaitBegun, not from the calling test.
        ASSERT_TRUE(m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_begun; }));
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool Ended()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ended;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_begun = false;
    bool m_open = false;
    bool m_ended = false;
};

// Polls every 5 ms and returns false once 30 seconds have passed without the predicate holding.
template <typename Predicate>
bool Eventually(Predicate predicate)
{
    auto const limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!predicate())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Indices run from 1, so the default failingStep of 0 makes no step fail.
Steps RecordingSteps(Journal& journal, int count, int failingStep = 0)
{
    Steps steps;
    for (int i = 1; i <= count; ++i)
    {
        steps.push_back(std::make_shared<RecordingStep>(journal, i, i == failingStep ? "step failed" : ""));
    }
    return steps;
}

// The progress values a runner reports for a task of that many steps.
std::vector<int> ReportedProgress(int count)
{
    // The progress callback fills reported under the mutex. The end callback fulfils the promise,
    // so the wait below knows the runner has ended before the list is read.
    Journal journal;
    auto steps = RecordingSteps(journal, count);
    std::mutex mutex;
    std::vector<int> reported;
    std::promise<void> ended;
    RunnableTask runner(
        Guid::Generate(), std::make_shared<TaskContext>(), steps,
        [&](Guid const&, std::int8_t progress)
        {
            std::lock_guard<std::mutex> lock(mutex);
            reported.push_back(progress);
        },
        nullptr, nullptr, [&](Guid const&) { ended.set_value(); });
    runner.Run();
    // The 30-second limit keeps a runner that never ends from hanging the test.
    EXPECT_EQ(std::future_status::ready, ended.get_future().wait_for(std::chrono::seconds(30)));
    std::lock_guard<std::mutex> lock(mutex);
    return reported;
}

class TaskManagerTest : public ::testing::Test
{
protected:
    // Polls the manager until the status is an ended one and returns the last entity read.
    TaskEntity WaitEnded(Guid const& id)
    {
        TaskEntity entity(id);
        EXPECT_TRUE(Eventually(
            [&]
            {
                entity = manager.GetTask(id);
                return IsEnded(entity.Status);
            }));
        return entity;
    }

    // Long period: the tests run the management pass themselves.
    TaskManager::TaskManager manager{std::make_shared<InMemoryTaskDataSet>(), 3600};
    Journal journal;
};

} // namespace

// There is one value per finished step, starting with 0 before the first. With 12 steps, 100 * 1 /
// 12 = 8.33 is reported as 8.
TEST(RunnableTask, ProgressIsTheTruncatedShareOfFinishedSteps)
{
    EXPECT_EQ((std::vector<int>{0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}), ReportedProgress(12));
    EXPECT_EQ((std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}), ReportedProgress(10));
    EXPECT_EQ((std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 100}), ReportedProgress(11));
    // Index 29 is the report after 29 steps. Exact arithmetic would give 58 (29 of 50) and 29 (29
    // of 100), so the expected 57 and 28 show the share is not computed exactly and its truncation
    // can land one lower.
    EXPECT_EQ(57, ReportedProgress(50)[29]);
    EXPECT_EQ(28, ReportedProgress(100)[29]);
}

TEST_F(TaskManagerTest, AllStepsSucceed)
{
    auto context = std::make_shared<TaskContext>();
    auto steps = RecordingSteps(journal, 3);
    // AddTask empties the caller's step vector and holds its own reference to the context, which
    // makes the use count 2.
    auto const added = manager.AddTask("Job", context, steps);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(2, context.use_count());
    EXPECT_EQ(TaskStatus::Scheduled, added.Status);
    EXPECT_EQ("Job", added.Name);

    manager.StartTask(added.TaskId);
    auto const ended = WaitEnded(added.TaskId);
    EXPECT_EQ(TaskStatus::Finished, ended.Status);
    EXPECT_EQ(100, ended.Progress);
    EXPECT_GT(ended.CompletedTime, 0);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), journal.Steps());

    // Starting an ended task again runs no step and adds no record.
    manager.StartTask(added.TaskId); // a runner runs once
    EXPECT_EQ((std::vector<int>{1, 2, 3}), journal.Steps());
    EXPECT_EQ(1u, manager.GetTaskIds().size());
}

TEST_F(TaskManagerTest, TaskWithoutStepsFinishes)
{
    // A task with no steps finishes with progress 100 rather than failing.
    Steps none;
    auto const id = manager.AddTask("Empty", std::make_shared<TaskContext>(), none).TaskId;
    manager.StartTask(id);
    auto const ended = WaitEnded(id);
    EXPECT_EQ(TaskStatus::Finished, ended.Status);
    EXPECT_EQ(100, ended.Progress);
}

TEST_F(TaskManagerTest, FailingStepEndsTheTask)
{
    auto steps = RecordingSteps(journal, 5, 3);
    auto const id = manager.AddTask("Job", std::make_shared<TaskContext>(), steps).TaskId;
    manager.StartTask(id);
    auto const ended = WaitEnded(id);
    EXPECT_EQ(TaskStatus::Failed, ended.Status);
    // Step 3 of 5 fails, so only steps 1 and 2 count as finished: 2 of 5 gives 40. The step's
    // message becomes the task's error message, and steps 4 and 5 never run.
    EXPECT_EQ(40, ended.Progress);
    EXPECT_EQ("step failed", ended.ErrorMessage);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), journal.Steps());
}

TEST_F(TaskManagerTest, CancelTakesEffectAfterTheRunningStep)
{
    auto gate = std::make_shared<GateStep>();
    Steps steps{std::make_shared<RecordingStep>(journal, 1), gate, std::make_shared<RecordingStep>(journal, 3)};
    auto const id = manager.AddTask("Job", std::make_shared<TaskContext>(), steps).TaskId;
    manager.StartTask(id);
    gate->WaitBegun();

    // CancelTask on a running task returns the still-running status. The cancel takes hold only
    // once the gate step returns, and step 3 is then skipped.
    EXPECT_EQ(TaskStatus::InProgress, manager.CancelTask(id).Status);
    gate->Open();
    auto const ended = WaitEnded(id);
    EXPECT_EQ(TaskStatus::Canceled, ended.Status);
    EXPECT_EQ("Task has been canceled", ended.ErrorMessage);
    EXPECT_EQ((std::vector<int>{1}), journal.Steps());

    auto const again = manager.CancelTask(id); // ended: unchanged, no throw
    EXPECT_EQ(TaskStatus::Canceled, again.Status);
    EXPECT_EQ(ended.CompletedTime, again.CompletedTime);
}

TEST_F(TaskManagerTest, CancelBeforeStartRunsNoStep)
{
    auto steps = RecordingSteps(journal, 2);
    auto const id = manager.AddTask("Job", std::make_shared<TaskContext>(), steps).TaskId;
    // Canceling before the start returns Scheduled. The later start ends the task as Canceled
    // without running either step.
    EXPECT_EQ(TaskStatus::Scheduled, manager.CancelTask(id).Status);
    manager.StartTask(id);
    EXPECT_EQ(TaskStatus::Canceled, WaitEnded(id).Status);
    EXPECT_TRUE(journal.Steps().empty());
}

TEST_F(TaskManagerTest, RemoveWaitsForTheRunningStep)
{
    auto gate = std::make_shared<GateStep>();
    Steps steps{gate, std::make_shared<RecordingStep>(journal, 2)};
    auto const id = manager.AddTask("Job", std::make_shared<TaskContext>(), steps).TaskId;
    manager.StartTask(id);
    gate->WaitBegun();

    // The opener releases the gate 100 ms later, so RemoveTask is called while the step is
    // blocked.
    std::thread opener(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            gate->Open();
        });
    auto const removed = manager.RemoveTask(id);
    opener.join();
    // Ended being true once RemoveTask has returned and the opener has joined relies on the
    // removal waiting for the running step. Step 2 never ran, and afterwards neither a record nor
    // a runner is left.
    EXPECT_TRUE(gate->Ended());
    EXPECT_EQ(TaskStatus::Canceled, removed.Status);
    EXPECT_TRUE(journal.Steps().empty());
    EXPECT_EQ(TaskStatus::Unknown, manager.GetTask(id).Status);
    EXPECT_TRUE(manager.GetTaskIds().empty());
    EXPECT_EQ(0u, manager.RegisteredTasks());
}

TEST_F(TaskManagerTest, RemoveOfAnEndedTaskDropsItsRunner)
{
    auto steps = RecordingSteps(journal, 1);
    auto const id = manager.AddTask("Job", std::make_shared<TaskContext>(), steps).TaskId;
    manager.StartTask(id);
    WaitEnded(id);
    // The runner of an ended task stays registered until a removal or a management pass drops it.
    EXPECT_EQ(1u, manager.RegisteredTasks());
    EXPECT_EQ(TaskStatus::Finished, manager.RemoveTask(id).Status);
    EXPECT_EQ(0u, manager.RegisteredTasks());
    EXPECT_TRUE(manager.GetTaskIds().empty());
}

TEST_F(TaskManagerTest, UnknownIds)
{
    auto const id = Guid::Generate();
    try
    {
        // StartTask on an unknown id throws a DomainException with the SystemError code. GetTask,
        // CancelTask and RemoveTask instead return an Unknown entity that carries the id and a
        // not-found message.
        manager.StartTask(id);
        FAIL() << "no exception";
    }
    catch (Exception::DomainException const& e)
    {
        EXPECT_EQ("The Task with Id " + id.ToString() + " is not found", std::string(e.what()));
        EXPECT_EQ(Dto::ErrorCode::SystemError, e.Code());
    }
    for (auto const& entity : {manager.GetTask(id), manager.CancelTask(id), manager.RemoveTask(id)})
    {
        EXPECT_EQ(id, entity.TaskId);
        EXPECT_EQ(TaskStatus::Unknown, entity.Status);
        EXPECT_EQ("Task with Id (" + id.ToString() + ") is not found", entity.ErrorMessage);
    }
}

TEST_F(TaskManagerTest, ManagementPassDropsEndedRunnersAndKeepsRecords)
{
    auto gate = std::make_shared<GateStep>();
    Steps running{gate};
    auto const runningId = manager.AddTask("Running", std::make_shared<TaskContext>(), running).TaskId;
    auto steps = RecordingSteps(journal, 1);
    auto const endedId = manager.AddTask("Ended", std::make_shared<TaskContext>(), steps).TaskId;
    manager.StartTask(runningId);
    manager.StartTask(endedId);
    WaitEnded(endedId);
    gate->WaitBegun();

    // The pass unregisters the ended task's runner but keeps its record, so GetTask still returns
    // Finished. StartTask then throws, because no runner is left.
    manager.TaskManagement();
    EXPECT_EQ(1u, manager.RegisteredTasks());
    EXPECT_EQ(TaskStatus::Finished, manager.GetTask(endedId).Status);
    EXPECT_THROW(manager.StartTask(endedId), Exception::DomainException);
    gate->Open();
    WaitEnded(runningId);
}

TEST_F(TaskManagerTest, EndedRecordsAreCapped)
{
    // The third argument caps the kept records of ended tasks at 3.
    TaskManager::TaskManager capped(std::make_shared<InMemoryTaskDataSet>(), 3600, 3);
    auto gate = std::make_shared<GateStep>();
    Steps running{gate};
    auto const runningId = capped.AddTask("Running", std::make_shared<TaskContext>(), running).TaskId;
    capped.StartTask(runningId);
    for (int i = 0; i < 5; ++i)
    {
        Steps none;
        auto const id = capped.AddTask("Job", std::make_shared<TaskContext>(), none).TaskId;
        capped.StartTask(id);
        ASSERT_TRUE(Eventually([&] { return IsEnded(capped.GetTask(id).Status); }));
    }
    capped.TaskManagement();
    auto const ids = capped.GetTaskIds();
    EXPECT_EQ(4u, ids.size()); // three ended ones and the running one
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), runningId));
    EXPECT_EQ(1u, capped.RegisteredTasks());
    gate->Open();
}

TEST(TaskManagerThread, DropsEndedRunnersByItself)
{
    // A period of 1 lets the manager's own pass drop the ended runner within the 30-second wait,
    // while the task record stays.
    TaskManager::TaskManager manager(std::make_shared<InMemoryTaskDataSet>(), 1);
    Steps none;
    auto const id = manager.AddTask("Job", std::make_shared<TaskContext>(), none).TaskId;
    manager.StartTask(id);
    EXPECT_TRUE(Eventually([&] { return manager.RegisteredTasks() == 0; }));
    EXPECT_EQ(TaskStatus::Finished, manager.GetTask(id).Status);
}

TEST(TaskManagerThread, DestructionCancelsARunningTask)
{
    auto gate = std::make_shared<GateStep>();
    Guid id;
    {
        auto manager = TaskManagerFactory::CreateTaskManager();
        // The same gate serves as both steps, so once it is opened the second run passes straight
        // through.
        Steps steps{gate, gate};
        id = manager->AddTask("Job", std::make_shared<TaskContext>(), steps).TaskId;
        manager->StartTask(id);
        gate->WaitBegun();
        std::thread opener(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                gate->Open();
            });
        // reset destroys the manager while the first gate step is blocked. The opener releases the
        // step 50 ms later, so a destructor that waits for the running step can return, and Ended
        // confirms the step finished.
        manager.reset();
        opener.join();
    }
    EXPECT_TRUE(gate->Ended());
}
