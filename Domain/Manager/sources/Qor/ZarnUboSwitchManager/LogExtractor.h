#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitchManager/LogExtractorSettings.h"
#include "Qor/ZarnUboSwitchTaskManager/ISubTask.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskContext.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Turns a log-extraction request into a background task that gathers the
// logs into one archive, empties the log and crash-dump folders of what was
// archived, and for the USB target copies the archive to the stick.
class LogExtractor
{
public:
    static constexpr char const TASK_NAME[] = "ExtractLog";

    // A file as it was when it was archived.
    struct FileStamp
    {
        std::string path;
        bool directory = false;
        struct stat status
        {
        };
    };

    class LogExtractTaskContext : public TaskManager::TaskContext
    {
    public:
        std::string targetExtractLogDirectory;
        std::string linuxMessagesFileName;
        std::string displayMessageFileName;
        std::string linuxLogDirectory;
        std::string linuxLogFilesPattern;
        std::string logsFilesDirectory;
        std::string logsArchiveFileName;
        std::string crashDumpFilesDirectory;
        std::string crashDumpArchiveFileName;
        std::string imageVersionFileDirectory;
        std::string imageVersionFileName;
        std::string extractLogsArchiveFileName;
        std::string usbStickDirectory;
        std::string dmesgProgram;
        std::string tarProgram;
        std::chrono::milliseconds commandDeadline{0};
        // What the two archiving steps packed; only these files are deleted afterwards.
        std::vector<FileStamp> archivedLogsFiles;
        std::vector<FileStamp> archivedCrashDumpFiles;
    };

    // One step: logs its start, runs its action and turns any exception into
    // the context's failure.
    class SubTask : public TaskManager::ISubTask
    {
    public:
        explicit SubTask(char const* className);
        void Run(std::shared_ptr<TaskManager::TaskContext> context) override;

    protected:
        // Returns the success text; throws on failure.
        virtual std::string Action(LogExtractTaskContext& context) = 0;
        std::shared_ptr<qor::logging::ILogger> m_logger;

    private:
        std::string m_loggerName;
    };

#define QOR_LOG_EXTRACTOR_SUB_TASK(Name)                                                                               \
    class Name : public SubTask                                                                                        \
    {                                                                                                                  \
    public:                                                                                                            \
        Name()                                                                                                         \
            : SubTask(#Name)                                                                                           \
        {                                                                                                              \
        }                                                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        std::string Action(LogExtractTaskContext& context) override;                                                   \
    }
    QOR_LOG_EXTRACTOR_SUB_TASK(CreateTargetExtractLogDirectorySubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(ClearTargetExtractLogDirectorySubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(CopyLinuxMessagesFileSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(GenerateDisplayMessageFileSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(ArchiveLogsFilesSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(ArchiveCrashDumpFilesSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(CopyImageVersionFileSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(ArchiveTargetExtractLogsSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(ClearOldLogsFilesSubTask);
    QOR_LOG_EXTRACTOR_SUB_TASK(ClearOldCrashDumpFilesSubTask);
#undef QOR_LOG_EXTRACTOR_SUB_TASK

    class CopyExtractLogsArchiveFileToUsbStickSubTask : public SubTask
    {
    public:
        CopyExtractLogsArchiveFileToUsbStickSubTask()
            : SubTask("CopyExtractLogsArchiveFileToUsbStickSubTask")
        {
        }
        // Copies sourceDirectory + fileName to targetDirectory + fileName; throws on failure.
        static std::string CopyFile(std::string const& sourceDirectory, std::string const& targetDirectory,
                                    std::string const& fileName);

    protected:
        std::string Action(LogExtractTaskContext& context) override;
    };

    LogExtractor(std::shared_ptr<TaskManager::ITaskManager> taskManager, Dto::TargetLocation targetLocation,
                 LogExtractorSettings settings = {});

    // Registers and starts the task and returns its record at once; a failure
    // is returned in the record (status Failed and its text).
    Dto::Task ExtractLog();

    static std::string AddTrailingSlash(std::string const& path);
    static bool UsbKeyIsMounted(LogExtractorSettings const& settings = {});
    static std::string SetDateTime(std::string const& name);

private:
    bool ExtractionUnderWay() const;

    std::shared_ptr<TaskManager::ITaskManager> m_taskManager;
    Dto::TargetLocation m_targetLocation;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    LogExtractorSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
