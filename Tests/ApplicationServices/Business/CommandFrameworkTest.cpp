// The business command skeleton, its results and the command handler, driven
// through a small echo command over fake and real command processors.
#include "BusinessTestSupport.h"
#include "Support/Gate.h"

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/DomainCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{
namespace
{

using namespace Commands;
using Domain::Manager::Testing::Gate;
using DomainBase = Domain::Manager::Commands::Command;
using Domain::Manager::Commands::CommandParams;
using Domain::Manager::Commands::CommandReply;
using qor::logging::ILogger;

// Parameters of the test domain command. Text is what the reply echoes back. Block, when set,
// holds the command inside Execute, so it stays pending on whichever thread runs it.
class DomainEchoCommandParams : public CommandParams
{
public:
    std::string Text;
    Gate* Block = nullptr; // the execution waits here when set
};

// The inherited CommandReply constructors let the result types build this reply either from a
// ticket or as a default. Echo receives the parameters' Text when the command runs.
class DomainEchoCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;
    std::string Echo;
};

// Answers with its text; stands for any domain command of the switch.
class DomainEchoCommand
    : public Domain::Manager::Commands::DomainCommand<DomainEchoCommandParams, DomainEchoCommandReply>
{
public:
    // The expected log texts in these tests, such as "Add: DomainEchoCommand ..." and "Timed-out
    // on DomainEchoCommand ...", use this same name.
    static constexpr const char* Name = "DomainEchoCommand";
    using DomainCommand::DomainCommand;

    // Waits on the gate first, so a test can keep the real processor's thread busy past the
    // business command's time-out. Then it copies the text and records a success with an empty
    // message, which keeps AggregateError empty in the success cases.
    Status Execute() noexcept override
    {
        if (m_params.Block != nullptr)
        {
            m_params.Block->Wait();
        }
        m_reply.Echo = m_params.Text;
        m_reply.SetOutcome(CommandReply::CodeSuccess, std::string());
        SetStatus(Completed);
        return Completed;
    }
    // Lets tests read what BusinessCommand wrote into the parameters after the Keep mode has held
    // the command back.
    const DomainEchoCommandParams& Parameters() const { return m_params; }
};

// The table test checks that this typed result gives the same status and error text as
// DefaultCommandResult for every row.
class EchoCommandResult : public ReplyCommandResult<DomainEchoCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

// Binds the echo domain command to its typed result through the business command skeleton. The
// tests drive this skeleton's submit, wait and log steps.
class EchoCommand : public BusinessCommand<DomainEchoCommand, EchoCommandResult>
{
public:
    // "EchoCommand" is the logger name the tests search for the Add, Exception and Timed-out
    // lines. The WakeUps test expects a time-out of 200 to wait at least 200 ms.
    EchoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor, std::int64_t timeout)
        : BusinessCommand("EchoCommand", std::move(processor)),
          m_timeout(timeout)
    {
    }

    // Run calls the lambda to fill the parameters before the command is submitted. The lambda
    // captures header, text and block by reference, so it is only valid while Execute is still on
    // the stack.
    EchoCommandResult Execute(const Dto::Header& header, const std::string& text, Gate* block = nullptr)
    {
        // The log site is taken here, in the test file; the first TEST_F checks that the Add
        // line's file ends with CommandFrameworkTest.cpp.
        return Run(QOR_BUSINESS_COMMAND_LOG_SITE,
                   [&](ParamsType& params)
                   {
                       params.Header = header;
                       params.Text = text;
                       params.Block = block;
                   });
    }

    // The fixture's default is 30000. A value of 0 turns every command that has not already
    // completed into a time-out, which several tests use to get Execute back at once.
    std::int64_t CommandTimeout() const override { return m_timeout; }
    // A wake-up without completion.
    void Poke() { Condition.notify_all(); }
    // The domain command's ticket; tests compare it with the reply's ticket and with the ticket in
    // the parameters.
    const Domain::Common::Guid& Ticket() const { return m_ticket; }

private:
    std::int64_t m_timeout;
};

