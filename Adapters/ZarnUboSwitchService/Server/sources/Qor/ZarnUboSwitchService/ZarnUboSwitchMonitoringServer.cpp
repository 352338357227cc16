/*
 * Hands the given server to ServerThread, together with a logger named for the monitoring server.
 */
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchMonitoringServer.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor::ZarnUboSwitchService::Server
{

ZarnUboSwitchMonitoringServer::ZarnUboSwitchMonitoringServer(std::unique_ptr<Service::IZarnUboSwitchServer> server)
    : ServerThread(std::move(server),
                   Logging::Loader::Loggers::GetInstance()->GetLogger("ZarnUboSwitchMonitoringServer"))
{
}

} // namespace Qor::ZarnUboSwitchService::Server
