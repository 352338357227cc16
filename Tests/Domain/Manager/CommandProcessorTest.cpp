/*
 * Tests the command processor, which runs queued commands one at a time in the order they arrive
 * and releases each one before the next starts. The tests also cover the queue limit, refusals
 * made on the caller's thread, shutdown, abandoned commands and AbortQueued. Journal collects
 * "execute" and "release" entries from the worker thread and the test threads under one mutex, so
 * a test can compare the full order afterwards. TestCommand writes to the journal from Execute and
 * from its release callback. Its gates let a test hold a command running, so that later commands
 * stay queued, and wait until a command has started or been released.
 */
#include "Support/Gate.h"
#include "Support/RecordingLogger.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using Manager::CommandProcessor;
using Manager::Commands::Command;
using Manager::Testing::Gate;
using QorTest::RecordingLogger;
using Level = qor::logging::ILogger::Level;

// What the processor did, in order, across all commands of a test.
class Journal
{
public:
    // Locked because the processor's worker thread and the release callbacks on other threads
    // append at the same time.
    void Add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(entry);
    }
    // Returns a copy taken under the lock, so the caller can compare it while the worker may still
    // be appending.
    std::vector<std::string> Entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    // Counts the entries that start with prefix: rfind(prefix, 0) == 0 is a starts-with test, so
    // "execute " matches "execute w3" but not "release w3". It loops over a snapshot, so the lock
    // is not held during the loop.
    std::size_t Count(const std::string& prefix) const
    {
        std::size_t count = 0;
        for (const auto& entry : Entries())
        {
            count += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

private:
    // Mutable so the const readers can lock it.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

// A command that journals its execution, can block inside Execute on a gate the test owns, and
// journals and records its release.
class TestCommand : public Command
{
public:
    // The base receives OnReleased as its callback, so each Release on the base journals this
    // command. The gate is optional, is not owned, and must outlive any execution.
    TestCommand(std::string name, Journal& journal, Gate* gate = nullptr)
        : Command(Common::Guid::Generate(), [this] { OnReleased(); }),
          m_name(std::move(name)),
          m_journal(journal),
          m_gate(gate)
    {
    }

    // Opens Started before blocking on the gate, so a test that waits on Started knows the worker
    // is busy inside this command while the gate is still closed.
    Status Execute() noexcept override
    {
        SetStatus(Pending);
        m_journal.Add("execute " + m_name);
        m_started.Open();
        if (m_gate != nullptr)
        {
            m_gate->Wait();
        }
        SetStatus(Completed);
        return GetStatus();
    }

    Gate& Started() { return m_started; }
    Gate& Released() { return m_released; }
    bool Aborted() const { return m_aborted; }
    // Locked because the id is written on the releasing thread and read on the test thread.
    std::thread::id ReleaseThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_releaseThread;
    }

protected:
    // Only records the abort. The tests read it to tell aborted commands from executed ones; it is
    // atomic because the aborting thread may differ from the reader.
    void AbortImpl() override { m_aborted = true; }

private:
    // The thread id and the journal entry are written before Released opens, so a test that waits
    // on Released sees both.
    void OnReleased()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_releaseThread = std::this_thread::get_id();
        }
        m_journal.Add("release " + m_name);
        m_released.Open();
    }

    std::string m_name;
    Journal& m_journal;
    Gate* m_gate;
    Gate m_started;
    Gate m_released;
    std::atomic<bool> m_aborted{false};
    mutable std::mutex m_mutex;
    std::thread::id m_releaseThread;
};