// A command processor that does, inside AddCommand, what it is told.
class FakeProcessor : public Domain::Manager::ICommandProcessor
{
public:
    // Each mode fixes how AddCommand reacts, so one fake covers the success, refusal, pending and
    // exception paths of the skeleton.
    enum class Mode
    {
        // Runs and releases the command before AddCommand returns, so the completion is already in
        // place before the business command starts waiting.
        CompleteInside,
        // Aborts and releases, then reports false; the result shows reply status 3, code 1 and the
        // text "Command Aborted\n".
        Refuse,
        Keep, // keeps the command; CompleteKept() completes it later
        // Throws a std::exception, which the skeleton turns into an "Operation failed" result and
        // an Error log line containing what().
        ThrowStandard,
        // Throws a non-standard exception (an int), which the OtherException test expects to leave
        // Execute while the command is still unregistered.
        ThrowOther
    };

    explicit FakeProcessor(Mode mode)
        : m_mode(mode)
    {
    }

    bool AddCommand(std::shared_ptr<DomainBase> command) override
    {
        switch (m_mode)
        {
        case Mode::CompleteInside:
            command->Execute();
            command->Release();
            return true;
        case Mode::Refuse:
            command->Abort();
            command->Release();
            return false;
        case Mode::Keep:
        {
            // The lock is needed because CompleteKept and Kept can run on other threads, such as
            // the completer and late threads, while callers add commands.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_kept.push_back(command);
            return true;
        }
        case Mode::ThrowStandard:
            throw std::runtime_error("queue broken");
        case Mode::ThrowOther:
            throw 7;
        }
        // Only reached when the mode is outside the listed enumerators.
        return false;
    }

    // Swaps the list out under the lock and runs the commands after releasing it. This keeps
    // m_mutex free while Execute runs, and leaves m_kept empty, so a second call completes
    // nothing.
    void CompleteKept()
    {
        std::vector<std::shared_ptr<DomainBase>> kept;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            kept.swap(m_kept);
        }
        for (auto& command : kept)
        {
            command->Execute();
            command->Release();
        }
    }

    // at() throws std::out_of_range when nothing was kept, including after CompleteKept has
    // emptied the list. The cast is valid because only echo commands pass through this fake.
    std::shared_ptr<DomainEchoCommand> Kept(std::size_t index)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::static_pointer_cast<DomainEchoCommand>(m_kept.at(index));
    }

private:
    Mode m_mode;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<DomainBase>> m_kept;
};

// A header with only the token set; the Parameters test expects it to arrive unchanged in the
// domain parameters.
Dto::Header TokenHeader(const std::string& token)
{
    Dto::Header header;
    header.Token = token;
    return header;
}

class CommandFrameworkTest : public ::testing::Test
{
protected:
    // Registers the command as the facade does, with the real handler.
    std::shared_ptr<EchoCommand> Make(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                      std::int64_t timeout = 30000)
    {
        // A shared_ptr is used because the handler keeps its own reference; the time-out tests
        // rely on that to keep a command alive after the test drops it.
        auto command = std::make_shared<EchoCommand>(std::move(processor), timeout);
        // Registration happens before Execute, so the handler can pick up the completion however
        // early it comes.
        m_handler.AddCommand(command);
        return command;
    }

    // Removal from the registry can lag the completion, so the check polls through WaitUntil, with
    // its 30-second bound, instead of reading the count once.
    bool RegistryEmpties()
    {
        return WaitUntil([this] { return m_handler.RegisteredCommands() == 0; });
    }

    // The exact Info line written when the command is handed to the processor; GetId supplies the
    // ticket text.
    static std::string AddText(const EchoCommand& command)
    {
        return "Add: DomainEchoCommand to CommandProcessor with Ticket " + command.GetId();
    }

    // Bound before the handler asks for its logger.
    RecordedLogs& m_logs = RecordedLogs::Instance();
    // Declared after m_logs, so it is constructed after the recording library is bound. Swapping
    // the two declarations would construct the handler first.
    CommandHandler m_handler;
};

