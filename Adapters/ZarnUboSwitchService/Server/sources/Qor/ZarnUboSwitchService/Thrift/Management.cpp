/*
 * Each Management operation logs an Info record and forwards to the management facade through
 * QOR_SERVER_CALL or QOR_SERVER_QUERY. These convert wire arguments to domain values and, for
 * queries, write the converted answer into the out-parameter. No call carries a request header.
 * Only GetVersion adds logic of its own, and Reboot reaches the facade's RebootFromManagement
 * rather than an operation of the same name.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Management.h"

#include "QorZarnAPI/ZarnAPI_constants.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

Management::Management(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Management")
{
    QOR_LOG_INFO(m_logger, "Server Management::Management Called");
}

void Management::GetVersion(std::string& result, const QorZarnAPI::MODULE_VERSION::type mod)
{
    QOR_SERVER_QUERY(result, "Management::GetVersion", GetVersion, mod);
    // This runs after the facade's answer has replaced result. For API the caller therefore gets
    // the facade text, a newline, and "QorZarnAPI - " followed by the constant's version. If the
    // facade throws, the append is never reached.
    if (mod == QorZarnAPI::MODULE_VERSION::API)
    {
        result += "\nQorZarnAPI - " + QorZarnAPI::g_ZarnAPI_constants.API_VERSION;
    }
}

void Management::InstallFirmware(const std::string& filepath, const QorZarnAPI::CHANGE_MODE::type ChangeMode)
{
    QOR_SERVER_CALL("Management::InstallFirmware", InstallFirmware, filepath, ChangeMode);
}

void Management::Reboot()
{
    // Reboot has no arguments, so RebootFromManagement is called with none.
    QOR_SERVER_CALL("Management::Reboot", RebootFromManagement);
}

void Management::SetIpAddress(const QorZarnAPI::IPAddress_t& address, const QorZarnAPI::CHANGE_MODE::type ChangeMode)
{
    QOR_SERVER_CALL("Management::SetIpAddress", SetIpAddress, address, ChangeMode);
}

void Management::GetIpAddress(QorZarnAPI::IPAddress_t& result)
{
    QOR_SERVER_QUERY(result, "Management::GetIpAddress", GetIpAddress);
}

void Management::RestartNetwork()
{
    QOR_SERVER_CALL("Management::RestartNetwork", RestartNetwork);
}

void Management::SetHostname(const std::string& hostname, const QorZarnAPI::CHANGE_MODE::type ChangeMode)
{
    QOR_SERVER_CALL("Management::SetHostname", SetHostname, hostname, ChangeMode);
}

void Management::GetHostname(std::string& result)
{
    QOR_SERVER_QUERY(result, "Management::GetHostname", GetHostname);
}

void Management::ExtractLog(QorZarnAPI::Task_t& result, const QorZarnAPI::TARGET_LOCATION::type TargetLocation)
{
    QOR_SERVER_QUERY(result, "Management::ExtractLog", ExtractLog, TargetLocation);
}

void Management::GetTaskIds(std::vector<QorZarnAPI::Guid_t>& result)
{
    QOR_SERVER_QUERY(result, "Management::GetTaskIds", GetTaskIds);
}

void Management::GetTask(QorZarnAPI::Task_t& result, const QorZarnAPI::Guid_t& TaskId)
{
    QOR_SERVER_QUERY(result, "Management::GetTask", GetTask, TaskId);
}

void Management::SetTaskAction(QorZarnAPI::Task_t& result, const QorZarnAPI::Guid_t& TaskId,
                               const QorZarnAPI::TASK_ACTION::type TaskAction)
{
    QOR_SERVER_QUERY(result, "Management::SetTaskAction", SetTaskAction, TaskId, TaskAction);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
