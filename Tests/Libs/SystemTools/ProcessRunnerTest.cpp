/*
 * Tests ProcessRunner::Run, which starts an argument vector without a shell and returns a
 * ProcessResult. That result carries whether the process started, the start error, the exit code
 * or signal, whether it timed out, and the captured output. The tests cover argument passing,
 * failing starts, deadline kills of the whole process group, and the clean state a child starts
 * in. They also cover the working-directory, stderr and root options, the bound on kept output,
 * and LineSplitter. Tests that change signal masks or descriptors run in a forked child through
 * QorTest::RunInChild, so the test process keeps its state.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "Qor/SystemTools/ProcessRunner.h"
#include "Support/TestSupport.h"

using Qor::SystemTools::ProcessOptions;
using Qor::SystemTools::ProcessResult;
using Qor::SystemTools::ProcessRunner;
using namespace std::chrono_literals;

namespace
{

// Runs script through /bin/sh -c with the given options; the script text is the shell's only
// argument.
ProcessResult Shell(std::string const& script, ProcessOptions options = {})
{
    return ProcessRunner::Run({"/bin/sh", "-c", script}, options);
}

// Returns the pieces ended by a NUL; text after the last NUL is dropped. For example "a\0\0b"
// gives {"a", ""}, and an empty string gives no pieces.
std::vector<std::string> SplitAtNul(std::string const& text)
{
    std::vector<std::string> parts;
    std::string::size_type begin = 0;
    for (auto end = text.find('\0'); end != std::string::npos; end = text.find('\0', begin))
    {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

// True once the process is gone or only a zombie is left.
bool ProcessEnded(pid_t pid)
{
    // Polls up to 200 times at 25 ms, so it gives up after about 5 seconds.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        std::string const stat = QorTest::ReadFile("/proc/" + std::to_string(pid) + "/stat");
        auto const close = stat.rfind(')');
        // The state letter follows ") " after the command name; rfind is used because the name
        // itself may hold ')'. An empty read means the /proc entry is gone.
        if (stat.empty() || (close != std::string::npos && stat.compare(close + 2, 1, "Z") == 0))
            return true;
        std::this_thread::sleep_for(25ms);
    }
    return false;
}

// The peak resident size of this process so far.
long HighWaterMarkKiB()
{
    std::istringstream status(QorTest::ReadFile("/proc/self/status"));
    for (std::string line; std::getline(status, line);)
    {
        // The VmHWM value is in kB; atol skips the blanks after the colon. The function answers -1
        // if the line is missing.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

} // namespace

TEST(ProcessRunner, EveryArgumentArrivesWholeAndUninterpreted)
{
    // Quotes, substitutions, separators, globs, option-like words, an empty string and a newline:
    // a shell anywhere in the path would split or expand at least one of them, or create the
    // marker file.
    std::vector<std::string> const arguments = {
        "two words",   "'single'", "\"double\"", "$(touch /tmp/qor-runner-injected)",
        "`id`",        "a;b",      "x && y",     "line\nbreak",
        "-n",          "--help",   "*",          "",
        "back\\slash", "$HOME"};
    // printf reuses its format for every argument, so each argument comes back ended by a NUL, and
    // the empty one becomes an empty piece.
    std::vector<std::string> argv = {"printf", "%s\\0"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    ProcessResult const result = ProcessRunner::Run(argv);

    ASSERT_TRUE(result.Succeeded()) << result.output;
    EXPECT_EQ(SplitAtNul(result.output), arguments);
    EXPECT_FALSE(QorTest::Exists("/tmp/qor-runner-injected"));
}

TEST(ProcessRunner, ReportsExitCodeSignalAndCapturedOutput)
{
    ProcessResult const failed = Shell("printf 'partial'; exit 3");
    EXPECT_TRUE(failed.started);
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(failed.output, "partial");

    // The shell kills itself, so the result carries the signal and no exit code counts as success.
    ProcessResult const killed = Shell("kill -KILL $$");
    EXPECT_TRUE(killed.started);
    EXPECT_EQ(killed.signal, SIGKILL);
    EXPECT_FALSE(killed.Succeeded());

    std::string bytes;
    // All 256 byte values, NUL included, must come back unchanged through the output pipe.
    for (int value = 0; value < 256; ++value)
        bytes.push_back(static_cast<char>(value));
    QorTest::TempDir dir;
    QorTest::WriteFile(dir / "bytes", bytes);
    ProcessResult const all = ProcessRunner::Run({"cat", dir / "bytes"});
    EXPECT_TRUE(all.Succeeded());
    EXPECT_EQ(all.output, bytes);
}

TEST(ProcessRunner, ProgramThatCannotStartIsReportedNotRun)
{
    ProcessResult const missing = ProcessRunner::Run({"qor-no-such-program-anywhere"});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.startError, ENOENT);

    ProcessResult const absolute = ProcessRunner::Run({"/nonexistent/program"});
    EXPECT_FALSE(absolute.started);
    EXPECT_EQ(absolute.startError, ENOENT);

    // An empty argument vector is never started.
    EXPECT_FALSE(ProcessRunner::Run({}).started);

    // A working directory that does not exist is reported as a failed start with ENOENT, like a
    // missing program.
    ProcessOptions inMissingDirectory;
    inMissingDirectory.workingDirectory = "/nonexistent/directory";
    ProcessResult const noDirectory = ProcessRunner::Run({"true"}, inMissingDirectory);
    EXPECT_FALSE(noDirectory.started);
    EXPECT_EQ(noDirectory.startError, ENOENT);
}

TEST(ProcessRunner, ChildIgnoringTerminationIsKilledWithItsGroupAtTheDeadline)
{
    ProcessOptions options;
    options.deadline = 300ms;
    // The shell ignores SIGTERM, keeps the pipe open and waits on a grandchild.
    ProcessResult const result = Shell("trap '' TERM; sleep 60 & echo $!; wait", options);

    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    // SIGKILL, not SIGTERM, shows the runner escalated after the shell ignored termination.
    EXPECT_EQ(result.signal, SIGKILL);
    EXPECT_FALSE(result.Succeeded());
    // The first output line is the grandchild's pid; atoi stops at the newline.
    pid_t const grandchild = std::atoi(result.output.c_str());
    ASSERT_GT(grandchild, 0) << result.output;
    // The grandchild is only in the shell's group, so its end shows the kill reached the whole
    // group.
    EXPECT_TRUE(ProcessEnded(grandchild));
}

TEST(ProcessRunner, DeadlineHoldsWhenTheChildClosedItsOutput)
{
    ProcessOptions options;
    options.deadline = 200ms;
    // Closing stdout and stderr gives the runner end-of-file at once; the deadline must still end
    // the child that keeps running.
    ProcessResult const result = Shell("exec >&- 2>&-; sleep 60", options);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.signal, SIGKILL);
}

TEST(ProcessRunner, EndsWhenTheChildEndsEvenIfAGrandchildKeepsThePipe)
{
    // The background sleep inherits the write end of the pipe, so end-of-file never comes; Run has
    // to return when the shell exits, and the test then kills the sleep itself.
    ProcessResult const result = Shell("sleep 60 & echo $!");
    EXPECT_TRUE(result.Succeeded());
    pid_t const grandchild = std::atoi(result.output.c_str());
    ASSERT_GT(grandchild, 0);
    ::kill(grandchild, SIGKILL);
}

TEST(ProcessRunner, ChildStartsCleanWhateverTheCallerSignalStateAndDescriptors)
{
    auto const outcome = QorTest::RunInChild(
        [](int report)
        {
            // Inside the forked child: all signals blocked, SIGINT and SIGHUP ignored, and an
            // extra descriptor open, which every started program must not inherit.
            sigset_t all;
            sigfillset(&all);
            ::sigprocmask(SIG_BLOCK, &all, nullptr);
            ::signal(SIGINT, SIG_IGN);
            ::signal(SIGHUP, SIG_IGN);
            int const leaked = ::open("/dev/null", O_RDONLY); // no close-on-exec
            // grep reads its own masks, so zeros show the blocked and ignored sets were reset
            // before exec.
            ProcessResult const status = ProcessRunner::Run({"grep", "-E", "^Sig(Blk|Ign):", "/proc/self/status"});
            // test -e exits with 1 when the descriptor number is not open in the shell.
            ProcessResult const descriptor =
                ProcessRunner::Run({"/bin/sh", "-c", "test -e /proc/$$/fd/" + std::to_string(leaked)});
            // cat with no arguments reads stdin; exit 0 with no output means its input ended at
            // once.
            ProcessResult const input = ProcessRunner::Run({"cat"});
            QorTest::Report(report, status.output + "leaked:" + std::to_string(descriptor.exitCode) +
                                        "\ninput:" + std::to_string(input.exitCode) + input.output);
            return 0;
        });
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.report, "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\nleaked:1\ninput:0");
}

TEST(ProcessRunner, ChildRunsInItsOwnProcessGroup)
{
    ProcessResult const result = ProcessRunner::Run({"cat", "/proc/self/stat"});
    ASSERT_TRUE(result.Succeeded());
    // The fields after the command name are state, parent pid and process group; a group equal to
    // the pid (the first field) makes cat its own group leader.
    std::istringstream fields(result.output.substr(result.output.rfind(')') + 2));
    std::string state, parent, group;
    fields >> state >> parent >> group;
    EXPECT_EQ(group, result.output.substr(0, result.output.find(' ')));
    // The parent is the test process itself, so no shell stands between them.
    EXPECT_EQ(std::stoi(parent), ::getpid());
}

TEST(ProcessRunner, OptionsForWorkingDirectoryAndStandardError)
{
    QorTest::TempDir dir;
    ProcessOptions inDirectory;
    inDirectory.workingDirectory = dir.Path();
    EXPECT_EQ(ProcessRunner::Run({"pwd"}, inDirectory).output, dir.Path() + "\n");

    ProcessOptions separate;
    separate.mergeStandardError = false;
    // With merging off only stdout is kept; by default stderr joins the same output.
    EXPECT_EQ(Shell("echo out; echo err >&2", separate).output, "out\n");
    EXPECT_EQ(Shell("echo out; echo err >&2").output, "out\nerr\n");
}

TEST(ProcessRunner, AsRootChangesOnlyTheChild)
{
    uid_t real, effective, saved;
    ::getresuid(&real, &effective, &saved);
    ProcessOptions root;
    root.asRoot = true;
    ProcessResult const result = ProcessRunner::Run({"id", "-u"}, root);
    // Running as root works only if this process already has effective uid 0; otherwise the start
    // fails with EPERM.
    if (::geteuid() == 0)
    {
        EXPECT_EQ(result.output, "0\n");
    }
    else
    {
        EXPECT_FALSE(result.started);
        EXPECT_EQ(result.startError, EPERM);
    }
    // Real, effective and saved uids must match the values read before, so only the child changed
    // identity.
    uid_t realAfter, effectiveAfter, savedAfter;
    ::getresuid(&realAfter, &effectiveAfter, &savedAfter);
    EXPECT_EQ(real, realAfter);
    EXPECT_EQ(effective, effectiveAfter);
    EXPECT_EQ(saved, savedAfter);
}

// A child that prints 50 MB: the caller keeps the first and the last 64 KiB
// with a line that tells how much was cut between them, the sink still sees
// every byte, and the caller's memory does not grow with the output (measured
// in a child of its own, whose peak starts at its fork).
TEST(ProcessRunner, OutputKeptIsBoundedWhateverTheChildPrints)
{
    // 50 MiB, i.e. 52428800 bytes; with "START" and "END" the child prints 52428808 bytes.
    constexpr std::size_t printed = 50u << 20;
    constexpr std::size_t keep = 64 * 1024;
    auto const outcome = QorTest::RunInChild(
        [&](int report)
        {
            std::size_t seen = 0;
            ProcessOptions options;
            options.outputSink = [&](char const*, std::size_t size) { seen += size; };
            long const before = HighWaterMarkKiB();
            ProcessResult const result = Shell(
                "printf START; head -c " + std::to_string(printed) + " /dev/zero | tr '\\0' x; printf END", options);
            long const after = HighWaterMarkKiB();
            // A failed read gives -1, which the report shows as "no".
            long const grown = before < 0 || after < 0 ? -1 : after - before;
            // 52428808 - 2 * 65536 = 52297736 bytes are expected to be cut.
            std::size_t const cut = printed + 8 - 2 * keep;
            // The kept head is "START" plus 65531 x's and the kept tail is 65533 x's plus "END",
            // both 64 KiB, with the cut line between them.
            std::string const expected = "START" + std::string(keep - 5, 'x') + "\n[... " + std::to_string(cut) +
                                         " bytes of output cut ...]\n" + std::string(keep - 3, 'x') + "END";
            bool const whole = result.Succeeded() && result.output == expected && result.outputCut == cut;
            QorTest::Report(report,
                            std::string(whole ? "kept" : "wrong: " + result.output.substr(0, 200)) +
                                " seen:" + std::to_string(seen) + " small:" +
                                (grown >= 0 && grown < 32 * 1024 ? "yes" : "no (" + std::to_string(grown) + " KiB)"));
            return 0;
        });
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.report, "kept seen:" + std::to_string(printed + 8) + " small:yes");
}

TEST(ProcessRunner, LineSplitterHandsOverLinesCutAnywhere)
{
    std::vector<std::string> lines;
    Qor::SystemTools::LineSplitter splitter([&](std::string const& line) { lines.push_back(line); });
    std::string const text = "first\n\nthird line\nrest";
    // One byte at a time, so every line boundary falls between two Append calls.
    for (char c : text)
        splitter.Append(&c, 1);
    // An empty append must not flush the unfinished line: "rest" stays in Rest(), and the empty
    // second line is still handed over as "".
    splitter.Append("", 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "", "third line"}));
    EXPECT_EQ(splitter.Rest(), "rest");
}
