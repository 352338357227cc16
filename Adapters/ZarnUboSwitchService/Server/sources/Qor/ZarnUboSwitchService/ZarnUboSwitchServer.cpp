/*
 * Hands the given server to ServerThread, together with a logger named ZarnUboSwitchServer.
 */
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchServer.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor::ZarnUboSwitchService::Server
{

ZarnUboSwitchServer::ZarnUboSwitchServer(std::unique_ptr<Service::IZarnUboSwitchServer> server)
    : ServerThread(std::move(server), Logging::Loader::Loggers::GetInstance()->GetLogger("ZarnUboSwitchServer"))
{
}

} // namespace Qor::ZarnUboSwitchService::Server
