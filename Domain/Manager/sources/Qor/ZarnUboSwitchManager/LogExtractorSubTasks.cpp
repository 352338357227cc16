// The steps of a log extraction, in the order in which they run.
#include <fcntl.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchManager/CommandRunner.h"
#include "Qor/ZarnUboSwitchManager/FileOperations.h"
#include "Qor/ZarnUboSwitchManager/LogExtractor.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

using Context = LogExtractor::LogExtractTaskContext;
using Exception::DomainException;

// Folders get rwx and files rw for the owning user only, with no rights for group or others.
constexpr mode_t PRIVATE_FOLDER = 0700;
constexpr mode_t PRIVATE_FILE = 0600;
// tar's status when a file changed while it was read: the archive is made all the same.
constexpr int TAR_FILE_CHANGED = 1;

// Every failed step throws DomainException; SubTask::Run catches it and turns its message into the
// task's failure.
[[noreturn]] void Fail(std::string const& message)
{
    throw DomainException(message);
}

// Reads errno, so it must be called before any other call that could change it.
std::string ErrnoText()
{
    return FileOperations::ErrorText(errno);
}

std::string Slashed(std::string const& folder)
{
    return LogExtractor::AddTrailingSlash(folder);
}

// CopyFile answering false throws, with errno's text as the reason.
void Copy(std::string const& source, std::string const& destination)
{
    if (!FileOperations::CopyFile(source, destination, PRIVATE_FILE))
    {
        Fail("Fail to copy <" + source + "> to <" + destination + "> - Error: " + ErrnoText());
    }
}

std::string CopySucceeded(std::string const& source, std::string const& destination)
{
    return "Succeed to copy <" + source + "> to <" + destination + ">";
}

// An empty file that only we can read, for a program to write into.
void CreatePrivateFile(std::string const& path)
{
    // O_NOFOLLOW makes open fail on a symbolic link at the path instead of writing through it, and
    // O_TRUNC empties a file left by an earlier extraction.
    int const fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, PRIVATE_FILE);
    // fchmod is needed because the mode given to open applies only to a newly created file, and
    // even then is narrowed by the umask.
    if (fd < 0 || ::fchmod(fd, PRIVATE_FILE) != 0)
    {
        // errno is read before close, which could overwrite it.
        std::string const error = ErrnoText();
        if (fd >= 0)
            ::close(fd);
        Fail("Fail to create <" + path + "> - Error: " + error);
    }
    ::close(fd);
}

// Runs tar to create an archive; a file that changed while read is a warning.
std::string RunTar(std::shared_ptr<qor::logging::ILogger> const& logger, Context const& context,
                   std::vector<std::string> const& arguments, std::string const& archive)
{
    // The archive exists, empty and private, before tar writes into it.
    CreatePrivateFile(archive);
    // The argument list starts with the program, e.g. tar -zcvf /data/tmp/ExtractLogs/Logs.tar.gz
    // /data/Logs/ followed by the /var/log matches.
    std::vector<std::string> argv{context.tarProgram};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    SystemTools::ProcessOptions options;
    options.deadline = context.commandDeadline;
    auto const result = CommandRunner::Run(logger, argv, options);
    if (result.Succeeded())
        return "Succeed: " + result.output;
    // Exit status 1 is accepted only when tar really ran to its end: it started, was not stopped
    // by the deadline and was not ended by a signal.
    if (result.started && !result.timedOut && result.signal == 0 && result.exitCode == TAR_FILE_CHANGED)
    {
        QOR_LOG_WARNING(logger, "Warning: " << result.output);
        return "Succeed: " + result.output;
    }
    // Fail never returns, so this path needs no return value.
    Fail(CommandRunner::FailureText(argv, result));
}