// The worker is held by "first" while three threads add 20 commands each. The journal must then
// show first's pair followed by an execute/release pair per command in arrival order, so commands
// are FIFO and never overlap.
TEST(CommandProcessorTest, CommandsFromSeveralThreadsRunInArrivalOrderEachReleasedBeforeTheNext)
{
    Journal journal;
    Gate hold;
    CommandProcessor processor(nullptr);
    auto first = std::make_shared<TestCommand>("first", journal, &hold);
    ASSERT_TRUE(processor.AddCommand(first));
    // Once first is running, all 60 later commands have to queue behind it.
    ASSERT_TRUE(first->Started().Wait());

    // The order in which AddCommand took the queue is recorded under one
    // more lock around it, so it is known exactly.
    std::mutex addMutex;
    std::vector<std::string> arrival;
    std::vector<std::shared_ptr<TestCommand>> commands;
    std::mutex commandsMutex;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 20; ++i)
                {
                    auto command = std::make_shared<TestCommand>(std::to_string(t) + "." + std::to_string(i), journal);
                    {
                        std::lock_guard<std::mutex> lock(commandsMutex);
                        commands.push_back(command);
                    }
                    // addMutex spans both AddCommand and the push, so arrival records exactly the
                    // order in which AddCommand took the queue.
                    std::lock_guard<std::mutex> lock(addMutex);
                    ASSERT_TRUE(processor.AddCommand(command));
                    arrival.push_back(std::to_string(t) + "." + std::to_string(i));
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    // Opened only after every thread has joined, so all 60 commands are already queued.
    hold.Open();
    for (auto& command : commands)
    {
        ASSERT_TRUE(command->Released().Wait());
    }

    std::vector<std::string> expected{"execute first", "release first"};
    for (const auto& name : arrival)
    {
        expected.push_back("execute " + name);
        expected.push_back("release " + name);
    }
    EXPECT_EQ(journal.Entries(), expected);
}

// With the worker held, QueueLimit + 1 commands are accepted and the next is refused. The refused
// command is aborted, completed and released on the caller's thread, and it is never executed.
TEST(CommandProcessorTest, QueueAcceptsUpTo5001WaitingCommandsThenRefusesOnTheCallersThread)
{
    Journal journal;
    Gate hold;
    auto logger = std::make_shared<RecordingLogger>(qor::logging::ILogger::Debug);
    auto processor = std::make_unique<CommandProcessor>(logger);
    auto blocker = std::make_shared<TestCommand>("blocker", journal, &hold);
    ASSERT_TRUE(processor->AddCommand(blocker));
    ASSERT_TRUE(blocker->Started().Wait());

    std::vector<std::shared_ptr<TestCommand>> waiting;
    // The <= makes QueueLimit + 1 passes; each one must be accepted and left Queued.
    for (std::size_t i = 0; i <= CommandProcessor::QueueLimit; ++i)
    {
        waiting.push_back(std::make_shared<TestCommand>("w" + std::to_string(i), journal));
        ASSERT_TRUE(processor->AddCommand(waiting.back())) << i;
        ASSERT_EQ(waiting.back()->GetStatus(), Command::Queued);
    }
    EXPECT_EQ(processor->QueueLength(), 5001u);
    auto debug = logger->Messages(qor::logging::ILogger::Debug);
    // The trace shows the length after the append against the limit: a queue already holding 5000
    // still took one more, reaching 5001.
    EXPECT_EQ(debug.back(), "Command " + waiting.back()->GetTicket().ToString() + " added in queue (5001/5000)");

    auto refused = std::make_shared<TestCommand>("refused", journal);
    EXPECT_FALSE(processor->AddCommand(refused));
    // Aborted, completed and released before AddCommand returned, on this thread.
    EXPECT_TRUE(refused->Aborted());
    EXPECT_EQ(refused->GetStatus(), Command::Completed);
    EXPECT_TRUE(refused->Released().IsOpen());
    EXPECT_EQ(refused->ReleaseThread(), std::this_thread::get_id());
    EXPECT_EQ(processor->QueueLength(), 5001u);
    EXPECT_EQ(logger->Messages(qor::logging::ILogger::Error),
              std::vector<std::string>{"Command " + refused->GetTicket().ToString() +
                                       " aborted, too many commands in queue"});

    hold.Open();
    for (auto& command : waiting)
    {
        ASSERT_TRUE(command->Released().Wait());
        EXPECT_FALSE(command->Aborted());
    }
    // 5002 executions are the blocker plus the 5001 that waited. The refused command is released
    // once but never executed.
    EXPECT_EQ(journal.Count("execute "), 5002u);
    EXPECT_EQ(journal.Count("release refused"), 1u);
    EXPECT_EQ(journal.Count("execute refused"), 0u);
}

TEST(CommandProcessorTest, EmptyHandleIsRefusedWithoutALogLine)
{
    auto logger = std::make_shared<RecordingLogger>();
    CommandProcessor processor(logger);
    EXPECT_FALSE(processor.AddCommand(nullptr));
    EXPECT_TRUE(logger->Lines().empty());
}

