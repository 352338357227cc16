// Destroying the facade while work is in flight: the running domain command
// completes while its business command is still registered, the queued ones are
// dropped, and nothing reaches a released command.

#include "FacadeTestSupport.h"

#include "Qor/ZarnUboSwitch/ApplicationServices/BusinessCommands.h"
#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManagerFactory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{
namespace
{

namespace Dto = Domain::Dto;

// The real processor; tells when its stop has been requested.
class ObservedCommandProcessor : public Domain::Manager::CommandProcessor
{
public:
    ObservedCommandProcessor()
        : CommandProcessor(nullptr)
    {
    }
    void Stop() override
    {
        CommandProcessor::Stop();
        stopRequested.Open();
    }
    Gate stopRequested;
};

// A business command that gives up waiting after the given time.
class ShortWaitCommand : public Commands::GetUniqueIdCommand
{
public:
    ShortWaitCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory, std::int64_t limit)
        : GetUniqueIdCommand(std::move(processor), std::move(factory)),
          m_limit(limit)
    {
    }
    std::int64_t CommandTimeout() const override { return m_limit; }

private:
    std::int64_t m_limit;
};

void WaitForQueueLength(const Domain::Manager::CommandProcessor& processor, std::size_t length)
{
    // Bounded only against a broken test.
    for (int round = 0; round < 6000 && processor.QueueLength() != length; ++round)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(length, processor.QueueLength());
}

TEST(FacadeShutdownTest, DestroyingTheFacadeWithOneCallRunningOneQueuedAndOneTimedOut)
{
    FakeBackend backend;
    backend.SetResult(std::string("UID-1"));
    Gate release;
    backend.BlockCallsAt(&release);
    auto factory = std::make_shared<FakeClientFactory>(backend);
    auto processor = std::make_shared<ObservedCommandProcessor>();
    auto handler = std::make_shared<Commands::CommandHandler>();
    auto facade = std::make_unique<ApplicationServices>(std::make_shared<FakeAppVersion>(), processor, factory, handler,
                                                        Domain::TaskManager::TaskManagerFactory::CreateTaskManager(),
                                                        std::make_shared<RecordingLogger>());
    ApplicationServices* services = facade.get();
    StdoutCapture capture;

    // A facade call whose domain command is running, held in the backend.
    std::string answer;
    std::thread running(
        [&]
        {
            try
            {
                answer = services->GetUniqueId(Dto::Header());
            }
            catch (const std::exception& exception)
            {
                answer = std::string("failed: ") + exception.what();
            }
        });
    ASSERT_TRUE(backend.CallEntered().Wait());

    // A call queued behind it, whose caller is still waiting.
    auto queued = std::make_shared<ShortWaitCommand>(processor, factory, 1000);
    handler->AddCommand(queued);
    std::string queuedError;
    std::thread waiting([&] { queuedError = queued->Execute(Dto::Header()).AggregateError(); });
    WaitForQueueLength(*processor, 1);

    // A call that has already given up; its domain command stays queued.
    auto timedOut = std::make_shared<ShortWaitCommand>(processor, factory, 1);
    handler->AddCommand(timedOut);
    const auto timedOutResult = timedOut->Execute(Dto::Header());
    EXPECT_EQ(4, timedOutResult.CurrentStatus());
    EXPECT_EQ("Internal communication error (timeout)", timedOutResult.AggregateError());
    timedOut.reset();
    handler.reset(); // the facade is now the handler's only owner

    std::thread destroyer([&] { facade.reset(); });
    ASSERT_TRUE(processor->stopRequested.Wait());
    release.Open(); // the running command may now complete
    destroyer.join();
    running.join();
    waiting.join();

    EXPECT_EQ("UID-1", answer);
    EXPECT_EQ("Internal communication error (timeout)", queuedError);
    // The two queued domain commands were dropped, never run.
    EXPECT_EQ(1u, backend.Calls().size());
}

TEST(FacadeShutdownTest, AnIdleFacadeStopsItsThreadsWhenDestroyed)
{
    FakeBackend backend;
    auto processor = std::make_shared<ObservedCommandProcessor>();
    {
        ApplicationServices facade(std::make_shared<FakeAppVersion>(), processor,
                                   std::make_shared<FakeClientFactory>(backend),
                                   std::make_shared<Commands::CommandHandler>(),
                                   Domain::TaskManager::TaskManagerFactory::CreateTaskManager(), nullptr);
    }
    EXPECT_TRUE(processor->stopRequested.IsOpen());
}

} // namespace
} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
