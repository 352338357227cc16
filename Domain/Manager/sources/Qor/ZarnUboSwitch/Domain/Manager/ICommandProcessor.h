#pragma once

#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Manager
{
namespace Commands
{
class Command;
}

// The queue of domain commands that the business commands offer their work to.
class ICommandProcessor
{
public:
    virtual ~ICommandProcessor() = default;

    // True: queued. False: refused; a refused command has already been
    // aborted and released (its callback ran on the calling thread).
    virtual bool AddCommand(std::shared_ptr<Commands::Command> command) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
