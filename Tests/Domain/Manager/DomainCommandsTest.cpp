/*
 * Runs the same checks over every case from AllCommandCases. Each case builds a domain command
 * against a FakeBackend through a FakeClientFactory and supplies the expected operation name,
 * result, trace, error prefix and result predicates. The checks cover the backend sequence create,
 * open, operation, close, destroy, and the stored reply and result. They also cover the log lines
 * on success and on each kind of fault, abort before start, and Response before completion. SetUp
 * installs a counting local reboot so that no fallback reaches the machine, and TearDown removes
 * it so later tests do not see it.
 */
#include "CommandCases.h"
#include "Support/FakeBackend.h"
#include "Support/Gate.h"
#include "Support/RecordingLogger.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using namespace Qor::ZarnUboSwitch::Domain::Manager::Testing;
using Manager::Commands::Command;
using Manager::Commands::CommandReply;
using QorTest::RecordingLogger;
using Fault = FakeBackend::Fault;
using Level = qor::logging::ILogger::Level;
using Line = std::pair<Level, std::string>;

// Reboots nothing: the reboot command's fallback must not reach this machine.
class CountingReboot : public Manager::ILocalReboot
{
public:
    // Atomic because a command may call it on the processor's worker thread.
    void Reboot() override { ++count; }
    std::atomic<int> count{0};
};

class DomainCommandsTest : public ::testing::TestWithParam<CommandCase>
{
protected:
    // The local reboot service is process-wide, so each test installs its own counter and TearDown
    // clears it.
    void SetUp() override
    {
        reboot = std::make_shared<CountingReboot>();
        Manager::ApplianceServices::SetLocalReboot(reboot);
    }
    void TearDown() override { Manager::ApplianceServices::SetLocalReboot(nullptr); }

    // Builds the case's command with a new client factory over this backend. The logger and the
    // callback may be null.
    std::shared_ptr<Command> Make(FakeBackend& backend, std::shared_ptr<qor::logging::ILogger> logger,
                                  Command::Callback callback = nullptr)
    {
        return GetParam().make(std::make_shared<FakeClientFactory>(backend), std::move(logger), std::move(callback));
    }

    // Response must throw DomainException with exactly this text and SystemError; if it returns a
    // reply, the test fails.
    static void ExpectNoResponseYet(const Command& command)
    {
        try
        {
            GetParam().response(command);
            ADD_FAILURE() << "Response() answered before completion";
        }
        catch (const Exception::DomainException& exception)
        {
            EXPECT_STREQ(exception.what(), "No response available yet");
            EXPECT_EQ(exception.Code(), Dto::ErrorCode::SystemError);
        }
    }

    // Also checks that the reply carries the case's own ticket.
    void ExpectReply(const Command& command, std::int32_t status, std::int32_t code, const std::string& message)
    {
        const CommandReply reply = GetParam().response(command);
        EXPECT_EQ(reply.Ticket, GetParam().ticket);
        EXPECT_EQ(reply.Status, status);
        EXPECT_EQ(reply.Code, code);
        EXPECT_EQ(reply.Message, message);
    }

    std::shared_ptr<CountingReboot> reboot;
};

// On success, the backend sees five events: a create whose text is checked only by its prefix,
// then open, the case's operation, close and destroy. The arguments arrive unchanged, the reply is
// status 2, code 0 with no message, and the only log line is the Info trace.
TEST_P(DomainCommandsTest, SuccessSendsTheArgumentsUnchangedAndStoresWhatTheBackendReturned)
{
    const CommandCase& c = GetParam();
    FakeBackend backend;
    backend.SetResult(c.result);
    auto logger = std::make_shared<RecordingLogger>();
    int released = 0;
    auto command = Make(backend, logger, [&released] { ++released; });
    // A command that has not run has no response yet.
    EXPECT_EQ(command->GetStatus(), Command::NotStarted);
    ExpectNoResponseYet(*command);

    EXPECT_EQ(command->Execute(), Command::Completed);

    const auto events = backend.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].rfind("create ", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end()),
              (std::vector<std::string>{"open", c.operation, "close", "destroy"}));
    const auto calls = backend.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(c.argumentsMatch(calls[0].arguments)) << "arguments changed on the way to " << c.operation;

    EXPECT_EQ(command->GetStatus(), Command::Completed);
    ExpectReply(*command, 2, 0, "");
    EXPECT_TRUE(c.holdsResult(*command));
    EXPECT_TRUE(c.responsesEqual(*command));
    EXPECT_EQ(logger->Lines(), (std::vector<Line>{{Level::Info, c.trace}}));
    EXPECT_EQ(reboot->count, 0);

    // Only Release runs the callback, once per call.
    EXPECT_EQ(released, 0);
    command->Release();
    command->Release();
    EXPECT_EQ(released, 2);
}

// What a fault must leave behind: the reply fields, the backend events after create, and whether
// the backend's result is kept.
struct FailureKind
{
    Fault fault;
    std::int32_t status;
    std::int32_t code;
    const char* message;
    std::vector<std::string> eventsAfterCreate; // the operation's name stands for "call"
    bool keepsResult;
};