// Traced rows. With no error, reply status 2 gives 2, reply status 0 or 1 gives 0, and reply
// status 3, 5 or -1 gives 4. A non-empty key or a non-zero kind alone makes the status 4 whatever
// the reply status is.
TEST(CommandResultRules, StatusAndErrorTextFollowTheErrorThenTheReply)
{
    struct Row
    {
        std::string key;
        std::int32_t kind;
        std::int32_t replyStatus;
        std::string replyMessage;
        std::string errorMessage;
        int status;
        std::string text;
    };
    // The text joins the reply message plus a newline, then the error message. For example,
    // "backend says" and "and more" give "backend says\nand more", and "Command Aborted" alone
    // gives "Command Aborted\n".
    const std::vector<Row> rows = {
        {"", 0, 2, "", "", 2, ""},
        {"", 0, 0, "", "", 0, ""},
        {"", 0, 1, "", "", 0, ""},
        {"", 0, 3, "Command Aborted", "", 4, "Command Aborted\n"},
        {"", 0, 5, "", "", 4, ""},
        {"", 0, -1, "", "", 4, ""},
        {"", 2, 2, "", "", 4, ""},               // a kind alone fails
        {"internal-error", 0, 2, "", "", 4, ""}, // a key alone fails
        {"internal-error", 2, 0, "", "Operation failed", 4, "Operation failed"},
        {"", 0, 2, "backend says", "and more", 2, "backend says\nand more"},
    };
    for (const Row& row : rows)
    {
        Error error;
        error.Key = row.key;
        error.Kind = row.kind;
        error.Message = row.errorMessage;
        error.Time = 123;
        CommandReply reply;
        reply.Status = row.replyStatus;
        reply.Message = row.replyMessage;
        reply.Code = 99; // never looked at
        // The error is assigned after construction, so the status comes from the combination of
        // the two fields and not from the constructor.
        DefaultCommandResult result("id", std::move(reply));
        result.Error = error;
        EXPECT_EQ(result.CurrentStatus(), row.status) << row.key << "/" << row.kind << "/" << row.replyStatus;
        EXPECT_EQ(result.AggregateError(), row.text) << row.key << "/" << row.kind << "/" << row.replyStatus;

        // The same row runs again through the typed result, with Echo filled, to show that the
        // reply data does not affect status or text.
        EchoCommandResult typed("id", DomainEchoCommandReply());
        typed.Reply.Status = row.replyStatus;
        typed.Reply.Message = row.replyMessage;
        typed.Reply.Echo = "data plays no part";
        typed.Error = error;
        EXPECT_EQ(typed.CurrentStatus(), row.status);
        EXPECT_EQ(typed.AggregateError(), row.text);
    }
}

TEST(CommandResultRules, FailedResultHoldsTheDefaultReplyOfItsTicket)
{
    const auto ticket = Domain::Common::Guid::Generate();
    // The error time is read in whole seconds, so it is checked against the wall-clock seconds
    // taken just before and just after construction.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Built from the ticket's string form; the reply's Ticket equals the original Guid, so the
    // string round-trips.
    EchoCommandResult result(ticket.ToString(), Error::OperationFailedError());
    const auto after =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_EQ(result.CommandId, ticket.ToString());
    EXPECT_EQ(result.Reply.Ticket, ticket);
    EXPECT_EQ(result.Reply.Status, 0);
    EXPECT_EQ(result.Reply.Code, 3);
    EXPECT_EQ(result.Reply.Message, "");
    EXPECT_EQ(result.Reply.Echo, "");
    EXPECT_EQ(result.Error.Key, "internal-error");
    EXPECT_EQ(result.Error.Message, "Operation failed");
    EXPECT_EQ(result.Error.Kind, 2);
    EXPECT_GE(result.Error.Time, before);
    EXPECT_LE(result.Error.Time, after);
    EXPECT_EQ(result.CurrentStatus(), 4);
    EXPECT_EQ(result.AggregateError(), "Operation failed");
    // InternalErrorKey hands out a reference to one shared object, so both calls give the same
    // address.
    EXPECT_EQ(&Error::InternalErrorKey(), &Error::InternalErrorKey());

    // A default Error has an empty key and kind 0, which is why rows with neither set do not fail
    // on the error side.
    const Error none;
    EXPECT_TRUE(none.Key.empty() && none.Message.empty() && none.Time == 0 && none.Kind == 0);
}

