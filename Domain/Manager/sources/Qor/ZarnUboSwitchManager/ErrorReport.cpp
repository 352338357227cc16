/*
 * Logs only the cut form of the message, while the thrown DomainException carries the full text,
 * so a catcher sees all of it.
 */
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

void ErrorReport::Throw(std::shared_ptr<qor::logging::ILogger> const& logger, std::string const& message)
{
    QOR_LOG_ERROR(logger, "Error: " << Dto::TextForm::Cut(message));
    throw Exception::DomainException(message);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
