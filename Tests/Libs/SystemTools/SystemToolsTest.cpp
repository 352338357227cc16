/*
 * Tests SystemTools. ExecuteCommand runs a shell line or argument vector and copies its stdout to
 * a stream. ExecuteBackgroundCommand splits a command into words and starts the program in a
 * child. WaitEndBackgroundCommand reports its status with or without a time-out and leaves the
 * child unreaped. Other tests cover Reboot, the kernel command line, the process list, total RAM
 * and timespec arithmetic. Background children are reaped with Reap after each wait, because the
 * waits leave them for waitpid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "Qor/SystemTools/SystemTools.h"
#include "Support/TestSupport.h"

using Qor::SystemTools::AddTimesSpec;
using Qor::SystemTools::SubTimesSpec;
using Qor::SystemTools::SystemTools;

namespace
{

// waitpid with 0 or -1 would wait for any child, so ids that are not positive are skipped.
void Reap(pid_t pid)
{
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
}

// Starts a background command, waits for it, reaps it; its status value.
long RunInBackground(std::string const& command)
{
    pid_t const pid = SystemTools::ExecuteBackgroundCommand(command.c_str());
    // 12345 is a marker for an untouched status; a wait that answers false gives -1000, which no
    // test expects.
    std::uint64_t status = 12345;
    bool const ended = SystemTools::WaitEndBackgroundCommand(pid, status);
    Reap(pid);
    return ended ? static_cast<long>(status) : -1000;
}

} // namespace

TEST(SystemToolsExecuteCommand, ShellLineAnswersByExitStatusAndCopiesOutput)
{
    std::ostringstream silent;
    EXPECT_TRUE(SystemTools::ExecuteCommand("true", silent));
    EXPECT_EQ(silent.str(), "");

    std::ostringstream failing;
    // Output is copied even when the command fails, and a non-zero exit answers false.
    EXPECT_FALSE(SystemTools::ExecuteCommand("echo before; exit 1", failing));
    EXPECT_EQ(failing.str(), "before\n");

    std::ostringstream separate;
    EXPECT_TRUE(SystemTools::ExecuteCommand("echo out; echo err >&2", separate));
    // stderr is not captured unless the command line itself redirects it.
    EXPECT_EQ(separate.str(), "out\n");

    std::ostringstream merged;
    EXPECT_TRUE(SystemTools::ExecuteCommand("(echo out; echo err >&2) 2>&1", merged));
    EXPECT_EQ(merged.str(), "out\nerr\n");
}

TEST(SystemToolsExecuteCommand, ArgumentVectorPassesOutsideTextUnchanged)
{
    QorTest::TempDir dir;
    std::string const hostile = dir / "name with blanks; $(touch pwned) `touch pwned2` \"q\" 'q'\n-x";
    QorTest::WriteFile(hostile, "content");
    std::ostringstream output;
    // The hostile name is one argument passed without a shell; "--" stops cat from reading it as
    // options.
    EXPECT_TRUE(SystemTools::ExecuteCommand(std::vector<std::string>{"cat", "--", hostile}, output));
    EXPECT_EQ(output.str(), "content");
    EXPECT_FALSE(QorTest::Exists("pwned"));
    EXPECT_FALSE(QorTest::Exists(dir / "pwned"));
}

TEST(SystemToolsExecuteCommand, AsRootRunsTheShellAsRootWithoutChangingTheCaller)
{
    uid_t const before = ::geteuid();
    std::ostringstream output;
    // The third argument asks for root; as a non-root user the call fails and the caller's euid is
    // unchanged.
    bool const ran = SystemTools::ExecuteCommand("id -u", output, true);
    if (before == 0)
    {
        EXPECT_TRUE(ran);
        EXPECT_EQ(output.str(), "0\n");
    }
    else
    {
        EXPECT_FALSE(ran);
    }
    EXPECT_EQ(::geteuid(), before);
}

TEST(SystemToolsBackground, SplitsWordsOnBlanksAndGroupsQuotes)
{
    using Words = std::vector<std::string>;
    struct Case
    {
        char const* command;
        Words words;
    };
    // Every single blank separates words, so a leading blank gives an empty first word and two
    // blanks give an empty word between. Quotes group blanks and are dropped: a"b c"d gives "ab
    // cd".
    Case const cases[] = {
        {"/sbin/reboot -d 5", {"/sbin/reboot", "-d", "5"}},
        {"prog \"two words\" x", {"prog", "two words", "x"}},
        {"a\"b c\"d", {"ab cd"}},
        {" lead", {"", "lead"}},
        {"a  b", {"a", "", "b"}},
        {"", {}},
        {nullptr, {}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(SystemTools::SplitCommand(c.command), c.words) << (c.command ? c.command : "null");
}

TEST(SystemToolsBackground, ChildRunsTheProgramWithItsWordsAndAnEmptyEnvironment)
{
    QorTest::TempDir dir;
    std::string const script =
        QorTest::WriteScript(dir / "record", "printf '%s|' \"$@\" > \"$1\"; env | grep -v '^PWD=' >> \"$1\"; exit 4\n");
    std::string const out = dir / "args";
    EXPECT_EQ(RunInBackground(script + " " + out + " \"a b\" -d"), 4);
    EXPECT_EQ(QorTest::ReadFile(out), out + "|a b|-d|");
}

TEST(SystemToolsBackground, FailuresBeforeTheProgramEndTheChildWithStatusOne)
{
    // An empty command, an empty first word, a bare name with no PATH search and a missing program
    // all end the child with 1, while /bin/true ends with 0.
    EXPECT_EQ(RunInBackground(""), 1);
    EXPECT_EQ(RunInBackground(" /bin/true"), 1);
    EXPECT_EQ(RunInBackground("true"), 1); // no search along PATH
    EXPECT_EQ(RunInBackground("/nonexistent/program"), 1);
    EXPECT_EQ(RunInBackground("/bin/true"), 0);
}

TEST(SystemToolsBackground, ChildAnnouncesTheExecAndStartsWithAnEmptySignalMask)
{
    QorTest::TempDir dir;
    std::string const log = dir / "stdout";
    std::string const script = QorTest::WriteScript(
        dir / "mask",
        "while read -r line; do case $line in SigBlk*) echo \"$line\";; esac; done < /proc/self/status\n");
    auto const outcome = QorTest::RunInChild(
        [&](int)
        {
            sigset_t all;
            sigfillset(&all);
            ::sigprocmask(SIG_BLOCK, &all, nullptr);
            // stdout goes to the log file in this forked child, so the child's notice before exec
            // lands there, ahead of the script's SigBlk line.
            int const fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::close(fd);
            return static_cast<int>(RunInBackground(script));
        });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(QorTest::ReadFile(log), "just before execve\nSigBlk:\t0000000000000000\n");
}

TEST(SystemToolsBackground, WaitsAnswerFalseForInvalidIdsAndTimeOuts)
{
    std::uint64_t status = 77;
    // Ids 0 and -5 answer false at once and leave status at 77, with or without a time-out.
    EXPECT_FALSE(SystemTools::WaitEndBackgroundCommand(0, status));
    EXPECT_FALSE(SystemTools::WaitEndBackgroundCommand(-5, status));
    EXPECT_FALSE(SystemTools::WaitEndBackgroundCommand(0, 100, status));
    EXPECT_EQ(status, 77u);

    pid_t const quick = SystemTools::ExecuteBackgroundCommand("/bin/sh -c \"sleep 0.2; exit 7\"");
    EXPECT_TRUE(SystemTools::WaitEndBackgroundCommand(quick, 20000, status));
    EXPECT_EQ(status, 7u);
    // Not reaped by the wait: the child can still be collected.
    int waitStatus = 0;
    EXPECT_EQ(::waitpid(quick, &waitStatus, 0), quick);
    EXPECT_EQ(WEXITSTATUS(waitStatus), 7);

    // The 150 ms wait on a 30 s sleep times out and leaves status alone; after SIGKILL the status
    // reported is the signal number itself.
    pid_t const slow = SystemTools::ExecuteBackgroundCommand("/bin/sleep 30");
    ASSERT_GT(slow, 0);
    status = 77;
    EXPECT_FALSE(SystemTools::WaitEndBackgroundCommand(slow, 150, status));
    EXPECT_EQ(status, 77u);
    ::kill(slow, SIGKILL);
    EXPECT_TRUE(SystemTools::WaitEndBackgroundCommand(slow, status));
    EXPECT_EQ(status, static_cast<std::uint64_t>(SIGKILL));
    Reap(slow);
}

TEST(SystemToolsReboot, DelayedRebootStartsTheConfiguredProgramWithItsDelay)
{
    QorTest::TempDir dir;
    std::string const record = dir / "args";
    std::string const standIn = QorTest::WriteScript(dir / "reboot", "printf '%s ' \"$@\" > " + record + "\n");
    // Reboot starts the given program with "-d" and the delay, here "-d 10". Without root the
    // child ends with status 1 before starting it.
    pid_t const pid = SystemTools::Reboot(10, standIn);
    ASSERT_GT(pid, 0);
    std::uint64_t status = 99;
    ASSERT_TRUE(SystemTools::WaitEndBackgroundCommand(pid, 20000, status));
    Reap(pid);
    if (::geteuid() == 0)
    {
        EXPECT_EQ(status, 0u);
        EXPECT_EQ(QorTest::ReadFile(record), "-d 10 ");
    }
    else
    {
        EXPECT_EQ(status, 1u); // cannot become root: the program is not started
    }
    EXPECT_STREQ(SystemTools::DefaultRebootProgram, "/sbin/reboot");
}

TEST(SystemToolsFacts, KernelCommandLineKeepsTheLastReadLine)
{
    QorTest::TempDir dir;
    QorTest::WriteFile(dir / "cmdline", "console=ttyS0 root=/dev/mmcblk0p2\nsecond line\n");
    // Only the first line is returned; the second call, on a missing file, answers the same line
    // read before.
    EXPECT_EQ(SystemTools::GetKernelCommandLine((dir / "cmdline").c_str()), "console=ttyS0 root=/dev/mmcblk0p2");
    EXPECT_EQ(SystemTools::GetKernelCommandLine((dir / "missing").c_str()), "console=ttyS0 root=/dev/mmcblk0p2");
    EXPECT_FALSE(SystemTools::GetKernelCommandLine().empty());
}

TEST(SystemToolsFacts, ProcessListAppendsProgramNames)
{
    QorTest::TempDir proc;
    // Numeric entries 1 to 3 stand for processes. Entry 1 links to an absolute path, whose last
    // part "alpha" is added, and entry 2 links to "beta". Entry 3 has no exe link and adds no
    // name, and "version" is not numeric.
    for (auto const& entry : {"1", "2", "3"})
        ::mkdir((proc / entry).c_str(), 0755);
    ::symlink("/usr/bin/alpha", (proc / "1/exe").c_str());
    ::symlink("beta", (proc / "2/exe").c_str());
    QorTest::WriteFile(proc / "version", "not a process");
    std::vector<std::string> list = {"kept"};
    EXPECT_EQ(SystemTools::GetProcessList(list, proc.Path().c_str()), 3u);
    // Names are appended after "kept" in no fixed order, so only the appended part is sorted.
    std::sort(list.begin() + 1, list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "alpha", "beta"}));

    // A missing directory answers 0 and leaves the list as it was.
    EXPECT_EQ(SystemTools::GetProcessList(list, (proc / "missing").c_str()), 0u);
    EXPECT_EQ(list.size(), 3u);

    std::vector<std::string> real;
    EXPECT_GT(SystemTools::GetProcessList(real), 0u);
    EXPECT_NE(std::find(real.begin(), real.end(), "SystemToolsTest"), real.end());
}

TEST(SystemToolsFacts, RamTotalSizeIsReported)
{
    EXPECT_GT(SystemTools::GetRamTotalSize(), 0u);
    // ~0 is the largest uint64 value; the total must be something else.
    EXPECT_NE(SystemTools::GetRamTotalSize(), ~std::uint64_t{0});
}

TEST(SystemToolsTimes, AddAndSubtractNormalise)
{
    // 1.6 s + 2.7 s = 4.3 s: 1300000000 ns carries one second.
    timespec const sum = AddTimesSpec({1, 600000000}, {2, 700000000});
    EXPECT_EQ(sum.tv_sec, 4);
    EXPECT_EQ(sum.tv_nsec, 300000000);

    timespec difference{};
    // 5 s 100 ns - 4 s 200 ns borrows a second: 0 s 999999900 ns.
    EXPECT_TRUE(SubTimesSpec({5, 100}, {4, 200}, difference));
    EXPECT_EQ(difference.tv_sec, 0);
    EXPECT_EQ(difference.tv_nsec, 999999900);
    // A negative result answers false, but difference still holds -1 ns as -1 s plus 999999999 ns.
    EXPECT_FALSE(SubTimesSpec({4, 0}, {4, 1}, difference));
    EXPECT_EQ(difference.tv_sec, -1);
    EXPECT_EQ(difference.tv_nsec, 999999999);
}