// Everything below the folder, links not followed.
std::vector<LogExtractor::FileStamp> Snapshot(std::string const& folder)
{
    std::vector<LogExtractor::FileStamp> stamps;
    std::error_code error;
    // Iteration stops silently at the first error, a missing folder included, so the snapshot may
    // be empty or partial; directory links are not entered.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        LogExtractor::FileStamp stamp;
        stamp.path = it->path().string();
        // An entry that vanished before lstat is skipped; lstat records a link itself, not its
        // target.
        if (::lstat(stamp.path.c_str(), &stamp.status) != 0)
            continue;
        // Directories are kept apart so that DeleteArchived removes them only with rmdir, after
        // the files.
        stamp.directory = S_ISDIR(stamp.status.st_mode);
        stamps.push_back(std::move(stamp));
    }
    return stamps;
}

bool Unchanged(struct stat const& before, struct stat const& now)
{
    // Same device, inode, size and modification and status-change times to the nanosecond; any
    // write, chmod or replacement since the snapshot makes the file differ.
    return before.st_dev == now.st_dev && before.st_ino == now.st_ino && before.st_size == now.st_size &&
           before.st_mtim.tv_sec == now.st_mtim.tv_sec && before.st_mtim.tv_nsec == now.st_mtim.tv_nsec &&
           before.st_ctim.tv_sec == now.st_ctim.tv_sec && before.st_ctim.tv_nsec == now.st_ctim.tv_nsec;
}

// Deletes the archived files that are still as they were archived, then the
// folders that this left empty; files written since stay for the next extraction.
std::string DeleteArchived(std::string const& folder, std::vector<LogExtractor::FileStamp> const& archived)
{
    // errno is read inside the lambda, right after the failed call.
    auto failed = [&] { Fail("Fail to delete all files from <" + folder + "> Directory - Error: " + ErrnoText()); };
    std::vector<std::string> folders;
    for (auto const& stamp : archived)
    {
        if (stamp.directory)
        {
            folders.push_back(stamp.path);
            continue;
        }
        struct stat now
        {
        };
        // A file that is gone or changed since the snapshot is left alone without error.
        if (::lstat(stamp.path.c_str(), &now) != 0 || !Unchanged(stamp.status, now))
            continue;
        // ENOENT is ignored because the file may disappear between lstat and unlink.
        if (::unlink(stamp.path.c_str()) != 0 && errno != ENOENT)
            failed();
    }
    // Longer paths first, so a subfolder goes before its parent, e.g. /data/crash/a/b before
    // /data/crash/a; the snapshot root itself is not in the list and stays.
    std::sort(folders.begin(), folders.end(), [](auto const& a, auto const& b) { return a.size() > b.size(); });
    for (auto const& path : folders)
    {
        // A folder still holding newer files answers ENOTEMPTY or EEXIST and is kept.
        if (::rmdir(path.c_str()) != 0 && errno != ENOTEMPTY && errno != EEXIST && errno != ENOENT)
            failed();
    }
    return "Succeed to delete all files from  <" + folder + "> Directory";
}

std::vector<std::string> Expand(std::string const& pattern)
{
    // As the shell would: a pattern without matches stays as it is.
    std::vector<std::string> paths;
    glob_t matches{};
    if (::glob(pattern.c_str(), GLOB_NOCHECK, nullptr, &matches) == 0)
    {
        for (std::size_t i = 0; i < matches.gl_pathc; ++i)
            paths.emplace_back(matches.gl_pathv[i]);
    }
    ::globfree(&matches);
    return paths;
}

} // namespace

// Each step logs under its own name, e.g. LogExtractor::ArchiveLogsFilesSubTask.
LogExtractor::SubTask::SubTask(char const* className)
    : m_loggerName(std::string("LogExtractor::") + className)
{
    m_logger = Logging::Loader::Loggers::GetInstance()->GetLogger(m_loggerName);
}

