#pragma once

#include "Qor/ZarnUboSwitch/Commands/ICommandNotifier.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class Command;

// Keeps running business commands alive until their domain command has completed.
class ICommandHandler : public ICommandNotifier
{
public:
    ~ICommandHandler() override = default;
    void Notify(const std::string& commandId) override = 0;
    virtual void AddCommand(std::shared_ptr<Command> command) = 0;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
