#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Qor/Worker/StoppableWorker.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitchTaskManager/ISubTask.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskContext.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

// Runs the steps of one task, once, on a thread of its own; a stop request
// is seen between two steps.
class RunnableTask : public Qor::Worker::StoppableWorker
{
public:
    using ProgressCallback = std::function<void(Common::Guid const&, std::int8_t)>;
    using ErrorCallback = std::function<void(Common::Guid const&, std::string const&)>;
    using EndCallback = std::function<void(Common::Guid const&)>;

    RunnableTask(Common::Guid const& id, std::shared_ptr<TaskContext>&& context,
                 std::vector<std::shared_ptr<ISubTask>>& steps, ProgressCallback&& onProgress, ErrorCallback&& onError,
                 EndCallback&& onCancel, EndCallback&& onCompleted);
    ~RunnableTask() override;

    void Run() override;
    // Safe to call any number of times, also after the thread has ended.
    void Stop() override;

    void OnProgressNotification(std::int8_t progress);
    void OnErrorNotification(std::string const& message);
    void OnCancelNotification();
    void OnCompletedNotification();

private:
    void Execute();

    Common::Guid m_id;
    std::shared_ptr<TaskContext> m_context;
    std::vector<std::shared_ptr<ISubTask>> m_steps;
    ProgressCallback m_onProgress;
    ErrorCallback m_onError;
    EndCallback m_onCancel;
    EndCallback m_onCompleted;
    std::unique_ptr<std::thread> m_thread;
    std::atomic<bool> m_finished{false};
};

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