void LogExtractor::SubTask::Run(std::shared_ptr<TaskManager::TaskContext> context)
{
    QOR_LOG_INFO(m_logger, m_loggerName << "::Run()");
    try
    {
        // A context of another type makes dynamic_cast throw std::bad_cast, which is caught below
        // like a failed step.
        auto& extractContext = dynamic_cast<LogExtractTaskContext&>(*context);
        std::string const success = Action(extractContext);
        QOR_LOG_INFO(m_logger, success);
    }
    catch (std::exception const& e)
    {
        // Run does not rethrow; a failure is reported only through the context's Status and
        // Message.
        context->Status = TaskManager::TaskContext::FAILED;
        context->Message = e.what();
        QOR_LOG_ERROR(m_logger, m_loggerName << "::Run() - Error: " << context->Message);
    }
}

std::string LogExtractor::CreateTargetExtractLogDirectorySubTask::Action(LogExtractTaskContext& context)
{
    std::string const& folder = context.targetExtractLogDirectory;
    // chmod follows because an existing folder keeps its old mode and a new one's mode is narrowed
    // by the umask.
    if (!FileOperations::CreateDirectories(folder, PRIVATE_FOLDER) || ::chmod(folder.c_str(), PRIVATE_FOLDER) != 0)
    {
        Fail("Fail to create <" + folder + "> Directory - Error: " + ErrnoText());
    }
    return "Succeed to create <" + folder + "> Directory";
}

std::string LogExtractor::ClearTargetExtractLogDirectorySubTask::Action(LogExtractTaskContext& context)
{
    std::string const& folder = context.targetExtractLogDirectory;
    // On failure errno supplies the reason given in the message.
    if (!FileOperations::DeleteAllFiles(folder))
    {
        Fail("Fail to delete all files from <" + folder + "> Directory - Error: " + ErrnoText());
    }
    return "Succeed to delete all files from  <" + folder + "> Directory";
}

std::string LogExtractor::CopyLinuxMessagesFileSubTask::Action(LogExtractTaskContext& context)
{
    // e.g. linuxLogDirectory /var/log and /var/log/ both give /var/log/messages.
    std::string const source = Slashed(context.linuxLogDirectory) + context.linuxMessagesFileName;
    std::string const destination = Slashed(context.targetExtractLogDirectory) + context.linuxMessagesFileName;
    Copy(source, destination);
    return CopySucceeded(source, destination);
}

std::string LogExtractor::GenerateDisplayMessageFileSubTask::Action(LogExtractTaskContext& context)
{
    std::string const destination = Slashed(context.targetExtractLogDirectory) + context.displayMessageFileName;
    std::vector<std::string> const argv{context.dmesgProgram};
    QOR_LOG_INFO(m_logger, "Execute: " << CommandRunner::CommandText(argv) << " > " << destination);
    // Created private first, so ofstream below opens an existing 0600 file instead of creating one
    // with the default mode.
    CreatePrivateFile(destination);
    // The kernel log goes to the file as it comes: the output kept in memory is cut when long.
    std::ofstream file(destination, std::ios::binary | std::ios::trunc);
    SystemTools::ProcessOptions options;
    options.deadline = context.commandDeadline;
    options.mergeStandardError = false;
    // Standard error is kept apart so that only dmesg's output reaches the file.
    options.outputSink = [&](char const* data, std::size_t size)
    { file.write(data, static_cast<std::streamsize>(size)); };
    auto result = SystemTools::ProcessRunner::Run(argv, options);
    // The flush result is taken before close so that a failed write is still known after the
    // process check.
    bool const written = static_cast<bool>(file.flush());
    file.close();
    // A failed run removes the partly written file before throwing.
    if (!result.Succeeded())
    {
        ::unlink(destination.c_str());
        // Clearing the output keeps kernel log text out of the failure message.
        result.output.clear(); // the kernel log is the file's content, not a message
        Fail(CommandRunner::FailureText(argv, result));
    }
    if (!written)
        Fail("Fail to write <" + destination + ">");
    return "Succeed: ";
}