TEST_F(CommandFrameworkTest, CompletionInsideAddCommandReturnsTheReplyWithoutWaiting)
{
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::CompleteInside);
    // With a time-out of 0 only a completion seen before the wait can succeed.
    auto command = Make(processor, 0);
    const EchoCommandResult result = command->Execute(TokenHeader("t-1"), "hello");

    // 36 characters is the standard textual form of a UUID.
    EXPECT_EQ(command->GetId().size(), 36u);
    EXPECT_EQ(result.CommandId, command->GetId());
    EXPECT_EQ(result.CurrentStatus(), 2);
    EXPECT_EQ(result.AggregateError(), "");
    EXPECT_EQ(result.Reply.Echo, "hello");
    EXPECT_EQ(result.Reply.Ticket, command->Ticket());
    EXPECT_TRUE(result.Error.Key.empty() && result.Error.Kind == 0 && result.Error.Time == 0);

    // Exactly one Add line is expected, at Info level, under the command's own logger.
    const auto added = RecordedLogs::Instance().Find("EchoCommand", AddText(*command));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].level, ILogger::Info);
    // The line carries the command's own source file, not the skeleton's.
    EXPECT_TRUE(EndsWith(added[0].file, "CommandFrameworkTest.cpp")) << added[0].file;
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, ParametersCarryTheTicketTheHeaderAndTheArguments)
{
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    // With time-out 0 and the command kept, Execute returns at once while the fake still holds the
    // domain command for inspection.
    auto command = Make(processor, 0);
    command->Execute(TokenHeader("t-2"), "words");
    const auto& params = processor->Kept(0)->Parameters();
    EXPECT_EQ(params.Ticket, command->Ticket());
    ASSERT_TRUE(params.Header.Token.IsSet());
    EXPECT_EQ(params.Header.Token.ThisRef(), "t-2");
    EXPECT_EQ(params.Text, "words");
    // Completing the kept command is what lets the handler remove the registration.
    processor->CompleteKept();
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, RefusedCommandGivesTheAbortedReply)
{
    // The time-out of 0 does not matter here, because the refusal comes back from AddCommand
    // itself.
    auto command = Make(std::make_shared<FakeProcessor>(FakeProcessor::Mode::Refuse), 0);
    const EchoCommandResult result = command->Execute(Dto::Header(), "x");
    EXPECT_EQ(result.Reply.Status, 3);
    EXPECT_EQ(result.Reply.Code, 1);
    EXPECT_TRUE(result.Error.Key.empty());
    EXPECT_EQ(result.CurrentStatus(), 4);
    EXPECT_EQ(result.AggregateError(), "Command Aborted\n");
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, StandardExceptionGivesOperationFailedAndUnregisters)
{
    auto command = Make(std::make_shared<FakeProcessor>(FakeProcessor::Mode::ThrowStandard));
    const EchoCommandResult result = command->Execute(Dto::Header(), "x");
    EXPECT_EQ(result.CurrentStatus(), 4);
    EXPECT_EQ(result.AggregateError(), "Operation failed");
    EXPECT_EQ(result.Error.Key, "internal-error");
    EXPECT_EQ(result.Reply.Ticket, command->Ticket());
    // The message is the Exception line with the std::exception text in parentheses, written at
    // Error level.
    const auto lines = RecordedLogs::Instance().Find("EchoCommand", "Exception on DomainEchoCommand with Ticket " +
                                                                        command->GetId() + " (queue broken)");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, ILogger::Error);
    // No completion will come for it: it must not stay registered.
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, OtherExceptionLeavesExecuteAndUnregisters)
{
    auto command = Make(std::make_shared<FakeProcessor>(FakeProcessor::Mode::ThrowOther));
    // The int passes through Execute unchanged, yet the following check still expects the registry
    // to empty.
    EXPECT_THROW(command->Execute(Dto::Header(), "x"), int);
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, NoCompletionGivesTheTimeOutAndKeepsTheCommandRegistered)
{
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    std::weak_ptr<EchoCommand> watched;
    std::string id;
    {
        // Time-out 20 with the command kept: Execute returns the time-out result. When the scope
        // ends, the test's own pointer is gone.
        auto command = Make(processor, 20);
        watched = command;
        id = command->GetId();
        const EchoCommandResult result = command->Execute(Dto::Header(), "late");
        EXPECT_EQ(result.CurrentStatus(), 4);
        EXPECT_EQ(result.AggregateError(), "Internal communication error (timeout)");
        EXPECT_EQ(result.Error.Key, "internal-error");
        EXPECT_EQ(result.Error.Kind, 2);
        // A timed-out result carries the default reply: status 0, code 3, empty echo, and the
        // command's own ticket.
        EXPECT_EQ(result.Reply.Status, 0);
        EXPECT_EQ(result.Reply.Code, 3);
        EXPECT_EQ(result.Reply.Echo, "");
        EXPECT_EQ(result.Reply.Ticket, command->Ticket());
    }
    EXPECT_EQ(RecordedLogs::Instance().Find("EchoCommand", "Timed-out on DomainEchoCommand with Ticket " + id).size(),
              1u);
    // Only the handler keeps it now, until the domain command completes.
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(m_handler.RegisteredCommands(), 1u);
    // The completion arrives from a thread other than the one that called Execute; the join makes
    // sure it has run before the ownership checks.
    std::thread late([&] { processor->CompleteKept(); });
    late.join();
    // The command expires only after the handler has processed the completion and dropped its
    // reference.
    EXPECT_TRUE(WaitUntil([&] { return watched.expired(); }));
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, CompletionOnAnotherThreadWhileWaitingIsAwaited)
{
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    auto command = Make(processor, 60000);
    std::thread completer(
        [&]
        {
            // The completer waits for the registration and then pauses 20 ms, so Execute is most
            // likely already waiting; the 60000 time-out keeps the wait from ending first.
            WaitUntil([&] { return m_handler.RegisteredCommands() == 1; });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            processor->CompleteKept();
        });
    const EchoCommandResult result = command->Execute(Dto::Header(), "awaited");
    completer.join();
    EXPECT_EQ(result.CurrentStatus(), 2);
    EXPECT_EQ(result.Reply.Echo, "awaited");
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, WakeUpsWithoutCompletionDoNotMoveTheDeadline)
{
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    auto command = Make(processor, 200);
    // The poker wakes the command's condition every 5 ms. A wait that restarted its time-out on
    // each wake-up would never reach 200 ms of total waiting.
    std::atomic<bool> poking{true};
    std::thread poker(
        [&]
        {
            while (poking)
            {
                command->Poke();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    const auto start = std::chrono::steady_clock::now();
    const EchoCommandResult result = command->Execute(Dto::Header(), "x");
    const auto waited = std::chrono::steady_clock::now() - start;
    // Stopping and joining the poker before the asserts keeps it from touching the command after
    // the checks run.
    poking = false;
    poker.join();
    EXPECT_EQ(result.AggregateError(), "Internal communication error (timeout)");
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    processor->CompleteKept();
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, AtWarningLevelOnlyTheErrorLinesAreWritten)
{
    // At Warning level the Info Add line is dropped, while the Timed-out line is still written.
    RecordedLogs::SetLevel(ILogger::Warning);
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    auto command = Make(processor, 0);
    command->Execute(Dto::Header(), "x");
    // The level is set back to Trace before the asserts, because the recording binding is
    // process-wide and later tests expect all levels.
    RecordedLogs::SetLevel(ILogger::Trace);
    EXPECT_TRUE(RecordedLogs::Instance().Find("EchoCommand", AddText(*command)).empty());
    EXPECT_EQ(RecordedLogs::Instance()
                  .Find("EchoCommand", "Timed-out on DomainEchoCommand with Ticket " + command->GetId())
                  .size(),
              1u);
    processor->CompleteKept();
    EXPECT_TRUE(RegistryEmpties());
}

// The real processor and handler: a completion long after the time-out reaches
// a command that only the handler still holds, which then releases it.
TEST_F(CommandFrameworkTest, LateCompletionThroughTheRealProcessorIsSafe)
{
    // The gate is declared before the processor, so it is destroyed after it.
    Gate gate;
    auto processor = std::make_shared<Domain::Manager::CommandProcessor>();
    std::weak_ptr<EchoCommand> watched;
    std::string id;
    {
        // A time-out of 10 with the gate closed: the domain command is blocked on the processor's
        // thread, so Execute times out while the command is still queued.
        auto command = Make(processor, 10);
        watched = command;
        id = command->GetId();
        EXPECT_EQ(command->Execute(Dto::Header(), "slow", &gate).AggregateError(),
                  "Internal communication error (timeout)");
    }
    EXPECT_FALSE(watched.expired());
    // Opening the gate lets the domain command finish; the handler then removes the command and
    // drops the last reference.
    gate.Open();
    EXPECT_TRUE(WaitUntil([&] { return watched.expired(); }));
    EXPECT_TRUE(RegistryEmpties());

    const auto& logs = RecordedLogs::Instance();
    // The three handler lines are matched as written, including the two spaces after "Command" in
    // the removed line.
    EXPECT_EQ(logs.Find("CommandHandler", "Command " + id + " added - 1 commands running").size(), 1u);
    EXPECT_EQ(logs.Mentioning("CommandHandler", "Command " + id + " done - ").size(), 1u);
    EXPECT_EQ(logs.Find("CommandHandler", "Command  " + id + " removed - 0 commands running").size(), 1u);
}

TEST_F(CommandFrameworkTest, ManyCommandsOnManyThreadsThroughTheRealProcessor)
{
    auto processor = std::make_shared<Domain::Manager::CommandProcessor>();
    std::vector<std::thread> callers;
    std::atomic<int> succeeded{0};
    std::atomic<int> timedOut{0};
    // 8 threads each run 50 commands, 400 in all. For i from 0 to 49, i % 3 == 0 holds 17 times
    // (0, 3, ..., 48), which leaves 33 commands per thread with the long time-out. That gives at
    // least 8 * 33 = 264 successes.
    for (int t = 0; t < 8; ++t)
    {
        callers.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 50; ++i)
                {
                    // Some give up at once, so their completions come late.
                    auto command = Make(processor, (i % 3 == 0) ? 0 : 30000);
                    const std::string text = std::to_string(t) + "-" + std::to_string(i);
                    const auto result = command->Execute(Dto::Header(), text);
                    if (result.CurrentStatus() == 2 && result.Reply.Echo == text)
                    {
                        ++succeeded;
                    }
                    else if (result.AggregateError() == "Internal communication error (timeout)")
                    {
                        ++timedOut;
                    }
                }
            });
    }
    for (auto& caller : callers)
    {
        caller.join();
    }
    // Every result must be either a success or a time-out: none may be refused or failed.
    EXPECT_EQ(succeeded + timedOut, 400);
    EXPECT_GE(succeeded.load(), 8 * 33);
    EXPECT_TRUE(RegistryEmpties());
}