// With a single command, both traces read 1: "added" counts after the append and "remove" counts
// before the removal.
TEST(CommandProcessorTest, AddedAndRemovedTracesShowTheLengthAfterAppendAndBeforeRemoval)
{
    Journal journal;
    auto logger = std::make_shared<RecordingLogger>(qor::logging::ILogger::Debug);
    CommandProcessor processor(logger);
    auto command = std::make_shared<TestCommand>("one", journal);
    ASSERT_TRUE(processor.AddCommand(command));
    ASSERT_TRUE(command->Released().Wait());
    const std::string ticket = command->GetTicket().ToString();
    EXPECT_EQ(logger->Messages(qor::logging::ILogger::Debug),
              (std::vector<std::string>{"Command " + ticket + " added in queue (1/5000)",
                                        "Command " + ticket + " remove from queue (1/5000)"}));
}

TEST(CommandProcessorTest, WithoutLoggerTheProcessorBehavesTheSame)
{
    Journal journal;
    CommandProcessor processor(nullptr);
    auto command = std::make_shared<TestCommand>("one", journal);
    ASSERT_TRUE(processor.AddCommand(command));
    ASSERT_TRUE(command->Released().Wait());
    EXPECT_EQ(command->GetStatus(), Command::Completed);
}

// The destructor stops the processor and waits for the running command to end. The two queued
// commands are neither executed nor released, and the processor drops its references to them.
TEST(CommandProcessorTest, DestructionCompletesTheRunningCommandAndDropsTheQueuedOnes)
{
    Journal journal;
    Gate hold;
    auto processor = std::make_unique<CommandProcessor>(nullptr);
    auto running = std::make_shared<TestCommand>("running", journal, &hold);
    auto second = std::make_shared<TestCommand>("second", journal);
    auto third = std::make_shared<TestCommand>("third", journal);
    ASSERT_TRUE(processor->AddCommand(running));
    ASSERT_TRUE(running->Started().Wait());
    ASSERT_TRUE(processor->AddCommand(second));
    ASSERT_TRUE(processor->AddCommand(third));

    CommandProcessor* raw = processor.get();
    // Destruction runs on its own thread because it cannot finish while the running command blocks
    // on hold, and only this thread can open hold.
    std::thread destroyer([&] { processor.reset(); });
    // Open the gate only once the destructor has asked for the stop, so the
    // thread cannot take the next command.
    while (!raw->StopRequested())
    {
        std::this_thread::yield();
    }
    hold.Open();
    destroyer.join();

    EXPECT_TRUE(running->Released().IsOpen());
    EXPECT_EQ(running->GetStatus(), Command::Completed);
    EXPECT_FALSE(second->Released().IsOpen());
    EXPECT_FALSE(third->Released().IsOpen());
    EXPECT_EQ(second->GetStatus(), Command::Queued);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"execute running", "release running"}));
    // The processor dropped its shares of the queued commands.
    EXPECT_EQ(second.use_count(), 1);
    EXPECT_EQ(third.use_count(), 1);
}

TEST(CommandProcessorTest, StopAndJoinIsIdempotentAndTheDestructorAfterItDoesNotThrow)
{
    Journal journal;
    auto processor = std::make_unique<CommandProcessor>(nullptr);
    processor->Stop();
    processor->Stop();
    processor->StopAndJoin();
    processor->StopAndJoin();
    EXPECT_TRUE(processor->StopRequested());
    // Commands offered after the stop are queued but never run.
    auto late = std::make_shared<TestCommand>("late", journal);
    // AddCommand still returns true after the stop, yet the command is never released or run.
    EXPECT_TRUE(processor->AddCommand(late));
    EXPECT_NO_THROW(processor.reset());
    EXPECT_FALSE(late->Released().IsOpen());
}

// Each processor is built and destroyed with no commands; the loop ends only if destroying an idle
// processor does not block.
TEST(CommandProcessorTest, IdleProcessorIsDestroyedPromptly)
{
    for (int i = 0; i < 20; ++i)
    {
        CommandProcessor processor(nullptr);
    }
    SUCCEED();
}

// A completion callback that offers a command to the same processor.
class ChainCommand : public Command
{
public:
    // The lambda captures this while the members after the base are still uninitialised; this
    // holds up only because the callback runs later, on Release.
    ChainCommand(CommandProcessor& processor, std::shared_ptr<Command> next)
        : Command(Common::Guid::Generate(), [this] { m_accepted = m_processor.AddCommand(m_next); }),
          m_processor(processor),
          m_next(std::move(next))
    {
    }
    Status Execute() noexcept override
    {
        SetStatus(Completed);
        return GetStatus();
    }
    // Atomic because it is written on the thread that releases the command and read by the test.
    std::atomic<bool> m_accepted{false};

protected:
    void AbortImpl() override {}

private:
    CommandProcessor& m_processor;
    std::shared_ptr<Command> m_next;
};

