/*
 * Declares the log-extraction command. Its params name only a target location, its reply carries
 * one task, and the command keeps extractor settings alongside the task manager held by its
 * TaskManagementCommand base.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitchManager/LogExtractorSettings.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainExtractLogCommandParams : public CommandParams
{
public:
    Dto::TargetLocation TargetLocation{};
    // No Header is listed here, unlike the client commands; only the target location is carried.
    QOR_COMMAND_FIELDS(TargetLocation)
};

QOR_COMMAND_REPLY(DomainExtractLogCommandReply, Dto::Task, Task);

class DomainExtractLogCommand
    : public TaskManagementCommand<DomainExtractLogCommandParams, DomainExtractLogCommandReply>
{
public:
    static constexpr const char* Name = "DomainExtractLogCommand";

    // When the caller omits settings, a default-constructed LogExtractorSettings is used.
    DomainExtractLogCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                            const DomainExtractLogCommandParams& params, Command::Callback&& callback,
                            LogExtractorSettings settings = {});

    Status Execute() noexcept override;

private:
    LogExtractorSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