TEST_P(DomainCommandsTest, EveryFailureIsStoredLoggedAndEndsCompleted)
{
    const CommandCase& c = GetParam();
    // Domain exceptions give status 3, code 4, and standard ones give status 0, code 3, each with
    // the exception's text. A missing client gives 3/4, and an unknown throw gives "Unknown
    // exception". Destroy always follows the create, close is skipped when open or the call fails,
    // and only a failing close keeps the result the call already returned.
    const std::vector<FailureKind> kinds{
        {Fault::CreateDomain, 3, 4, "backend failure", {}, false},
        {Fault::CreateStandard, 0, 3, "backend failure", {}, false},
        {Fault::CreateEmpty, 3, 4, "No backend client available", {}, false},
        {Fault::OpenDomain, 3, 4, "backend failure", {"open", "destroy"}, false},
        {Fault::OpenStandard, 0, 3, "backend failure", {"open", "destroy"}, false},
        {Fault::CallDomain, 3, 4, "backend failure", {"open", "call", "destroy"}, false},
        {Fault::CallStandard, 0, 3, "backend failure", {"open", "call", "destroy"}, false},
        {Fault::CallUnknown, 0, 3, "Unknown exception", {"open", "call", "destroy"}, false},
        {Fault::CloseDomain, 3, 4, "backend failure", {"open", "call", "close", "destroy"}, true},
        {Fault::CloseStandard, 0, 3, "backend failure", {"open", "call", "close", "destroy"}, true},
    };
    for (const FailureKind& kind : kinds)
    {
        SCOPED_TRACE("fault " + std::to_string(static_cast<int>(kind.fault)));
        FakeBackend backend;
        backend.SetResult(c.result);
        // The code the exception carries never reaches the reply.
        backend.SetFault(kind.fault, "backend failure", Dto::ErrorCode::NotFound);
        auto logger = std::make_shared<RecordingLogger>();
        auto command = Make(backend, logger);

        EXPECT_EQ(command->Execute(), Command::Completed);

        auto events = backend.Events();
        ASSERT_FALSE(events.empty());
        // The create entry is dropped because its text varies, and it is present even when create
        // fails.
        events.erase(events.begin());
        std::vector<std::string> expected = kind.eventsAfterCreate;
        // Replaces the "call" placeholder with this case's operation name.
        for (auto& event : expected)
        {
            if (event == "call")
            {
                event = c.operation;
            }
        }
        EXPECT_EQ(events, expected);
        ExpectReply(*command, kind.status, kind.code, kind.message);
        EXPECT_TRUE(kind.keepsResult ? c.holdsResult(*command) : c.holdsDefault(*command));
        EXPECT_EQ(logger->Lines(),
                  (std::vector<Line>{{Level::Info, c.trace}, {Level::Error, c.errorPrefix + kind.message}}));
    }
}

// The reply is the same at every logger level. A Warning logger keeps only the Error line and not
// the Info trace, while a Fatal logger and a null logger record nothing.
TEST_P(DomainCommandsTest, LogLinesFollowTheLoggerLevelAndOutcomesDoNot)
{
    const CommandCase& c = GetParam();
    struct LevelCase
    {
        std::shared_ptr<RecordingLogger> logger;
        std::vector<Line> lines;
    };
    for (const LevelCase& levelCase :
         {LevelCase{std::make_shared<RecordingLogger>(Level::Warning), {{Level::Error, c.errorPrefix + "down"}}},
          LevelCase{std::make_shared<RecordingLogger>(Level::Fatal), {}}, LevelCase{nullptr, {}}})
    {
        FakeBackend backend;
        backend.SetFault(Fault::OpenDomain, "down");
        auto command = Make(backend, levelCase.logger);
        command->Execute();
        ExpectReply(*command, 3, 4, "down");
        if (levelCase.logger)
        {
            EXPECT_EQ(levelCase.logger->Lines(), levelCase.lines);
        }
    }
}

// Aborting before Execute stores status 3, code 1, "Command Aborted" and the default result. It
// does not touch the backend and logs nothing.
TEST_P(DomainCommandsTest, AbortBeforeStartStoresTheAbortOutcomeWithoutTouchingTheBackend)
{
    const CommandCase& c = GetParam();
    FakeBackend backend;
    auto logger = std::make_shared<RecordingLogger>();
    auto command = Make(backend, logger);
    command->Abort();
    EXPECT_EQ(command->GetStatus(), Command::Completed);
    ExpectReply(*command, 3, 1, "Command Aborted");
    EXPECT_TRUE(c.holdsDefault(*command));
    EXPECT_TRUE(backend.Events().empty());
    EXPECT_TRUE(logger->Lines().empty());
}

// The backend blocks the first call, so the first command is Pending and the second Queued.
// Neither has a response until both are released, and then both hold a success reply.
TEST_P(DomainCommandsTest, ResponseThrowsWhileQueuedOrPendingAndAnswersAfterRelease)
{
    FakeBackend backend;
    Gate hold;
    backend.BlockCallsAt(&hold);
    Gate firstDone;
    Gate secondDone;
    auto first = Make(backend, nullptr, [&firstDone] { firstDone.Open(); });
    auto second = Make(backend, nullptr, [&secondDone] { secondDone.Open(); });
    {
        Manager::CommandProcessor processor(nullptr);
        ASSERT_TRUE(processor.AddCommand(first));
        ASSERT_TRUE(backend.CallEntered().Wait());
        ASSERT_TRUE(processor.AddCommand(second));
        EXPECT_EQ(first->GetStatus(), Command::Pending);
        EXPECT_EQ(second->GetStatus(), Command::Queued);
        ExpectNoResponseYet(*first);
        ExpectNoResponseYet(*second);
        hold.Open();
        ASSERT_TRUE(firstDone.Wait());
        ASSERT_TRUE(secondDone.Wait());
    }
    ExpectReply(*first, 2, 0, "");
    ExpectReply(*second, 2, 0, "");
}

// Each test name adds the case index to the case name, so two cases that share a name still get
// distinct tests.
INSTANTIATE_TEST_SUITE_P(AllDomainCommands, DomainCommandsTest, ::testing::ValuesIn(AllCommandCases()),
                         [](const ::testing::TestParamInfo<CommandCase>& info)
                         { return info.param.name + "_" + std::to_string(info.index); });

} // namespace
