#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Commands/Command.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

CommandHandler::CommandHandler()
    : m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("CommandHandler"))
{
    Run();
}

CommandHandler::~CommandHandler()
{
    Stop();
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    std::map<std::string, std::shared_ptr<Command>> commands;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        commands.swap(m_commands);
        m_commandsDone.clear();
    }
}

void CommandHandler::Run()
{
    if (!m_thread.joinable())
    {
        m_thread = std::thread(&CommandHandler::ThreadMain, this);
    }
}

void CommandHandler::Stop()
{
    {
        // Requested under the mutex: the thread tests for it with the mutex
        // held, so it either sees the request or is waiting for the wake-up.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopSent)
        {
            return;
        }
        m_stopSent = true;
        StoppableWorker::Stop();
    }
    m_condition.notify_all();
}

void CommandHandler::AddCommand(std::shared_ptr<Command> command)
{
    if (!command)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.emplace(command->GetId(), command);
    QOR_LOG_INFO(m_logger, "Command " << command->GetId() << " added - " << m_commands.size() << " commands running");
    command->SetNotifier(this);
}

void CommandHandler::Notify(const std::string& commandId)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commandsDone.push_back(commandId);
        QOR_LOG_INFO(m_logger, "Command " << commandId << " done - " << m_commandsDone.size() << " commands done");
        // The thread is waiting for a first completion, or for a full batch.
        wake = m_commandsDone.size() == 1 || m_commandsDone.size() % BatchSize == 0;
    }
    if (wake)
    {
        m_condition.notify_one();
    }
}

std::size_t CommandHandler::RegisteredCommands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands.size();
}

void CommandHandler::WaitForCommand()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condition.wait(lock, [this] { return !m_commandsDone.empty() || StopRequested(); });
    // Then the rest of the batch, for at most the delay.
    m_condition.wait_for(lock, BatchDelay, [this] { return m_commandsDone.size() >= BatchSize || StopRequested(); });
}

void CommandHandler::ClearCommandsDone()
{
    // The released commands are destroyed after the mutex is given up, so
    // that nothing a command owns can reach back into the handler under it.
    std::vector<std::shared_ptr<Command>> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& id : m_commandsDone)
        {
            auto found = m_commands.find(id);
            if (found != m_commands.end())
            {
                released.push_back(std::move(found->second));
                m_commands.erase(found);
            }
            QOR_LOG_INFO(m_logger, "Command  " << id << " removed - " << m_commands.size() << " commands running");
        }
        m_commandsDone.clear();
    }
}

void CommandHandler::ThreadMain()
{
    while (!StopRequested())
    {
        WaitForCommand();
        if (!StopRequested())
        {
            ClearCommandsDone();
        }
    }
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
