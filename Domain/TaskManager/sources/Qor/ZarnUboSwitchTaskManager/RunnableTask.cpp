/*
 * Runs one task's steps in order on a thread the task starts itself, and reports through optional
 * callbacks on that thread: progress after each step, then exactly one of error, cancel or
 * completed. Stop and the destructor share m_finished with Execute, so the worker's stop request
 * is made at most once.
 */
#include "Qor/ZarnUboSwitchTaskManager/RunnableTask.h"

namespace Qor::ZarnUboSwitch::Domain::TaskManager
{

RunnableTask::RunnableTask(Common::Guid const& id, std::shared_ptr<TaskContext>&& context,
                           std::vector<std::shared_ptr<ISubTask>>& steps, ProgressCallback&& onProgress,
                           ErrorCallback&& onError, EndCallback&& onCancel, EndCallback&& onCompleted)
    : m_id(id),
      m_context(std::move(context)),
      m_steps(std::move(steps)),
      m_onProgress(std::move(onProgress)),
      m_onError(std::move(onError)),
      m_onCancel(std::move(onCancel)),
      m_onCompleted(std::move(onCompleted))
{
    // The moved-from vector is emptied on purpose, so the caller's vector no longer holds the
    // steps.
    steps.clear();
}

RunnableTask::~RunnableTask()
{
    // Requests a stop only if neither Stop nor the end of Execute has set the flag; the join then
    // waits for the step in progress.
    if (!m_finished.exchange(true))
        StoppableWorker::Stop();
    if (m_thread && m_thread->joinable())
        m_thread->join();
}

void RunnableTask::Run()
{
    // A second Run has no effect, so a task runs at most once.
    if (!m_thread)
        m_thread = std::make_unique<std::thread>([this] { Execute(); });
}

void RunnableTask::Stop()
{
    if (m_finished.exchange(true))
        return;
    StoppableWorker::Stop();
}

void RunnableTask::Execute()
{
    auto const total = m_steps.size();
    std::size_t done = 0;
    OnProgressNotification(0);
    for (auto const& step : m_steps)
    {
        if (StopRequested())
            break;
        step->Run(m_context);
        if (m_context->Status == TaskContext::FAILED)
            break;
        ++done;
        // Percent of steps done, truncated: with three steps this gives 33, 66, then 100. Total is
        // nonzero here because the loop body ran.
        OnProgressNotification(
            static_cast<std::int8_t>(static_cast<double>(done) / static_cast<double>(total) * 100.0));
    }
    // A failure wins over a stop request seen in the same run.
    if (m_context->Status == TaskContext::FAILED)
    {
        OnErrorNotification(std::string(m_context->Message));
    }
    else if (StopRequested())
    {
        OnCancelNotification();
    }
    else
    {
        OnCompletedNotification();
    }
    m_finished = true;
}

void RunnableTask::OnProgressNotification(std::int8_t progress)
{
    if (m_onProgress)
        m_onProgress(m_id, progress);
}

void RunnableTask::OnErrorNotification(std::string const& message)
{
    if (m_onError)
        m_onError(m_id, message);
}

void RunnableTask::OnCancelNotification()
{
    if (m_onCancel)
        m_onCancel(m_id);
}

void RunnableTask::OnCompletedNotification()
{
    if (m_onCompleted)
        m_onCompleted(m_id);
}

} // namespace Qor::ZarnUboSwitch::Domain::TaskManager
