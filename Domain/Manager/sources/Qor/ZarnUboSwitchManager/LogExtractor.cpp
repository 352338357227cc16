/*
 * Builds and starts the log-extraction task. ExtractLog refuses when a task of this name is
 * already scheduled or in progress. It copies every setting into a fresh shared context and hands
 * the steps to the task manager in list order. The USB copy step is added only for the UsbKey
 * target, after the mounts file shows the stick. Errors before the start are returned in the Task
 * record instead of thrown.
 */
#include "Qor/ZarnUboSwitchManager/LogExtractor.h"

#include <chrono>
#include <fstream>
#include <regex>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Common/DateTimeHelper.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskEntityConverter.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

using TaskManager::TaskStatus;

LogExtractor::LogExtractor(std::shared_ptr<TaskManager::ITaskManager> taskManager, Dto::TargetLocation targetLocation,
                           LogExtractorSettings settings)
    : m_taskManager(std::move(taskManager)),
      m_targetLocation(targetLocation),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("LogExtractor")),
      m_settings(std::move(settings))
{
}

bool LogExtractor::ExtractionUnderWay() const
{
    // Every task known to the manager is fetched on each call, so the cost grows with the number
    // of tasks.
    for (auto const& id : m_taskManager->GetTaskIds())
    {
        auto const task = m_taskManager->GetTask(id);
        if (task.Name == TASK_NAME && (task.Status == TaskStatus::Scheduled || task.Status == TaskStatus::InProgress))
        {
            return true;
        }
    }
    return false;
}

Dto::Task LogExtractor::ExtractLog()
{
    QOR_LOG_INFO(m_logger, "LogExtractor::ExtractLog()");
    Dto::Task result;
    try
    {
        // Two extractions would share, and empty, the one working folder.
        if (ExtractionUnderWay())
            throw Exception::DomainException("A log extraction is already scheduled or running");
        // Each call gets its own context; steps share state only through it.
        auto context = std::make_shared<LogExtractTaskContext>();
        context->targetExtractLogDirectory = m_settings.targetExtractLogDirectory;
        context->linuxMessagesFileName = m_settings.linuxMessagesFileName;
        context->displayMessageFileName = m_settings.displayMessageFileName;
        context->linuxLogDirectory = m_settings.linuxLogDirectory;
        context->linuxLogFilesPattern = m_settings.linuxLogFilesPattern;
        context->logsFilesDirectory = m_settings.logsFilesDirectory;
        context->logsArchiveFileName = m_settings.logsArchiveFileName;
        context->crashDumpFilesDirectory = m_settings.crashDumpFilesDirectory;
        context->crashDumpArchiveFileName = m_settings.crashDumpArchiveFileName;
        context->imageVersionFileDirectory = m_settings.imageVersionFileDirectory;
        context->imageVersionFileName = m_settings.imageVersionFileName;
        // The timestamp is fixed here, once, so every step sees the same archive name.
        context->extractLogsArchiveFileName = SetDateTime(m_settings.extractLogsArchiveFileName);
        context->usbStickDirectory = m_settings.usbStickDirectory;
        context->dmesgProgram = m_settings.dmesgProgram;
        context->tarProgram = m_settings.tarProgram;
        context->commandDeadline = m_settings.commandDeadline;

        // The clear steps come after the archiving steps whose packed file lists they rely on.
        std::vector<std::shared_ptr<TaskManager::ISubTask>> steps{
            std::make_shared<CreateTargetExtractLogDirectorySubTask>(),
            std::make_shared<ClearTargetExtractLogDirectorySubTask>(),
            std::make_shared<CopyLinuxMessagesFileSubTask>(),
            std::make_shared<GenerateDisplayMessageFileSubTask>(),
            std::make_shared<ArchiveLogsFilesSubTask>(),
            std::make_shared<ArchiveCrashDumpFilesSubTask>(),
            std::make_shared<CopyImageVersionFileSubTask>(),
            std::make_shared<ArchiveTargetExtractLogsSubTask>(),
            std::make_shared<ClearOldLogsFilesSubTask>(),
            std::make_shared<ClearOldCrashDumpFilesSubTask>(),
        };
        if (m_targetLocation == Dto::TargetLocation::UsbKey)
        {
            // The mount check runs before AddTask, so no task is registered for a missing stick.
            if (!UsbKeyIsMounted(m_settings))
                throw Exception::DomainException("No mounted usb stick");
            steps.push_back(std::make_shared<CopyExtractLogsArchiveFileToUsbStickSubTask>());
        }
        auto const entity = m_taskManager->AddTask(TASK_NAME, context, steps);
        // The record is converted before StartTask, so it shows the state at registration. If
        // StartTask throws, the catch sets Failed but the converted fields stay.
        result = TaskManager::TaskEntityConverter::FromEntity(entity);
        m_taskManager->StartTask(entity.TaskId);
    }
    catch (std::exception const& e)
    {
        result.Status = Dto::TaskStatus::Failed;
        result.ErrorMessage = std::string(e.what());
        QOR_LOG_ERROR(m_logger, "LogExtractor::ExtractLog() Error: " << e.what());
    }
    return result;
}

std::string LogExtractor::AddTrailingSlash(std::string const& path)
{
    // An empty path is returned unchanged rather than as "/". For example, "logs" becomes "logs/".
    if (path.empty() || path.back() == '/')
        return path;
    return path + "/";
}

bool LogExtractor::UsbKeyIsMounted(LogExtractorSettings const& settings)
{
    // An unreadable mounts file yields no lines, and the result is false.
    std::ifstream mounts(settings.mountsFile);
    std::string line;
    while (std::getline(mounts, line))
    {
        // The directory text may appear anywhere in a line for it to count as mounted.
        if (line.find(settings.usbStickDirectory) != std::string::npos)
            return true;
    }
    return false;
}

std::string LogExtractor::SetDateTime(std::string const& name)
{
    static char const PLACEHOLDER[] = "DateTime";
    // Without the placeholder the name is returned as is and the clock is not read.
    if (name.find(PLACEHOLDER) == std::string::npos)
        return name;
    auto const seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The format uses dashes for the time fields, so the name holds no colon.
    std::string const now = Common::DateTimeHelper::ToLocalDateString(seconds, "%Y-%m-%dT%H-%M-%S");
    // Every occurrence of the placeholder is replaced; it has no regex metacharacters, so it
    // matches literally.
    return std::regex_replace(name, std::regex(PLACEHOLDER), now);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
