/*
 * Tests LogExtractor against a scratch filesystem tree. The fixture fills a temporary root with a
 * syslog, two .log files, application logs, a crash dump, an image version and a mounts file,
 * points LogExtractorSettings at them, and replaces dmesg (and, in one test, tar) with StandIn
 * scripts. ExtractLog returns a scheduled task from a real TaskManager backed by an in-memory data
 * set. Tests poll that task with WaitEnded, then inspect the work directory, the archive members
 * (listed with the real tar) and the file modes. Failure cases pin the progress value at which
 * each step stops and its exact error message, and a separate test covers the static helpers for
 * trailing slashes, the DateTime placeholder and USB mount detection.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include "ApplianceTestSupport.h"
#include "Qor/SystemTools/ProcessRunner.h"
#include "Qor/ZarnUboSwitchManager/LogExtractor.h"
#include "Qor/ZarnUboSwitchTaskManager/InMemoryTaskDataSet.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManager.h"

using namespace ApplianceTest;
using namespace Qor::ZarnUboSwitch::Domain;
using Manager::LogExtractor;
using Manager::LogExtractorSettings;

namespace
{

// Lists an archive through tar -tzf. EXPECT rather than ASSERT is used, so a failed listing still
// returns whatever output was parsed.
std::vector<std::string> ArchiveMembers(std::string const& archive)
{
    auto const result = Qor::SystemTools::ProcessRunner::Run({"tar", "-tzf", archive});
    EXPECT_TRUE(result.Succeeded()) << result.output;
    std::vector<std::string> members;
    std::istringstream lines(result.output);
    // One member per output line; tar lists directories with a trailing slash, for example "./".
    for (std::string line; std::getline(lines, line);)
        members.push_back(line);
    // Sorted so comparisons do not depend on the order of entries in the archive.
    std::sort(members.begin(), members.end());
    return members;
}

mode_t Mode(std::string const& path)
{
    // Zero-initialised and the stat result is ignored, so a missing path yields mode 0 instead of
    // garbage.
    struct stat status
    {
    };
    ::stat(path.c_str(), &status);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits, so a 0600 regular file compares equal to 0600u.
    return status.st_mode & 07777;
}

class LogExtractorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mounts file lists only /proc, so a UsbKey extraction is refused until a test adds a
        // line for the stick.
        WriteFile(root / "var/log/messages", "syslog\n");
        WriteFile(root / "var/log/a.log", "a\n");
        WriteFile(root / "var/log/b.log", "b\n");
        WriteFile(root / "data/Logs/app1.txt", "one\n");
        WriteFile(root / "data/Logs/sub/app2.txt", "two\n");
        WriteFile(root / "data/crash/core.1", "core\n");
        WriteFile(root / "etc/qor/image-version", "1.2.3\n");
        WriteFile(root / "proc/mounts", "proc /proc proc rw 0 0\n");
        std::filesystem::create_directories(root / "media/usb");

        // Every directory setting except usbStickDirectory ends with a slash; Work() appends names
        // straight onto targetExtractLogDirectory and relies on that slash.
        settings.targetExtractLogDirectory = root / "data/tmp/ExtractLogs/";
        settings.linuxLogDirectory = root / "var/log/";
        settings.logsFilesDirectory = root / "data/Logs/";
        settings.crashDumpFilesDirectory = root / "data/crash/";
        settings.imageVersionFileDirectory = root / "etc/qor/";
        settings.usbStickDirectory = root / "media/usb";
        settings.mountsFile = root / "proc/mounts";
        settings.dmesgProgram = dmesg.Path();
    }

    Dto::Task Extract(Dto::TargetLocation target = Dto::TargetLocation::LocalStorage)
    {
        // A new LogExtractor is built for each call, but all of them share taskManager, which lets
        // the last test see a refusal across instances.
        return LogExtractor(taskManager, target, settings).ExtractLog();
    }
    // Polls every 10 ms for up to 60 s. On timeout it returns the last entity it fetched, whose
    // unfinished status makes the caller's status assertion fail instead of hanging the test.
    TaskManager::TaskEntity WaitEnded(Common::Guid const& id)
    {
        TaskManager::TaskEntity entity(id);
        auto const limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < limit)
        {
            entity = taskManager->GetTask(id);
            if (TaskManager::IsEnded(entity.Status))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return entity;
    }
    std::string Work(std::string const& name = "") const { return settings.targetExtractLogDirectory + name; }

    TempDir root;
    TempDir programs;
    StandIn dmesg{programs / "dmesg", "echo 'kernel: booted'"};
    LogExtractorSettings settings;
    std::shared_ptr<TaskManager::TaskManager> taskManager =
        std::make_shared<TaskManager::TaskManager>(std::make_shared<TaskManager::InMemoryTaskDataSet>(), 3600);
};

} // namespace

TEST(LogExtractorHelpers, NamesAndMounts)
{
    // An empty path stays empty rather than becoming "/".
    EXPECT_EQ("", LogExtractor::AddTrailingSlash(""));
    EXPECT_EQ("/media/usb/", LogExtractor::AddTrailingSlash("/media/usb"));
    EXPECT_EQ("/data/Logs/", LogExtractor::AddTrailingSlash("/data/Logs/"));
    // A name without the placeholder comes back unchanged.
    EXPECT_EQ("plain.tar.gz", LogExtractor::SetDateTime("plain.tar.gz"));
    std::string const twice = LogExtractor::SetDateTime("a_DateTime_DateTime");
    std::smatch match;
    // Both placeholders become timestamps of the form 2024-01-31T12-00-00, with hyphens instead of
    // colons. Requiring the two captured groups to be equal shows that one time is used for every
    // replacement.
    ASSERT_TRUE(std::regex_match(twice, match, std::regex(R"(a_(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d)_(.*))")));
    EXPECT_EQ(match[1], match[2]);

    TempDir dir;
    LogExtractorSettings settings;
    settings.mountsFile = dir / "mounts";
    // A missing mounts file counts as "not mounted" rather than an error.
    EXPECT_FALSE(LogExtractor::UsbKeyIsMounted(settings));
    // With only mountsFile set in default settings, the /media/usb1 entry counts as a mounted key.
    WriteFile(settings.mountsFile, "/dev/sda1 /media/usb1 vfat rw 0 0\n");
    EXPECT_TRUE(LogExtractor::UsbKeyIsMounted(settings));
}

TEST_F(LogExtractorTest, ExtractionBuildsTheArchiveAndEmptiesTheLogFolders)
{
    auto const started = Extract();
    // The reply comes back at once, before any work is done: scheduled, at progress 0, with a
    // fresh id.
    EXPECT_EQ(Dto::TaskStatus::Scheduled, started.Status);
    EXPECT_EQ("ExtractLog", started.Name);
    EXPECT_EQ(0, started.Progress);
    EXPECT_FALSE(started.TaskId.IsEmpty());

    auto const ended = WaitEnded(started.TaskId);
    ASSERT_EQ(TaskManager::TaskStatus::Finished, ended.Status) << ended.ErrorMessage;
    EXPECT_EQ(100, ended.Progress);

    std::vector<std::string> archives;
    // Every entry left in the work directory, intermediate copies included, must have mode 0600.
    for (auto const& entry : std::filesystem::directory_iterator(Work()))
    {
        std::string const name = entry.path().filename();
        // rfind starting at position 0 works as a prefix test.
        if (name.rfind("zarnLogs_", 0) == 0)
            archives.push_back(entry.path());
        EXPECT_EQ(0600u, Mode(entry.path())) << name;
    }
    ASSERT_EQ(1u, archives.size());
    EXPECT_TRUE(std::regex_match(std::filesystem::path(archives[0]).filename().string(),
                                 std::regex(R"(zarnLogs_\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.tar\.gz)")));
    // The top-level archive holds the two nested tarballs and three plain copies, in the sorted
    // order produced by ArchiveMembers.
    EXPECT_EQ((std::vector<std::string>{"Dumps.tar.gz", "Logs.tar.gz", "dmesg", "image-version", "messages"}),
              ArchiveMembers(archives[0]));
    EXPECT_EQ(0700u, Mode(Work()));
    EXPECT_EQ("kernel: booted\n", ReadFile(Work("dmesg")));
    // The dumps are archived from inside the crash folder, so the members are relative and start
    // with "./".
    EXPECT_EQ((std::vector<std::string>{"./", "./core.1"}), ArchiveMembers(Work("Dumps.tar.gz")));
    EXPECT_EQ(6u, ArchiveMembers(Work("Logs.tar.gz")).size()); // two folders, two files and the two *.log

    // The Logs and crash folders are emptied but kept. The syslog folder is left intact, even
    // though messages and the *.log files were archived.
    EXPECT_TRUE(IsEmptyFolder(root / "data/Logs"));
    EXPECT_TRUE(IsEmptyFolder(root / "data/crash"));
    EXPECT_TRUE(std::filesystem::exists(root / "var/log/a.log"));
    EXPECT_TRUE(std::filesystem::exists(root / "var/log/messages"));
}

TEST_F(LogExtractorTest, UsbTargetCopiesTheArchiveToTheStick)
{
    // The refusal happens synchronously: a failed status, an empty id and no task registered.
    auto const refused = Extract(Dto::TargetLocation::UsbKey);
    EXPECT_EQ(Dto::TaskStatus::Failed, refused.Status);
    EXPECT_EQ("No mounted usb stick", refused.ErrorMessage.ThisRef());
    EXPECT_TRUE(refused.TaskId.IsEmpty());
    EXPECT_TRUE(taskManager->GetTaskIds().empty());

    // The mount line names usbStickDirectory exactly, without a trailing slash.
    WriteFile(settings.mountsFile, "/dev/sda1 " + settings.usbStickDirectory + " vfat rw 0 0\n");
    auto const started = Extract(Dto::TargetLocation::UsbKey);
    ASSERT_EQ(TaskManager::TaskStatus::Finished, WaitEnded(started.TaskId).Status);
    std::vector<std::string> copied;
    for (auto const& entry : std::filesystem::directory_iterator(settings.usbStickDirectory))
        copied.push_back(entry.path());
    ASSERT_EQ(1u, copied.size());
    // The copy on the stick holds the same five members as the local archive.
    EXPECT_EQ(5u, ArchiveMembers(copied[0]).size());
}

TEST_F(LogExtractorTest, MissingMessagesFileFailsTheThirdStep)
{
    // Without messages the third step fails at progress 20, and the message ends with the system
    // error text. Deletion has not been reached yet, so the logs and dumps survive.
    std::filesystem::remove(root / "var/log/messages");
    auto const ended = WaitEnded(Extract().TaskId);
    EXPECT_EQ(TaskManager::TaskStatus::Failed, ended.Status);
    EXPECT_EQ(20, ended.Progress);
    EXPECT_EQ("Fail to copy <" + (root / "var/log/messages") + "> to <" + Work("messages") +
                  "> - Error: No such file or directory",
              ended.ErrorMessage);
    EXPECT_TRUE(std::filesystem::exists(root / "data/Logs/app1.txt"));
    EXPECT_TRUE(std::filesystem::exists(root / "data/crash/core.1"));
}

TEST_F(LogExtractorTest, FailingArchiverOfTheCrashFolderKeepsTheLogs)
{
    // With the crash folder gone, archiving the dumps fails at progress 50, and the logs, which
    // are only deleted later, are kept.
    std::filesystem::remove_all(root / "data/crash");
    auto const ended = WaitEnded(Extract().TaskId);
    EXPECT_EQ(TaskManager::TaskStatus::Failed, ended.Status);
    EXPECT_EQ(50, ended.Progress);
    EXPECT_TRUE(std::filesystem::exists(root / "data/Logs/app1.txt"));
}

TEST_F(LogExtractorTest, FailingKernelLogHasAClearMessage)
{
    // Reassigning rewrites the script at the same path, so settings.dmesgProgram still points to
    // it. A non-zero exit fails the step even though the script produced output, and no partial
    // dmesg file is left behind.
    dmesg = StandIn(programs / "dmesg", "echo 'partial'; exit 1");
    auto const ended = WaitEnded(Extract().TaskId);
    EXPECT_EQ(TaskManager::TaskStatus::Failed, ended.Status);
    EXPECT_EQ(30, ended.Progress);
    EXPECT_EQ(dmesg.Path() + " ended with exit status 1", ended.ErrorMessage);
    EXPECT_FALSE(std::filesystem::exists(Work("dmesg")));
}

// Far longer than the output a run keeps in memory: the file still holds all of it.
TEST_F(LogExtractorTest, LongKernelLogIsWrittenWhole)
{
    // Writes 1,000,000 'k' bytes followed by "end\n".
    dmesg = StandIn(programs / "dmesg", "head -c 1000000 /dev/zero | tr '\\0' k; echo end");
    auto const ended = WaitEnded(Extract().TaskId);
    ASSERT_EQ(TaskManager::TaskStatus::Finished, ended.Status) << ended.ErrorMessage;
    EXPECT_EQ(std::string(1000000, 'k') + "end\n", ReadFile(Work("dmesg")));
}

TEST_F(LogExtractorTest, OnlyWhatWasArchivedIsDeleted)
{
    // Real tar; after it has packed the logs, a log grows and a new one appears.
    StandIn tar(programs / "tar", "tar \"$@\"; status=$?\n"
                                  "case \"$2\" in *Logs.tar.gz) echo more >> '" +
                                      (root / "data/Logs/app1.txt") + "'; echo new > '" +
                                      (root / "data/Logs/sub/new.txt") +
                                      "';; esac\n"
                                      "case \"$4\" in *Dumps.tar.gz) exit 1;; esac\n"
                                      "exit $status");
    // The script spots the Logs archive in its second argument and the Dumps archive in its
    // fourth, and forces exit status 1 on the Dumps run after the real tar has succeeded.
    settings.tarProgram = tar.Path();
    auto const ended = WaitEnded(Extract().TaskId);
    ASSERT_EQ(TaskManager::TaskStatus::Finished, ended.Status) << ended.ErrorMessage; // status 1 is a warning
    // app1.txt grew after packing and is kept whole, new.txt appeared after packing and is kept,
    // and app2.txt was packed and deleted. The crash folder is still emptied despite tar's status
    // 1.
    EXPECT_EQ("one\nmore\n", ReadFile(root / "data/Logs/app1.txt"));
    EXPECT_EQ("new\n", ReadFile(root / "data/Logs/sub/new.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "data/Logs/sub/app2.txt"));
    EXPECT_TRUE(IsEmptyFolder(root / "data/crash"));
}

TEST_F(LogExtractorTest, SecondExtractionIsRefusedWhileOneRuns)
{
    std::string const release = root / "release";
    dmesg = StandIn(programs / "dmesg", "while [ ! -e '" + release + "' ]; do sleep 0.01; done");
    auto const first = Extract();
    ASSERT_EQ(Dto::TaskStatus::Scheduled, first.Status);
    // The refusal is synchronous and adds no second task.
    auto const second = Extract();
    EXPECT_EQ(Dto::TaskStatus::Failed, second.Status);
    EXPECT_EQ("A log extraction is already scheduled or running", second.ErrorMessage.ThisRef());
    EXPECT_EQ(1u, taskManager->GetTaskIds().size());

    WriteFile(release, "");
    ASSERT_EQ(TaskManager::TaskStatus::Finished, WaitEnded(first.TaskId).Status);
    EXPECT_EQ(Dto::TaskStatus::Scheduled, Extract().Status); // the next one may start
}