TEST_F(CommandFrameworkTest, FullRealProcessorRefusesWithCommandAborted)
{
    // The gates outlive the processor, whose thread opens one at the end.
    Gate running;
    Gate blocker;
    auto processor = std::make_shared<Domain::Manager::CommandProcessor>();
    // The first command blocks the processor's thread on blocker; its callback opens running.
    DomainEchoCommandParams blocking;
    blocking.Block = &blocker;
    processor->AddCommand(std::make_shared<DomainEchoCommand>(nullptr, blocking, [&running] { running.Open(); }));
    // Fill the queue behind the blocked command to its limit and one more.
    for (std::size_t i = 0; i <= Domain::Manager::CommandProcessor::QueueLimit; ++i)
    {
        // The loop runs from 0 through QueueLimit inclusive, so it adds QueueLimit + 1 commands
        // behind the blocked one.
        processor->AddCommand(std::make_shared<DomainEchoCommand>(nullptr, DomainEchoCommandParams(), nullptr));
    }
    // Make uses the default 30000 time-out, but the refusal comes back before any wait starts.
    auto command = Make(processor);
    const EchoCommandResult result = command->Execute(Dto::Header(), "refused");
    EXPECT_EQ(result.AggregateError(), "Command Aborted\n");
    EXPECT_EQ(result.CurrentStatus(), 4);
    EXPECT_TRUE(RegistryEmpties());
    // Opening blocker lets the processor drain its queue; Wait then confirms that the first
    // command's callback ran.
    blocker.Open();
    EXPECT_TRUE(running.Wait());
}

