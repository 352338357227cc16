#pragma once

#include <memory>
#include <string>

#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// The common error step of the management services: log "Error: " and the
// message through the caller's logger, then throw DomainException (SystemError).
class ErrorReport
{
public:
    [[noreturn]] static void Throw(std::shared_ptr<qor::logging::ILogger> const& logger, std::string const& message);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
