#include "Qor/ZarnUboSwitch/Commands/Command.h"

#include "Qor/ZarnUboSwitch/Commands/ICommandNotifier.h"

#include <chrono>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

void Command::OnCommandCompleted()
{
    ICommandNotifier* const notifier = Notifier;
    {
        std::lock_guard<std::mutex> lock(Mutex);
        Done = true;
    }
    Condition.notify_all();
    if (notifier != nullptr)
    {
        notifier->Notify(Id);
    }
}

std::int64_t Command::CommandTimeout() const
{
    return 30000;
}

bool Command::WaitForCompletion()
{
    const std::chrono::milliseconds timeout(CommandTimeout());
    std::unique_lock<std::mutex> lock(Mutex);
    if (!Done)
    {
        // One deadline for the whole wait: an early wake-up waits again for it.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        Condition.wait_until(lock, deadline, [this] { return Done; });
    }
    return Done;
}

void Command::Unregister()
{
    if (Notifier == nullptr)
    {
        return;
    }
    try
    {
        Notifier->Notify(Id);
    }
    catch (...)
    {
        // Called while Execute is already failing: its result matters more.
    }
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
