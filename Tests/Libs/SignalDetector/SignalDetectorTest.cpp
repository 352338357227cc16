/*
 * Tests SignalDetector, which blocks signals so that threads started afterwards inherit the block,
 * restores the earlier mask while keeping termination blocked, and waits until a termination
 * signal arrives, logging one line when a logger is present. Each case runs in a child through
 * RunInChild, sends its log lines back through the report descriptor and returns the wait's result
 * as its exit code. The usual order is block, then restore, then wait; one case waits straight
 * after blocking.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>

#include "Qor/Signal/SignalDetector.h"
#include "Support/RecordingLogger.h"
#include "Support/TestSupport.h"

using Qor::Signal::SignalDetector;
using QorTest::RecordingLogger;
using namespace std::chrono_literals;

// Every case runs in a forked child, so the test runner's own signal state
// is never touched. The child reports the log lines; its exit code is the
// result of the wait.

namespace
{

// Formats each recorded entry as its number, a colon and its text, one entry per line, so the
// parent can compare plain text.
std::string Lines(RecordingLogger const& logger)
{
    std::string text;
    for (auto const& line : logger.Lines())
        text += std::to_string(line.first) + ":" + line.second + "\n";
    return text;
}

// Atomic because the handler runs asynchronously, on whichever thread takes SIGUSR1.
std::atomic<int> interruptions{0};
void CountInterruption(int)
{
    ++interruptions;
}

} // namespace

TEST(SignalDetector, TerminationSentWhileWaitingEndsTheWaitWithOneFatalLine)
{
    auto const outcome = QorTest::RunInChild(
        [](int report)
        {
            // The Warning threshold still lets the caught-signal line through.
            auto logger = std::make_shared<RecordingLogger>(RecordingLogger::Warning);
            SignalDetector detector(logger);
            detector.BlockAllSignalsForBackgroundThread();
            // Created after the block, like the daemon's threads: it cannot take the signal.
            std::thread sender(
                []
                {
                    std::this_thread::sleep_for(100ms);
                    ::kill(::getpid(), SIGTERM);
                });
            // SIGTERM stays blocked after the restore, as the last test shows, so the sender's
            // signal cannot end the process before the wait collects it.
            detector.RestorePreviousSignals();
            // The wait returns 0 after SIGTERM, and that becomes the child's exit code.
            int const result = detector.WaitForSignal();
            sender.join();
            QorTest::Report(report, Lines(*logger));
            return result;
        });
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.report, "60:Signal 15 caught! Exiting(0)...\n");
}

TEST(SignalDetector, TerminationBetweenRestoreAndWaitIsNotLost)
{
    auto const outcome = QorTest::RunInChild(
        [](int report)
        {
            auto logger = std::make_shared<RecordingLogger>();
            SignalDetector detector(logger);
            detector.BlockAllSignalsForBackgroundThread();
            detector.RestorePreviousSignals();
            ::kill(::getpid(), SIGTERM); // would end the process if it were unblocked here
            // The signal was sent while blocked, so it is already pending when the wait begins.
            int const result = detector.WaitForSignal();
            QorTest::Report(report, Lines(*logger));
            return result;
        });
    EXPECT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.report, "60:Signal 15 caught! Exiting(0)...\n");
}

TEST(SignalDetector, WaitInterruptedByAHandlerResumesSilently)
{
    auto const outcome = QorTest::RunInChild(
        [](int report)
        {
            // Installed before the block; the restore unblocks SIGUSR1 again, so its handler runs
            // on delivery and breaks into the wait.
            struct sigaction action
            {
            };
            action.sa_handler = CountInterruption; // no SA_RESTART: the wait sees EINTR
            sigemptyset(&action.sa_mask);
            ::sigaction(SIGUSR1, &action, nullptr);
            auto logger = std::make_shared<RecordingLogger>();
            SignalDetector detector(logger);
            detector.BlockAllSignalsForBackgroundThread();
            std::thread sender(
                []
                {
                    std::this_thread::sleep_for(100ms);
                    ::kill(::getpid(), SIGUSR1);
                    std::this_thread::sleep_for(100ms);
                    ::kill(::getpid(), SIGTERM);
                });
            detector.RestorePreviousSignals();
            int const result = detector.WaitForSignal();
            sender.join();
            QorTest::Report(report, Lines(*logger) + "interruptions:" + std::to_string(interruptions.load()));
            return result;
        });
    // One interruption and still exactly one log line: the wait resumed without logging the
    // interruption.
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.report, "60:Signal 15 caught! Exiting(0)...\ninterruptions:1");
}

TEST(SignalDetector, WithoutLoggerTheWaitStillEnds)
{
    auto const outcome = QorTest::RunInChild(
        [](int)
        {
            // A null logger only drops the log line; the wait still returns 0.
            SignalDetector detector(nullptr);
            detector.BlockAllSignalsForBackgroundThread();
            detector.RestorePreviousSignals();
            ::kill(::getpid(), SIGTERM);
            return detector.WaitForSignal();
        });
    EXPECT_EQ(outcome.exitCode, 0);

    // The registry's logger (none bound here) is accepted too.
    auto const registry = QorTest::RunInChild(
        [](int)
        {
            // The default constructor takes its logger from the registry; the restore is skipped,
            // so everything stays blocked and SIGTERM stays pending until the wait.
            SignalDetector detector;
            detector.BlockAllSignalsForBackgroundThread();
            ::kill(::getpid(), SIGTERM);
            return detector.WaitForSignal();
        });
    EXPECT_EQ(registry.exitCode, 0);
}

TEST(SignalDetector, RestoreGivesBackTheEarlierMaskKeepingOnlyTerminationBlocked)
{
    auto const outcome = QorTest::RunInChild(
        [](int report)
        {
            // SIGUSR2 is blocked beforehand so the restore can be seen giving it back.
            sigset_t earlier;
            sigemptyset(&earlier);
            sigaddset(&earlier, SIGUSR2);
            ::pthread_sigmask(SIG_SETMASK, &earlier, nullptr);
            SignalDetector detector(nullptr);
            if (detector.BlockAllSignalsForBackgroundThread() != 0)
                return 2;
            sigset_t current;
            ::pthread_sigmask(SIG_SETMASK, nullptr, &current);
            std::string text = "blocked:";
            // Flags run in the order INT, HUP, USR1, USR2, TERM, CHLD: all six are blocked after
            // the block, and only USR2 from the earlier mask plus TERM remain blocked after the
            // restore.
            for (int sig : {SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGTERM, SIGCHLD})
                text += sigismember(&current, sig) ? "1" : "0";
            if (detector.RestorePreviousSignals() != 0)
                return 3;
            ::pthread_sigmask(SIG_SETMASK, nullptr, &current);
            text += " restored:";
            for (int sig : {SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGTERM, SIGCHLD})
                text += sigismember(&current, sig) ? "1" : "0";
            QorTest::Report(report, text);
            return 0;
        });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.report, "blocked:111111 restored:000110");
}
