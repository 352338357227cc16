#pragma once

#include "Qor/Worker/StoppableWorker.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ICommandProcessor.h"
#include "qor/logging/ILogger.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Executes the domain commands one at a time, in arrival order, on one thread.
class CommandProcessor : public Worker::StoppableWorker, public ICommandProcessor
{
public:
    // A command is accepted while the queue holds this many commands or fewer.
    static constexpr std::size_t QueueLimit = 5000;

    // Starts the thread; logs through the registry's "CommandProcessor" logger.
    CommandProcessor();
    // The same with a logger of the caller's choice (may be empty).
    explicit CommandProcessor(std::shared_ptr<qor::logging::ILogger> logger);
    // Stops and joins the thread; commands still queued are dropped unreleased.
    ~CommandProcessor() override;

    void Run() override;
    // Requests the stop and wakes the thread; does not wait. Later calls do nothing.
    void Stop() override;
    bool AddCommand(std::shared_ptr<Commands::Command> command) override;

    // Stops the thread and waits for it: the command being executed completes
    // and is released first. Safe to call again, and before the destructor.
    void StopAndJoin();

    std::size_t QueueLength() const;

    // For shutdown: aborts and releases every queued command, so that their callers
    // get the aborted reply at once, and from now on aborts every command added.
    // The running command goes on to its end. Logged at Warning.
    void AbortQueued();

private:
    bool Push(const std::shared_ptr<Commands::Command>& command, std::unique_lock<std::mutex>& lock);
    std::shared_ptr<Commands::Command> Pop();
    void WaitForCommand();
    void ProcessCommand();
    void ThreadMain();

    std::deque<std::shared_ptr<Commands::Command>> m_queue;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_condition;
    std::thread m_thread;
    std::shared_ptr<qor::logging::ILogger> m_logger;

    // Aborts, logs and releases a command that will not run.
    void AbortCommand(const std::shared_ptr<Commands::Command>& command, const char* reason) const;

    bool m_stopSent = false; // guarded by m_queueMutex
    bool m_refusing = false; // guarded by m_queueMutex
    std::mutex m_joinMutex;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
