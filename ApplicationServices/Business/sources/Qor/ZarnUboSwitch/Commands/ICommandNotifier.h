#pragma once

#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Told the id of a business command whose domain command has completed.
class ICommandNotifier
{
public:
    virtual ~ICommandNotifier() = default;
    virtual void Notify(const std::string& commandId) = 0;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
