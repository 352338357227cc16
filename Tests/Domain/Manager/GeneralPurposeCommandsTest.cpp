/*
 * Tests the board update and reboot commands, which reach beyond the backend through the
 * process-wide ApplianceServices. FakeUpdaters stands in for the board updater factory: it records
 * the factory, header and path of each Create, and can fail at Create or in Update or hold Update
 * on a gate. FakeReboot counts local reboots and can throw. The fixture installs both in SetUp and
 * clears them in TearDown, and its helpers build commands over one FakeBackend with a shared
 * recording logger. The tests cover success, how failures are stored, the one-update-at-a-time
 * rule, a dropped or aborted update freeing its place, and when a reboot falls back to the local
 * reboot.
 */
#include "CommandCases.h"
#include "Support/FakeBackend.h"
#include "Support/Gate.h"
#include "Support/RecordingLogger.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainBoardUpdaterCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUniqueIdCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainRebootCommand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using namespace Qor::ZarnUboSwitch::Domain::Manager::Commands;
using Manager::ApplianceServices;
using Manager::CommandProcessor;
using Manager::Testing::FakeBackend;
using Manager::Testing::FakeClientFactory;
using Manager::Testing::Gate;
using Manager::Testing::Probe;
using QorTest::RecordingLogger;
using Level = qor::logging::ILogger::Level;
using Line = std::pair<Level, std::string>;

// Board updaters that record what they were made for and fail where told to.
class FakeUpdaters : public Manager::IBoardUpdaterFactory
{
public:
    // Counts its updates, signals entry, waits on the owner's gate if one is set, then throws if
    // told to. The destructor counts too, so a test can see that the updater was destroyed even
    // after a failed update.
    class Updater : public Manager::IBoardUpdater
    {
    public:
        explicit Updater(FakeUpdaters& owner)
            : m_owner(owner)
        {
        }
        ~Updater() override { ++m_owner.destroyed; }
        void Update() override
        {
            ++m_owner.updates;
            m_owner.updateEntered.Open();
            if (m_owner.hold != nullptr)
            {
                m_owner.hold->Wait();
            }
            if (m_owner.updateFails)
            {
                throw std::runtime_error("flash write failed");
            }
        }

    private:
        FakeUpdaters& m_owner;
    };

    // Records under the lock before any failure is thrown, so a failing Create still leaves its
    // header and path behind.
    std::unique_ptr<Manager::IBoardUpdater> Create(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> factory,
                                                   const Dto::Header& header, const std::string& path) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            clientFactory = factory;
            headers.push_back(header);
            paths.push_back(path);
        }
        if (!createFailure.empty())
        {
            throw Exception::DomainException(createFailure, Dto::ErrorCode::SystemError);
        }
        return std::make_unique<Updater>(*this);
    }

    // Written on the processor's worker thread and read by the test once the commands are
    // released. The counters are atomic because tests also read them directly.
    std::mutex mutex;
    std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory;
    std::vector<Dto::Header> headers;
    std::vector<std::string> paths;
    std::string createFailure;
    bool updateFails = false;
    Gate* hold = nullptr;
    Gate updateEntered;
    std::atomic<int> updates{0};
    std::atomic<int> destroyed{0};
};

class FakeReboot : public Manager::ILocalReboot
{
public:
    // Counts before throwing, so a failing reboot is still counted.
    void Reboot() override
    {
        ++count;
        if (!failure.empty())
        {
            throw Exception::DomainException(failure, Dto::ErrorCode::SystemError);
        }
    }
    std::atomic<int> count{0};
    std::string failure;
};

class GeneralPurposeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ApplianceServices::SetBoardUpdaterFactory(updaters);
        ApplianceServices::SetLocalReboot(reboot);
    }
    void TearDown() override
    {
        ApplianceServices::SetBoardUpdaterFactory(nullptr);
        ApplianceServices::SetLocalReboot(nullptr);
    }

    // Every board update carries the token "t", so a test can check that the header reached the
    // updater factory.
    std::shared_ptr<Probe<DomainBoardUpdaterCommand>> BoardUpdate(const std::string& path,
                                                                  Command::Callback callback = nullptr)
    {
        DomainBoardUpdaterCommandParams params;
        params.Header.Token = std::string("t");
        params.UpdateFilePath = path;
        auto command = std::make_shared<Probe<DomainBoardUpdaterCommand>>(factory, params, std::move(callback));
        command->UseLogger(logger);
        return command;
    }

    std::shared_ptr<Probe<DomainRebootCommand>> RebootCommand(Command::Callback callback = nullptr)
    {
        auto command =
            std::make_shared<Probe<DomainRebootCommand>>(factory, DomainRebootCommandParams(), std::move(callback));
        command->UseLogger(logger);
        return command;
    }

    FakeBackend backend;
    std::shared_ptr<FakeClientFactory> factory = std::make_shared<FakeClientFactory>(backend);
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<FakeUpdaters> updaters = std::make_shared<FakeUpdaters>();
    std::shared_ptr<FakeReboot> reboot = std::make_shared<FakeReboot>();
};

