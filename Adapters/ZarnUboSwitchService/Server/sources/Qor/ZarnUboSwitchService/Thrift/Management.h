/*
 * Declares the Management handler, a ServerHandler that pairs the generated ManagementIf interface
 * with the management application-service facade. Each override matches the generated signature,
 * and every query returns its answer through the leading out-parameter.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IManagementServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorZarnAPI/Management.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Management": versions, firmware, reboot, address and host name, log
// extraction and its tasks. The management API has no request header.
class Management
    : public ServerHandler<QorZarnAPI::ManagementIf, Domain::Interfaces::IManagementServerApplicationService>
{
public:
    // Throws std::invalid_argument from ServerHandler when facade is null, so a constructed
    // handler always has a facade.
    explicit Management(std::shared_ptr<Facade> facade);

    // mod selects which version text is returned; for API the management API version is appended
    // after it.
    void GetVersion(std::string& result, const QorZarnAPI::MODULE_VERSION::type mod) override;
    void InstallFirmware(const std::string& filepath, const QorZarnAPI::CHANGE_MODE::type ChangeMode) override;
    void Reboot() override;
    void SetIpAddress(const QorZarnAPI::IPAddress_t& address, const QorZarnAPI::CHANGE_MODE::type ChangeMode) override;
    void GetIpAddress(QorZarnAPI::IPAddress_t& result) override;
    void RestartNetwork() override;
    void SetHostname(const std::string& hostname, const QorZarnAPI::CHANGE_MODE::type ChangeMode) override;
    void GetHostname(std::string& result) override;
    // result receives the facade's Task_t answer in wire form.
    void ExtractLog(QorZarnAPI::Task_t& result, const QorZarnAPI::TARGET_LOCATION::type TargetLocation) override;
    void GetTaskIds(std::vector<QorZarnAPI::Guid_t>& result) override;
    void GetTask(QorZarnAPI::Task_t& result, const QorZarnAPI::Guid_t& TaskId) override;
    void SetTaskAction(QorZarnAPI::Task_t& result, const QorZarnAPI::Guid_t& TaskId,
                       const QorZarnAPI::TASK_ACTION::type TaskAction) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
