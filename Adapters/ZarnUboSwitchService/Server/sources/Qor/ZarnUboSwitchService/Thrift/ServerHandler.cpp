/*
 * Holds the two non-template helpers of the handler base: looking up a logger by name in the
 * shared registry, and throwing the exception used for non-standard failures.
 */
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

std::shared_ptr<qor::logging::ILogger> GetHandlerLogger(const std::string& name)
{
    return Logging::Loader::Loggers::GetInstance()->GetLogger(name);
}

void ThrowUnknownFailure()
{
    throw std::runtime_error("The operation failed with an unknown exception");
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