// AddCommand called from inside a release callback that the processor runs must return, and the
// command it adds must still run to its release.
TEST(CommandProcessorTest, CallbackThatAddsToTheSameProcessorDoesNotDeadlock)
{
    Journal journal;
    CommandProcessor processor(nullptr);
    auto next = std::make_shared<TestCommand>("next", journal);
    auto chain = std::make_shared<ChainCommand>(processor, next);
    ASSERT_TRUE(processor.AddCommand(chain));
    ASSERT_TRUE(next->Released().Wait());
    EXPECT_TRUE(chain->m_accepted);
}

// The caller gave up while the command waited behind a slow one: when the
// processor reaches it, it is aborted and released, never executed, and the
// abort is logged at Warning. A command already running when its caller gives
// up runs to its end.
TEST(CommandProcessorTest, AbandonedQueuedCommandIsAbortedNotExecutedButARunningOneCompletes)
{
    Journal journal;
    Gate hold;
    auto logger = std::make_shared<RecordingLogger>(Level::Debug);
    CommandProcessor processor(logger);
    auto slow = std::make_shared<TestCommand>("slow", journal, &hold);
    auto behind = std::make_shared<TestCommand>("behind", journal);
    auto kept = std::make_shared<TestCommand>("kept", journal);
    ASSERT_TRUE(processor.AddCommand(slow));
    ASSERT_TRUE(slow->Started().Wait());
    ASSERT_TRUE(processor.AddCommand(behind));
    ASSERT_TRUE(processor.AddCommand(kept));

    // Abandon answers false for the command already running and true for the queued one, and it
    // answers true again on a repeat.
    EXPECT_FALSE(slow->Abandon()) << "already running";
    EXPECT_TRUE(behind->Abandon());
    EXPECT_TRUE(behind->Abandon()) << "a second call answers the same";
    hold.Open();
    ASSERT_TRUE(kept->Released().Wait());

    EXPECT_TRUE(behind->Released().IsOpen());
    EXPECT_TRUE(behind->Aborted());
    EXPECT_FALSE(slow->Aborted());
    EXPECT_EQ(behind->GetStatus(), Command::Completed);
    // behind is released between slow and kept with no execute entry, so the processor skipped it
    // but still released it in queue order.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"execute slow", "release slow", "release behind",
                                                           "execute kept", "release kept"}));
    auto const warnings = logger->Messages(Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(behind->GetTicket().ToString()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("aborted"), std::string::npos) << warnings[0];
}

// Shutdown: the queued commands are aborted and released at once (their
// callers need not wait out their time-out), later ones are aborted on
// arrival, and the running one goes on to its end.
TEST(CommandProcessorTest, AbortQueuedReleasesTheQueueAndRefusesLaterCommandsWhileTheRunningOneEnds)
{
    Journal journal;
    Gate hold;
    CommandProcessor processor(nullptr);
    auto running = std::make_shared<TestCommand>("running", journal, &hold);
    auto queued = std::make_shared<TestCommand>("queued", journal);
    ASSERT_TRUE(processor.AddCommand(running));
    ASSERT_TRUE(running->Started().Wait());
    ASSERT_TRUE(processor.AddCommand(queued));

    // Clears the queue at once, releasing and aborting each queued command on this thread. The
    // running command is left untouched.
    processor.AbortQueued();
    EXPECT_TRUE(queued->Released().IsOpen());
    EXPECT_TRUE(queued->Aborted());
    EXPECT_EQ(processor.QueueLength(), 0u);

    auto late = std::make_shared<TestCommand>("late", journal);
    // After AbortQueued, a new command is refused, aborted and released before AddCommand returns.
    EXPECT_FALSE(processor.AddCommand(late));
    EXPECT_TRUE(late->Released().IsOpen());
    EXPECT_TRUE(late->Aborted());

    EXPECT_FALSE(running->Released().IsOpen());
    hold.Open();
    ASSERT_TRUE(running->Released().Wait());
    EXPECT_FALSE(running->Aborted());
    // Only the running command ever executed.
    EXPECT_EQ(journal.Count("execute"), 1u);
}

} // namespace