TEST_F(GeneralPurposeCommandsTest, BoardUpdateRunsTheChosenUpdaterWithoutABackendCallOfItsOwn)
{
    // A path with a space reaches the updater unchanged, and there is no response before Execute.
    // On success the reply is status 2, code 0, with no message. One update runs and its updater
    // is destroyed, the factory given to Create is the command's own, the backend sees nothing,
    // and one Info trace is logged.
    auto command = BoardUpdate("/data/update/wm7 package.zip");
    EXPECT_THROW(command->Response(), Exception::DomainException);
    EXPECT_EQ(command->Execute(), Command::Completed);

    const CommandReply reply = command->Response();
    EXPECT_EQ(reply.Status, 2);
    EXPECT_EQ(reply.Code, 0);
    EXPECT_EQ(reply.Message, "");
    EXPECT_EQ(updaters->updates, 1);
    EXPECT_EQ(updaters->destroyed, 1);
    EXPECT_EQ(updaters->paths, std::vector<std::string>{"/data/update/wm7 package.zip"});
    EXPECT_EQ(updaters->headers.at(0).Token.ThisRef(), "t");
    EXPECT_EQ(updaters->clientFactory, factory);
    EXPECT_TRUE(backend.Events().empty());
    EXPECT_EQ(
        logger->Lines(),
        (std::vector<Line>{{Level::Info, "DomainBoardUpdaterCommand::Execute() -> BoardUpdaterFactory(/data/update/"
                                         "wm7 package.zip)"}}));
}

// A DomainException from Create gives status 3, code 4 with its text, runs no update and logs an
// Error. A runtime_error from Update gives status 0, code 3, and the updater is still destroyed.
// With no factory installed, the reply is status 3 with a fixed message.
TEST_F(GeneralPurposeCommandsTest, BoardUpdateFailuresAreStoredByKind)
{
    {
        updaters->createFailure = "Impossible to update the switch, file: /x.bin not found.";
        auto command = BoardUpdate("/x.bin");
        command->Execute();
        const CommandReply reply = command->Response();
        EXPECT_EQ(reply.Status, 3);
        EXPECT_EQ(reply.Code, 4);
        EXPECT_EQ(reply.Message, "Impossible to update the switch, file: /x.bin not found.");
        EXPECT_EQ(updaters->updates, 0);
        EXPECT_EQ(logger->Messages(Level::Error),
                  std::vector<std::string>{"DomainBoardUpdaterCommand::Execute() Error: Impossible to update the "
                                           "switch, file: /x.bin not found."});
    }
    {
        updaters->createFailure.clear();
        updaters->updateFails = true;
        auto command = BoardUpdate("/x.img");
        command->Execute();
        const CommandReply reply = command->Response();
        EXPECT_EQ(reply.Status, 0);
        EXPECT_EQ(reply.Code, 3);
        EXPECT_EQ(reply.Message, "flash write failed");
        EXPECT_EQ(updaters->destroyed, 1);
    }
    {
        // Changes only the service; TearDown clears it again anyway.
        ApplianceServices::SetBoardUpdaterFactory(nullptr);
        auto command = BoardUpdate("/x.img");
        command->Execute();
        const CommandReply reply = command->Response();
        EXPECT_EQ(reply.Status, 3);
        EXPECT_EQ(reply.Message, "Impossible to update the switch, no board updater available.");
    }
}

// While the first update is held inside Update, a second one is refused with status 3, code 4
// before its Create is called, and the processor then goes on to release it. Once the first has
// ended, a third succeeds.
TEST_F(GeneralPurposeCommandsTest, SecondBoardUpdateWhileOneIsRunningIsRefusedAndTheProcessorGoesOn)
{
    Gate hold;
    updaters->hold = &hold;
    Gate firstDone;
    Gate secondDone;
    auto first = BoardUpdate("/first.bin", [&firstDone] { firstDone.Open(); });
    auto second = BoardUpdate("/second.bin", [&secondDone] { secondDone.Open(); });
    {
        CommandProcessor processor(nullptr);
        ASSERT_TRUE(processor.AddCommand(first));
        ASSERT_TRUE(updaters->updateEntered.Wait());
        ASSERT_TRUE(processor.AddCommand(second));
        hold.Open();
        ASSERT_TRUE(firstDone.Wait());
        ASSERT_TRUE(secondDone.Wait());
    }
    EXPECT_EQ(first->Response().Status, 2);
    const CommandReply refused = second->Response();
    EXPECT_EQ(refused.Status, 3);
    EXPECT_EQ(refused.Code, 4);
    EXPECT_EQ(refused.Message, "Impossible to update the switch, another update is already queued or running.");
    EXPECT_EQ(updaters->paths, std::vector<std::string>{"/first.bin"});

    // Once the first has ended, the place is free again.
    updaters->hold = nullptr;
    auto third = BoardUpdate("/third.bin");
    third->Execute();
    EXPECT_EQ(third->Response().Status, 2);
}