std::string LogExtractor::ArchiveLogsFilesSubTask::Action(LogExtractTaskContext& context)
{
    std::string const archive = Slashed(context.targetExtractLogDirectory) + context.logsArchiveFileName;
    // The snapshot is taken before tar runs, so files created during or after archiving are not in
    // it and ClearOldLogsFilesSubTask leaves them.
    context.archivedLogsFiles = Snapshot(context.logsFilesDirectory);
    // Unlike the crash dumps, the log folder and the /var/log matches are named by their own
    // paths, without -C.
    std::vector<std::string> arguments{"-zcvf", archive, context.logsFilesDirectory};
    for (auto& path : Expand(Slashed(context.linuxLogDirectory) + context.linuxLogFilesPattern))
    {
        arguments.push_back(std::move(path));
    }
    return RunTar(m_logger, context, arguments, archive);
}

std::string LogExtractor::ArchiveCrashDumpFilesSubTask::Action(LogExtractTaskContext& context)
{
    std::string const archive = Slashed(context.targetExtractLogDirectory) + context.crashDumpArchiveFileName;
    context.archivedCrashDumpFiles = Snapshot(context.crashDumpFilesDirectory);
    // -C makes tar enter the crash folder, and "." stores its contents relative to it.
    return RunTar(m_logger, context, {"-C", context.crashDumpFilesDirectory, "-zcvf", archive, "."}, archive);
}

std::string LogExtractor::CopyImageVersionFileSubTask::Action(LogExtractTaskContext& context)
{
    std::string const source = Slashed(context.imageVersionFileDirectory) + context.imageVersionFileName;
    std::string const destination = Slashed(context.targetExtractLogDirectory) + context.imageVersionFileName;
    Copy(source, destination);
    return CopySucceeded(source, destination);
}

std::string LogExtractor::ArchiveTargetExtractLogsSubTask::Action(LogExtractTaskContext& context)
{
    // -C on the target folder stores the five files by bare name; the archive being written there
    // is not among the listed names.
    std::string const folder = Slashed(context.targetExtractLogDirectory);
    std::string const archive = folder + context.extractLogsArchiveFileName;
    return RunTar(m_logger, context,
                  {"-C", folder, "-zcvf", archive, context.linuxMessagesFileName, context.displayMessageFileName,
                   context.logsArchiveFileName, context.crashDumpArchiveFileName, context.imageVersionFileName},
                  archive);
}

std::string LogExtractor::ClearOldLogsFilesSubTask::Action(LogExtractTaskContext& context)
{
    // Relies on the snapshot that ArchiveLogsFilesSubTask stored in the context, so it must run
    // after that step; an empty snapshot deletes nothing.
    return DeleteArchived(context.logsFilesDirectory, context.archivedLogsFiles);
}

std::string LogExtractor::ClearOldCrashDumpFilesSubTask::Action(LogExtractTaskContext& context)
{
    // Relies on the snapshot from ArchiveCrashDumpFilesSubTask, taken before its tar run.
    return DeleteArchived(context.crashDumpFilesDirectory, context.archivedCrashDumpFiles);
}

// Both folders must already end with a slash, as Action ensures through Slashed.
std::string LogExtractor::CopyExtractLogsArchiveFileToUsbStickSubTask::CopyFile(std::string const& sourceDirectory,
                                                                                std::string const& targetDirectory,
                                                                                std::string const& fileName)
{
    std::string const source = sourceDirectory + fileName;
    std::string const destination = targetDirectory + fileName;
    Copy(source, destination);
    return CopySucceeded(source, destination);
}

std::string LogExtractor::CopyExtractLogsArchiveFileToUsbStickSubTask::Action(LogExtractTaskContext& context)
{
    // Copies the final archive, written with mode 0600 like the other copies.
    return CopyFile(Slashed(context.targetExtractLogDirectory), Slashed(context.usbStickDirectory),
                    context.extractLogsArchiveFileName);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
