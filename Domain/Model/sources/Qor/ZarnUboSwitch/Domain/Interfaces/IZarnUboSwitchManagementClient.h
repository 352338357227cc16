/*
 * Abstract client of the management backend, and unlike the other client interfaces in this
 * document its calls take no Dto::Header. It covers version, firmware install, reboot, IP address,
 * network restart and hostname, with the write calls taking a ChangeMode. It also handles tasks
 * named by Common::Guid: ExtractLog returns a Dto::Task, GetTaskIds lists ids, GetTask reads one
 * and SetTaskAction applies an action.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ChangeMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the Management service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchManagementClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchManagementClient() override = default;

    // Takes ModuleVersion by const reference, whereas the general-purpose client's GetVersion
    // takes it by value and also needs a Header.
    virtual std::string GetVersion(const Dto::ModuleVersion& module) = 0;
    virtual void InstallFirmware(const std::string& filePath, const Dto::ChangeMode& mode) = 0;
    virtual void RebootFromManagement() = 0;
    virtual void SetIpAddress(const Dto::IPAddress& address, const Dto::ChangeMode& mode) = 0;
    virtual Dto::IPAddress GetIpAddress() = 0;
    virtual void RestartNetwork() = 0;
    virtual void SetHostname(const std::string& hostname, const Dto::ChangeMode& mode) = 0;
    virtual std::string GetHostname() = 0;
    virtual Dto::Task ExtractLog(const Dto::TargetLocation& target) = 0;
    virtual std::vector<Common::Guid> GetTaskIds() = 0;
    virtual Dto::Task GetTask(const Common::Guid& taskId) = 0;
    virtual Dto::Task SetTaskAction(const Common::Guid& taskId, const Dto::TaskAction& action) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