TEST(CommandHandlerTest, DuplicatesAndUnknownIdsChangeNothing)
{
    // Called only to bind the recording library before this handler is constructed, because this
    // test has no fixture.
    RecordedLogs::Instance();
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    CommandHandler handler;
    auto first = std::make_shared<EchoCommand>(processor, 0);
    // Adding the same command twice leaves one registration, but the Added line is written for
    // each call, both with the count 1.
    handler.AddCommand(first);
    handler.AddCommand(first);
    EXPECT_EQ(handler.RegisteredCommands(), 1u);
    EXPECT_EQ(RecordedLogs::Instance()
                  .Find("CommandHandler", "Command " + first->GetId() + " added - 1 commands running")
                  .size(),
              2u);

    const std::string unknown = Domain::Common::Guid::Generate().ToString();
    // An unknown id leaves the registry unchanged. It still produces a removed line with 1
    // running, which appears asynchronously, hence the wait.
    handler.Notify(unknown);
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            return !RecordedLogs::Instance()
                        .Find("CommandHandler", "Command  " + unknown + " removed - 1 commands running")
                        .empty();
        }));
    EXPECT_EQ(handler.RegisteredCommands(), 1u);
}

TEST(CommandHandlerTest, CompletionsReleasedInBatchesAreEachRemovedOnce)
{
    RecordedLogs::Instance();
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    CommandHandler handler;
    std::vector<std::weak_ptr<EchoCommand>> watched;
    std::vector<std::string> ids;
    // Two full batches and a rest that only the batch delay releases.
    for (std::size_t k = 0; k < 2 * CommandHandler::BatchSize + 3; ++k)
    {
        auto command = std::make_shared<EchoCommand>(processor, 0);
        handler.AddCommand(command);
        watched.push_back(command);
        ids.push_back(command->GetId());
    }
    std::vector<std::thread> completers;
    for (std::size_t first = 0; first < 4; ++first)
    {
        completers.emplace_back(
            [&, first]
            {
                // Thread first handles the indices congruent to first modulo 4, so each id is
                // notified by exactly one thread.
                for (std::size_t k = first; k < ids.size(); k += 4)
                {
                    handler.Notify(ids[k]);
                }
            });
    }
    for (auto& completer : completers)
    {
        completer.join();
    }
    // A batch's commands are destroyed just after they leave the registry.
    auto const allReleased = [&]
    { return std::all_of(watched.begin(), watched.end(), [](auto const& w) { return w.expired(); }); };
    EXPECT_TRUE(WaitUntil([&] { return handler.RegisteredCommands() == 0 && allReleased(); }));
    for (std::size_t k = 0; k < ids.size(); ++k)
    {
        // Each id must have exactly one removed line, whatever order the threads notified in.
        EXPECT_EQ(RecordedLogs::Instance().Mentioning("CommandHandler", "Command  " + ids[k] + " removed - ").size(),
                  1u);
    }
}

TEST(CommandHandlerTest, DestroyingTheHandlerReleasesCommandsStillRegistered)
{
    auto processor = std::make_shared<FakeProcessor>(FakeProcessor::Mode::Keep);
    std::weak_ptr<EchoCommand> watched;
    {
        CommandHandler handler;
        auto command = std::make_shared<EchoCommand>(processor, 0);
        watched = command;
        handler.AddCommand(command);
        // With time-out 0 and the command kept, Execute returns a time-out and the command stays
        // registered.
        command->Execute(Dto::Header(), "never completed");
        command.reset();
        // After reset, the handler holds the only reference to the business command that the test
        // can observe.
        EXPECT_FALSE(watched.expired());
        handler.Stop();
        handler.Stop(); // a second request does nothing
    }
    // Leaving the scope destroys the handler, which drops the command that was still registered.
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
