#pragma once

#include "Qor/Worker/StoppableWorker.h"
#include "Qor/ZarnUboSwitch/Commands/ICommandHandler.h"
#include "qor/logging/ILogger.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// The registry of running business commands. A command stays registered until
// its domain command has completed, also after its Execute gave up waiting, so
// that a late completion never reaches a destroyed command. Completed commands
// are released on the handler's own thread, in batches: the thread is woken by
// the first completion of a batch and then by every BatchSize-th, and it
// releases the batch once it is full or BatchDelay after its first completion.
class CommandHandler : public Worker::StoppableWorker, public ICommandHandler
{
public:
    static constexpr std::size_t BatchSize = 64;
    static constexpr std::chrono::milliseconds BatchDelay{20};

    // Starts the handler thread.
    CommandHandler();
    // Stops and joins the thread and releases every registered command.
    ~CommandHandler() override;

    void Run() override;
    // Requests the stop and wakes the thread; later calls do nothing.
    void Stop() override;
    void AddCommand(std::shared_ptr<Command> command) override;
    void Notify(const std::string& commandId) override;

    std::size_t RegisteredCommands() const;

private:
    void WaitForCommand();
    void ClearCommandsDone();
    void ThreadMain();

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Command>> m_commands;
    std::vector<std::string> m_commandsDone;
    std::condition_variable m_condition;
    std::thread m_thread;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    bool m_stopSent = false; // guarded by m_mutex
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
