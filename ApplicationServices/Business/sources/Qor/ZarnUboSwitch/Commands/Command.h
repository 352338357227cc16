#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ICommandNotifier;

// Base of every business command: its id and the completion handshake with
// the domain command it waits for. A command serves one call.
class Command
{
public:
    Command() = default;
    virtual ~Command() = default;

    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // The domain command's completion callback. The notifier is the last thing
    // it touches: the handler may release the command as soon as it is told.
    virtual void OnCommandCompleted();
    // How long Execute waits for the domain command, in milliseconds.
    virtual std::int64_t CommandTimeout() const;

    const std::string& GetId() const { return Id; }
    // Set by the handler that registers the command, before Execute.
    void SetNotifier(ICommandNotifier* notifier) { Notifier = notifier; }

protected:
    // Waits once for the completion, up to CommandTimeout() on the steady
    // clock; true when the domain command has completed.
    bool WaitForCompletion();
    // Tells the notifier that no completion will come, so that a command whose
    // domain command never reached the processor does not stay registered.
    void Unregister();

    std::string Id;
    std::mutex Mutex;
    std::condition_variable Condition;
    bool Done = false; // guarded by Mutex
    ICommandNotifier* Notifier = nullptr;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
