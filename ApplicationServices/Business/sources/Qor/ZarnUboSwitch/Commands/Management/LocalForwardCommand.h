#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"

#include <memory>
#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// A forwarding command whose domain command is built from its parameters
// alone. It takes the processor only: the void dependency of ForwardCommand
// would accept any pointer, a client factory included.
template <typename Derived, typename DomainCommandT, typename ResultT>
class LocalForwardCommand : public ForwardCommand<Derived, DomainCommandT, ResultT, void>
{
public:
    LocalForwardCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
        : ForwardCommand<Derived, DomainCommandT, ResultT, void>(std::move(processor))
    {
    }
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
