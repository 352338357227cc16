/*
 * Runs queued domain commands on one worker thread started by the constructor. Callers add
 * commands through AddCommand, which queues them under m_queueMutex and wakes the thread. The
 * thread waits on the condition, pops one command, starts, executes and releases it, and loops
 * until a stop is requested. Stop and AbortQueued end the work from outside, and StopAndJoin, also
 * used by the destructor, waits for the thread.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

using Commands::Command;

CommandProcessor::CommandProcessor()
    : CommandProcessor(Logging::Loader::Loggers::GetInstance()->GetLogger("CommandProcessor"))
{
}

CommandProcessor::CommandProcessor(std::shared_ptr<qor::logging::ILogger> logger)
    : m_logger(std::move(logger))
{
    Run();
}

CommandProcessor::~CommandProcessor()
{
    StopAndJoin();
}

void CommandProcessor::Run()
{
    std::lock_guard<std::mutex> lock(m_joinMutex);
    // A second Run while the thread exists starts nothing.
    if (!m_thread.joinable())
    {
        m_thread = std::thread(&CommandProcessor::ThreadMain, this);
    }
}

void CommandProcessor::Stop()
{
    // Notified under the mutex, so that a thread about to wait either sees
    // the stop or receives the notification.
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // m_stopSent keeps StoppableWorker::Stop to one call however often Stop is called.
    if (!m_stopSent)
    {
        m_stopSent = true;
        StoppableWorker::Stop();
    }
    m_condition.notify_all();
}

void CommandProcessor::StopAndJoin()
{
    Stop();
    std::lock_guard<std::mutex> lock(m_joinMutex);
    // From the processor's own thread (a completion callback) the stop is
    // enough: the thread ends after the current command.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
    {
        // Joining the current thread would throw std::system_error, so a call from the processor's
        // own thread skips the join.
        m_thread.join();
    }
}

bool CommandProcessor::AddCommand(std::shared_ptr<Command> command)
{
    if (!command)
    {
        return false;
    }
    {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        if (m_refusing)
        {
            // The lock is dropped before the command's Abort and Release run.
            lock.unlock();
            AbortCommand(command, "the manager is stopping");
            return false;
        }
        // The test is <=, so a queue of 5000 still takes one more, up to 5001; at 5001 the command
        // is aborted and logged at Error.
        if (m_queue.size() <= QueueLimit)
        {
            return Push(command, lock);
        }
    }
    command->Abort();
    QOR_LOG_ERROR(m_logger, "Command " << command->GetTicket().ToString() << " aborted, too many commands in queue");
    command->Release();
    return false;
}

void CommandProcessor::AbortQueued()
{
    std::deque<std::shared_ptr<Command>> queued;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_refusing = true;
        // Swapping empties the queue under the lock; the aborts then run without it.
        queued.swap(m_queue);
    }
    for (const auto& command : queued)
    {
        AbortCommand(command, "the manager is stopping");
    }
}

void CommandProcessor::AbortCommand(const std::shared_ptr<Command>& command, const char* reason) const
{
    command->Abort();
    QOR_LOG_WARNING(m_logger, "Command " << command->GetTicket().ToString() << " aborted, " << reason);
    command->Release();
}

std::size_t CommandProcessor::QueueLength() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

bool CommandProcessor::Push(const std::shared_ptr<Command>& command, std::unique_lock<std::mutex>& lock)
{
    m_queue.push_back(command);
    command->SetStatus(Command::Queued);
    QOR_LOG_DEBUG(m_logger, "Command " << command->GetTicket().ToString() << " added in queue (" << m_queue.size()
                                       << "/" << QueueLimit << ")");
    // The status is set to Queued before the lock drops, so the thread never pops a command not
    // yet marked; unlocking before the notify spares the woken thread a wait on the mutex.
    lock.unlock();
    m_condition.notify_one();
    return true;
}

std::shared_ptr<Command> CommandProcessor::Pop()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_queue.empty())
    {
        return nullptr;
    }
    std::shared_ptr<Command> command = std::move(m_queue.front());
    QOR_LOG_DEBUG(m_logger, "Command " << command->GetTicket().ToString() << " remove from queue (" << m_queue.size()
                                       << "/" << QueueLimit << ")");
    m_queue.pop_front();
    return command;
}

void CommandProcessor::WaitForCommand()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // The predicate covers a notification sent before the wait began, and spurious wakeups.
    m_condition.wait(lock, [this] { return !m_queue.empty() || StopRequested(); });
}

void CommandProcessor::ProcessCommand()
{
    std::shared_ptr<Command> command = Pop();
    // The queue can be empty here when AbortQueued took its contents after the wait returned.
    if (!command)
    {
        return;
    }
    // A command whose caller has already been told it failed never runs.
    if (!command->Start())
    {
        AbortCommand(command, "its caller gave up waiting");
        return;
    }
    command->Execute();
    command->Release();
}

void CommandProcessor::ThreadMain()
{
    while (!StopRequested())
    {
        WaitForCommand();
        // Checked again after waking, so once a stop is requested no further queued command is
        // executed.
        if (StopRequested())
        {
            break;
        }
        ProcessCommand();
    }
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
