/*
 * Implements the management proxy, forwarding each call to the matching method of the generated
 * QorZarnAPI ManagementClient through the base Forward. The other proxies use QorSwitchApi
 * instead. Arguments go through as given, and each returned value is whatever Forward yields,
 * converted to the declared return type.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftManagementProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// The management API takes no request header; its own Fault is reported by
// the guard like any other Thrift failure, by its what() text.
using Generated = QorZarnAPI::ManagementClient;

// Constructed like the other proxies: the fabric is moved into the base along with this class's
// own name.
ZarnUboSwitchThriftManagementProxyClient::ZarnUboSwitchThriftManagementProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftManagementProxyClient")
{
}

std::string ZarnUboSwitchThriftManagementProxyClient::GetVersion(const Dto::ModuleVersion& module)
{
    return Forward(&Generated::GetVersion, module);
}

void ZarnUboSwitchThriftManagementProxyClient::InstallFirmware(const std::string& filePath, const Dto::ChangeMode& mode)
{
    // InstallFirmware, SetIpAddress and SetHostname each pass a Dto::ChangeMode after their value,
    // unchanged.
    Forward(&Generated::InstallFirmware, filePath, mode);
}

void ZarnUboSwitchThriftManagementProxyClient::RebootFromManagement()
{
    // RebootFromManagement reaches the generated Reboot, which is forwarded with no arguments at
    // all.
    Forward(&Generated::Reboot);
}

void ZarnUboSwitchThriftManagementProxyClient::SetIpAddress(const Dto::IPAddress& address, const Dto::ChangeMode& mode)
{
    Forward(&Generated::SetIpAddress, address, mode);
}

Dto::IPAddress ZarnUboSwitchThriftManagementProxyClient::GetIpAddress()
{
    return Forward(&Generated::GetIpAddress);
}

void ZarnUboSwitchThriftManagementProxyClient::RestartNetwork()
{
    Forward(&Generated::RestartNetwork);
}

void ZarnUboSwitchThriftManagementProxyClient::SetHostname(const std::string& hostname, const Dto::ChangeMode& mode)
{
    Forward(&Generated::SetHostname, hostname, mode);
}

std::string ZarnUboSwitchThriftManagementProxyClient::GetHostname()
{
    return Forward(&Generated::GetHostname);
}

Dto::Task ZarnUboSwitchThriftManagementProxyClient::ExtractLog(const Dto::TargetLocation& target)
{
    // ExtractLog returns a Dto::Task, the same type that GetTask and SetTaskAction return.
    return Forward(&Generated::ExtractLog, target);
}

std::vector<Common::Guid> ZarnUboSwitchThriftManagementProxyClient::GetTaskIds()
{
    return Forward(&Generated::GetTaskIds);
}

Dto::Task ZarnUboSwitchThriftManagementProxyClient::GetTask(const Common::Guid& taskId)
{
    // GetTask and SetTaskAction take a Common::Guid taskId as their first argument.
    return Forward(&Generated::GetTask, taskId);
}

Dto::Task ZarnUboSwitchThriftManagementProxyClient::SetTaskAction(const Common::Guid& taskId,
                                                                  const Dto::TaskAction& action)
{
    // The action is forwarded with the taskId, and the Task value Forward yields is returned.
    return Forward(&Generated::SetTaskAction, taskId, action);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
