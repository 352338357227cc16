/*
 * Declares the management proxy: a ThriftProxyClient bound to the domain management interface, the
 * generated QorZarnAPI ManagementClient and the fabric getter GetManagementClient. The Common
 * alias brings in the domain Guid type used by the task calls.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchManagementClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

namespace Common = Qor::ZarnUboSwitch::Domain::Common;

// Backend proxy of the "Management" (management API) service.
class ZarnUboSwitchThriftManagementProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchManagementClient,
                               QorZarnAPI::ManagementClient, &ZarnUboSwitchThriftClientsFabric::GetManagementClient>
{
public:
    explicit ZarnUboSwitchThriftManagementProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    std::string GetVersion(const Dto::ModuleVersion& module) override;
    void InstallFirmware(const std::string& filePath, const Dto::ChangeMode& mode) override;
    // Named RebootFromManagement on the interface but reaches the generated Reboot.
    void RebootFromManagement() override;
    void SetIpAddress(const Dto::IPAddress& address, const Dto::ChangeMode& mode) override;
    Dto::IPAddress GetIpAddress() override;
    void RestartNetwork() override;
    void SetHostname(const std::string& hostname, const Dto::ChangeMode& mode) override;
    std::string GetHostname() override;
    Dto::Task ExtractLog(const Dto::TargetLocation& target) override;
    // Task ids come back as Common::Guid, the same type that GetTask and SetTaskAction take.
    std::vector<Common::Guid> GetTaskIds() override;
    Dto::Task GetTask(const Common::Guid& taskId) override;
    Dto::Task SetTaskAction(const Common::Guid& taskId, const Dto::TaskAction& action) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
