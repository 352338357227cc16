#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftManagementProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/GuidConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/IPAddressConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/TaskConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// The management API takes no request header; its own Fault is reported by
// the guard like any other Thrift failure, by its what() text.
using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management;
using Generated = QorZarnAPI::ManagementClient;

ZarnUboSwitchThriftManagementProxyClient::ZarnUboSwitchThriftManagementProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftManagementProxyClient")
{
}

std::string ZarnUboSwitchThriftManagementProxyClient::GetVersion(const Dto::ModuleVersion& module)
{
    return Call(
        [&](Generated& client)
        {
            std::string version;
            client.GetVersion(version, EnumConverter::ToGeneratedEnum(module));
            return version;
        });
}

void ZarnUboSwitchThriftManagementProxyClient::InstallFirmware(const std::string& filePath, const Dto::ChangeMode& mode)
{
    Call([&](Generated& client) { client.InstallFirmware(filePath, EnumConverter::ToGeneratedEnum(mode)); });
}

void ZarnUboSwitchThriftManagementProxyClient::RebootFromManagement()
{
    Call([&](Generated& client) { client.Reboot(); });
}

void ZarnUboSwitchThriftManagementProxyClient::SetIpAddress(const Dto::IPAddress& address, const Dto::ChangeMode& mode)
{
    Call([&](Generated& client)
         { client.SetIpAddress(IPAddressConverter::ToGenerated(address), EnumConverter::ToGeneratedEnum(mode)); });
}

Dto::IPAddress ZarnUboSwitchThriftManagementProxyClient::GetIpAddress()
{
    return Call(
        [&](Generated& client)
        {
            QorZarnAPI::IPAddress_t reply;
            client.GetIpAddress(reply);
            return IPAddressConverter::FromGenerated(reply);
        });
}

void ZarnUboSwitchThriftManagementProxyClient::RestartNetwork()
{
    Call([&](Generated& client) { client.RestartNetwork(); });
}

void ZarnUboSwitchThriftManagementProxyClient::SetHostname(const std::string& hostname, const Dto::ChangeMode& mode)
{
    Call([&](Generated& client) { client.SetHostname(hostname, EnumConverter::ToGeneratedEnum(mode)); });
}

std::string ZarnUboSwitchThriftManagementProxyClient::GetHostname()
{
    return Call(
        [&](Generated& client)
        {
            std::string hostname;
            client.GetHostname(hostname);
            return hostname;
        });
}

Dto::Task ZarnUboSwitchThriftManagementProxyClient::ExtractLog(const Dto::TargetLocation& target)
{
    return Call(
        [&](Generated& client)
        {
            QorZarnAPI::Task_t reply;
            client.ExtractLog(reply, EnumConverter::ToGeneratedEnum(target));
            return TaskConverter::FromGenerated(reply);
        });
}

std::vector<Common::Guid> ZarnUboSwitchThriftManagementProxyClient::GetTaskIds()
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorZarnAPI::Guid_t> reply;
            client.GetTaskIds(reply);
            return GuidConverter::FromGenerated(reply);
        });
}

Dto::Task ZarnUboSwitchThriftManagementProxyClient::GetTask(const Common::Guid& taskId)
{
    return Call(
        [&](Generated& client)
        {
            QorZarnAPI::Task_t reply;
            client.GetTask(reply, GuidConverter::ToGenerated(taskId));
            return TaskConverter::FromGenerated(reply);
        });
}

Dto::Task ZarnUboSwitchThriftManagementProxyClient::SetTaskAction(const Common::Guid& taskId,
                                                                  const Dto::TaskAction& action)
{
    return Call(
        [&](Generated& client)
        {
            QorZarnAPI::Task_t reply;
            client.SetTaskAction(reply, GuidConverter::ToGenerated(taskId), EnumConverter::ToGeneratedEnum(action));
            return TaskConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