// One command is destroyed without running and another is aborted, giving status 3, code 1. The
// next update still succeeds, so neither left the place taken, and neither reached Create.
TEST_F(GeneralPurposeCommandsTest, BoardUpdateThatNeverRunsGivesItsPlaceBack)
{
    {
        auto dropped = BoardUpdate("/dropped.bin");
    }
    auto aborted = BoardUpdate("/aborted.bin");
    aborted->Abort();
    const CommandReply reply = aborted->Response();
    EXPECT_EQ(reply.Status, 3);
    EXPECT_EQ(reply.Code, 1);
    EXPECT_EQ(reply.Message, "Command Aborted");

    auto next = BoardUpdate("/next.bin");
    next->Execute();
    EXPECT_EQ(next->Response().Status, 2);
    EXPECT_EQ(updaters->paths, std::vector<std::string>{"/next.bin"});
}

// When the backend open fails with a domain error, the local reboot runs before the callback: the
// callback sees a count of 1. The reply still reports the backend failure as status 3, code 4.
TEST_F(GeneralPurposeCommandsTest, RebootFallsBackToTheLocalRebootBeforeTheAnswerIsDelivered)
{
    backend.SetFault(FakeBackend::Fault::OpenDomain, "connection refused");
    int rebootsSeenByCallback = -1;
    Gate done;
    auto command = RebootCommand(
        [&]
        {
            rebootsSeenByCallback = reboot->count;
            done.Open();
        });
    {
        CommandProcessor processor(nullptr);
        ASSERT_TRUE(processor.AddCommand(command));
        ASSERT_TRUE(done.Wait());
    }
    EXPECT_EQ(rebootsSeenByCallback, 1);
    const CommandReply reply = command->Response();
    EXPECT_EQ(reply.Status, 3);
    EXPECT_EQ(reply.Code, 4);
    EXPECT_EQ(reply.Message, "connection refused");
}

// With both the backend call and the local reboot failing, the reply joins the two messages, two
// Error lines are logged, and the next queued command still completes.
TEST_F(GeneralPurposeCommandsTest, FailingLocalRebootIsReportedAndTheProcessorGoesOn)
{
    backend.SetFault(FakeBackend::Fault::CallDomain, "backend busy");
    reboot->failure = "reboot: not permitted";
    Gate rebootDone;
    Gate nextDone;
    auto command = RebootCommand([&rebootDone] { rebootDone.Open(); });
    DomainGetUniqueIdCommandParams params;
    auto next = std::make_shared<DomainGetUniqueIdCommand>(factory, params, [&nextDone] { nextDone.Open(); });
    {
        CommandProcessor processor(nullptr);
        ASSERT_TRUE(processor.AddCommand(command));
        ASSERT_TRUE(processor.AddCommand(next));
        ASSERT_TRUE(rebootDone.Wait());
        ASSERT_TRUE(nextDone.Wait());
    }
    const CommandReply reply = command->Response();
    EXPECT_EQ(reply.Status, 3);
    EXPECT_EQ(reply.Code, 4);
    EXPECT_EQ(reply.Message, "backend busy; local reboot failed: reboot: not permitted");
    EXPECT_EQ(logger->Messages(Level::Error),
              (std::vector<std::string>{"GeneralPurpose::Reboot() Error: backend busy",
                                        "GeneralPurpose::Reboot() Error: local reboot failed: reboot: not permitted"}));
    EXPECT_EQ(next->GetStatus(), Command::Completed);

    // Without a local reboot service the command says so.
    ApplianceServices::SetLocalReboot(nullptr);
    auto unserved = RebootCommand();
    unserved->Execute();
    EXPECT_EQ(unserved->Response().Message, "backend busy; local reboot failed: no local reboot available");
}

// Here the backend call throws a standard exception instead of a domain one. The reply is status
// 0, code 3, and the local reboot is not used.
TEST_F(GeneralPurposeCommandsTest, RebootAfterAStandardExceptionDoesNotRebootLocally)
{
    backend.SetFault(FakeBackend::Fault::CallStandard, "bad_alloc");
    auto command = RebootCommand();
    command->Execute();
    const CommandReply reply = command->Response();
    EXPECT_EQ(reply.Status, 0);
    EXPECT_EQ(reply.Code, 3);
    EXPECT_EQ(reply.Message, "bad_alloc");
    EXPECT_EQ(reboot->count, 0);
}

} // namespace
