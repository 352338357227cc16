/*
 * Tests the composite logger factory, which creates a logger per name by asking each library
 * factory in turn and forwards Log and SetLevel to all of them. It also tests the composite
 * event-handler setter. RecordingFactory fakes a library: it notes each creation, each logged line
 * and its own destruction in a Journal shared by all fakes of one test, so one ordered list shows
 * the sequence across libraries. Each fake keeps its last logger, so a test can read or change one
 * library's level behind the composite's back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Qor/Logging/Loader/CompositeEventHandlerSetter.h"
#include "Qor/Logging/Loader/CompositeLogger.h"
#include "Qor/Logging/Loader/CompositeLoggerFactory.h"
#include "Support/RecordingLogger.h"

using namespace Qor::Logging::Loader;
using qor::logging::ILogger;
using qor::logging::ILoggerFactory;

namespace
{

// Records every call into a journal shared by all fakes of one test.
struct Journal
{
    std::vector<std::string> entries;
};

using QorTest::RecordingLogger;

class RecordingFactory : public ILoggerFactory
{
public:
    RecordingFactory(std::string tag, Journal& journal, bool throws = false)
        : m_tag(std::move(tag)),
          m_journal(journal),
          m_throws(throws)
    {
    }
    // The destructor writes to the journal, so the journal must outlive the factory, which is why
    // each test declares it first.
    ~RecordingFactory() override { m_journal.entries.push_back("destroyed " + m_tag); }
    std::shared_ptr<ILogger> Create(std::string const& name) override
    {
        // A throwing factory writes nothing to the journal, so the entries show whether later
        // factories were reached.
        if (m_throws)
            throw std::runtime_error("no logger");
        m_journal.entries.push_back("create " + m_tag + " " + name);
        // Each line goes to the journal as "tag:level:message:file:line".
        last = std::make_shared<RecordingLogger>(
            ILogger::Info,
            [tag = m_tag, &journal = m_journal](ILogger::Level level, std::string const& message, char const* file,
                                                std::uint64_t line)
            {
                journal.entries.push_back(tag + ":" + std::to_string(level) + ":" + message + ":" + file + ":" +
                                          std::to_string(line));
            });
        return last;
    }
    // The composite answers CreateNDC itself. If it forwarded the call, this would throw.
    qor::logging::INestedDiagnosticContext& CreateNDC() override { throw std::logic_error("unused"); }

    std::shared_ptr<RecordingLogger> last;

private:
    std::string m_tag;
    Journal& m_journal;
    bool m_throws;
};

} // namespace

TEST(CompositeLoggerFactoryTest, WithoutLibraryFactoriesGivesSilentLoggerAtNoLog)
{
    CompositeLoggerFactory factory({});
    auto const logger = factory.Create("Any");
    ASSERT_NE(logger, nullptr);
    // With no libraries the logger stays at NoLog, so SetLevel does not move it and Log has no
    // visible effect.
    EXPECT_EQ(logger->GetLevel(), ILogger::NoLog);
    logger->SetLevel(ILogger::Trace);
    logger->Log(ILogger::Fatal, "nothing", "f", 1);
    EXPECT_EQ(logger->GetLevel(), ILogger::NoLog);
}

TEST(CompositeLoggerFactoryTest, OneCallReachesEveryLibraryInOrderAndFirstGivesTheLevel)
{
    Journal journal;
    std::vector<std::unique_ptr<ILoggerFactory>> factories;
    auto* first = new RecordingFactory("A", journal);
    auto* second = new RecordingFactory("B", journal);
    // The vector takes ownership, so first and second remain only as raw pointers for reaching
    // last and are valid until the composite is destroyed.
    factories.emplace_back(first);
    factories.emplace_back(second);
    {
        CompositeLoggerFactory factory(std::move(factories));
        auto const logger = factory.Create("Command");
        // Warning appears as level 40 in the journal, and A's line comes before B's, matching the
        // creation order.
        logger->Log(ILogger::Warning, "text", "Main.cpp", 42);
        logger->SetLevel(ILogger::Debug);
        EXPECT_EQ(first->last->GetLevel(), ILogger::Debug);
        EXPECT_EQ(second->last->GetLevel(), ILogger::Debug);
        // After the second library is changed directly, the composite still reads Debug, which
        // fits its level coming from the first library.
        second->last->SetLevel(ILogger::Error);
        EXPECT_EQ(logger->GetLevel(), ILogger::Debug);
        // CreateNDC hands out the same object on every call.
        EXPECT_EQ(&factory.CreateNDC(), &factory.CreateNDC());
    }
    // Leaving the scope destroys the factories, A before B.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"create A Command", "create B Command", "A:40:text:Main.cpp:42",
                                        "B:40:text:Main.cpp:42", "destroyed A", "destroyed B"}));
}

TEST(CompositeLoggerFactoryTest, ThrowingFactoryIsReportedAndEndsTheCollection)
{
    Journal journal;
    std::vector<std::unique_ptr<ILoggerFactory>> factories;
    factories.emplace_back(new RecordingFactory("A", journal, true));
    factories.emplace_back(new RecordingFactory("B", journal));
    CompositeLoggerFactory factory(std::move(factories));
    testing::internal::CaptureStdout();
    auto const logger = factory.Create("NetworkManagement");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Createion Error On Logger: NetworkManagement\n");
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->GetLevel(), ILogger::NoLog);
    // B records no creation, so the first throw ends the whole collection. The result is still a
    // logger at NoLog, as with no libraries.
    EXPECT_TRUE(journal.entries.empty());
}

TEST(CompositeLoggerFactoryTest, NestedDiagnosticContextKeepsNothing)
{
    CompositeLoggerFactory factory({});
    // Push is accepted but nothing is kept, so Peek and Print give empty strings and the cloned
    // stack is empty.
    auto& context = factory.CreateNDC();
    context.Push("request 7");
    EXPECT_EQ(context.Peek(), "");
    EXPECT_EQ(context.Print(), "");
    EXPECT_TRUE(context.CloneStack().empty());
}

TEST(CompositeEventHandlerSetterTest, PassesTheHandlerToEverySetterAndLeavesThemAlive)
{
    struct CountingSetter : ILoggingEventHandlerSetter
    {
        void SetEventHandler(std::shared_ptr<ILoggingEventHandler> handler) override { received.push_back(handler); }
        std::vector<std::shared_ptr<ILoggingEventHandler>> received;
    };
    CountingSetter first;
    CountingSetter second;
    auto const handler = std::make_shared<ILoggingEventHandler>();
    {
        // The composite holds pointers to setters it does not own, so the setters must outlive it
        // and stay usable after it is gone.
        CompositeEventHandlerSetter composite({&first, &second});
        composite.SetEventHandler(handler);
    }
    ASSERT_EQ(first.received.size(), 1u);
    ASSERT_EQ(second.received.size(), 1u);
    EXPECT_EQ(first.received[0], handler);
    // A use_count of 3 is the local handler plus one copy in each setter, so the composite kept no
    // copy of its own.
    EXPECT_EQ(handler.use_count(), 3);
}
