/*
 * Tests how the server wrappers run, restart and stop their servers. ZarnUboSwitchServer and
 * ZarnUboSwitchMonitoringServer are driven with FakeServer, whose Open() returns, throws or
 * blocks. The tests show that Open() runs again after it returns and that destruction ends the
 * thread within a bound. ZarnUboSwitchThriftServer is driven with real Thrift simple and
 * thread-pool servers over sockets that pause inside listen() or fail in accept(). These tests
 * show that a Close() made before listening still stops the server, and that a serve() which
 * returns leads to a newly built server.
 */
#include "TestSupport.h"

#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchServerEventHandler.h"
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThreadPoolServer.h"
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThriftServer.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchMonitoringServer.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchServer.h"

#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/server/TSimpleServer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>

namespace Qor::ZarnUboSwitchService::Server::Testing
{
namespace
{

using apache::thrift::server::TServerFramework;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportException;
using Thrift::ZarnUboSwitchThriftServer;

// A server whose Open() returns at once, fails, or blocks until Close().
class FakeServer : public Service::IZarnUboSwitchServer
{
public:
    enum class Mode
    {
        Return,
        Throw,
        Block
    };
    explicit FakeServer(Mode mode)
        : m_mode(mode)
    {
    }

    // The call is counted before anything else, so in Throw mode the tests still see each attempt
    // even though the throw follows at once.
    void Open() override
    {
        ++opened;
        if (m_mode == Mode::Throw)
        {
            // The tests read only the counters; the message text is not checked.
            throw std::runtime_error("port taken");
        }
        if (m_mode == Mode::Block)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate form re-checks m_closed under the lock, so a Close() that ran before
            // this wait still releases it, and spurious wake-ups do not.
            m_wake.wait(lock, [this] { return m_closed; });
        }
    }
    void Close() override
    {
        {
            // m_closed is set under the same mutex the waiter holds while it checks, so the waiter
            // cannot test the flag and then miss the notify that follows.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closed = true;
        }
        ++closed;
        m_wake.notify_all();
    }

    // Atomic because Open() runs on the wrapper's thread while the test reads the counters from
    // its own.
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};

private:
    Mode m_mode;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closed = false;
};

// Runs the object's destructor on another thread; false when it does not end within the bound.
template <typename Object>
bool DestroyedWithin(std::unique_ptr<Object> object, std::chrono::seconds bound = std::chrono::seconds(20))
{
    // The unique_ptr is moved into the lambda, so the reset, and with it the destructor, runs on
    // the async thread and not on the test's.
    auto done = std::async(std::launch::async, [o = std::move(object)]() mutable { o.reset(); });
    // Ready within the bound means the destructor returned; a timeout gives false.
    return done.wait_for(bound) == std::future_status::ready;
}

TEST(ServerThreadTest, OpensAgainAfterEveryReturnUntilDestroyed)
{
    // A return and a throw from Open() must both lead to another Open().
    for (auto mode : {FakeServer::Mode::Return, FakeServer::Mode::Throw})
    {
        auto fake = std::make_unique<FakeServer>(mode);
        // The raw pointer is kept to read the counters after ownership moves into the wrapper; it
        // stays valid only until the wrapper is destroyed.
        auto* server = fake.get();
        auto thread = std::make_unique<ZarnUboSwitchServer>(std::move(fake));
        // Three opens mean Open() was called again at least twice after returning or throwing.
        EXPECT_TRUE(WaitUntil([&] { return server->opened >= 3; }));
        EXPECT_TRUE(DestroyedWithin(std::move(thread)));
    }
}

TEST(ServerThreadTest, DestructionClosesABlockedServerAndJoins)
{
    auto fake = std::make_unique<FakeServer>(FakeServer::Mode::Block);
    auto* server = fake.get();
    auto thread = std::make_unique<ZarnUboSwitchMonitoringServer>(std::move(fake));
    // Waiting for the first Open() means the fake is already inside its blocking wait when the
    // test stops and destroys the wrapper.
    ASSERT_TRUE(WaitUntil([&] { return server->opened == 1; }));
    thread->Stop(); // an earlier stop request does not make the destructor fail
    // Destruction must call Close() on the fake, which releases its wait, and then join the
    // thread. Otherwise the bound expires.
    EXPECT_TRUE(DestroyedWithin(std::move(thread)));
}

// Lets a test act between the moment the server starts listening and the listening itself.
class GatedSocket : public TServerSocket
{
public:
    explicit GatedSocket(int port)
        : TServerSocket(port)
    {
    }
    // entered tells the test that listen() was reached. The wait on gate then holds the real
    // listen until the test releases it, so the test's Close() falls before the socket listens.
    void listen() override
    {
        entered.set_value();
        gate.get_future().wait();
        TServerSocket::listen();
    }
    // A promise can be fulfilled only once, so one GatedSocket supports a single listen().
    std::promise<void> entered;
    std::promise<void> gate;
};

// Fails its first accept as an exhausted process does, so that serve() returns on its own.
class FailingSocket : public TServerSocket
{
public:
    explicit FailingSocket(int port)
        : TServerSocket(port)
    {
    }

protected:
    // Throws on every call, with EMFILE as the system error, so serve() never gets a connection.
    // The test relies on serve() returning after this.
    std::shared_ptr<TTransport> acceptImpl() override
    {
        throw TTransportException(TTransportException::UNKNOWN, "accept()", EMFILE);
    }
};

std::unique_ptr<TServerFramework> SimpleServer(std::shared_ptr<apache::thrift::transport::TServerTransport> socket)
{
    // The multiplexed processor has no services registered; these tests only listen, accept and
    // stop, and never make a call.
    return std::make_unique<apache::thrift::server::TSimpleServer>(
        std::make_shared<apache::thrift::TMultiplexedProcessor>(), std::move(socket),
        ThriftSupport::ThriftFactory::MakeServerTransportFactory(),
        ThriftSupport::ThriftFactory::MakeProtocolFactory());
}

std::unique_ptr<TServerFramework> ThreadPoolServer(std::shared_ptr<apache::thrift::transport::TServerTransport> socket)
{
    // Two worker threads; the second argument, zero, leaves the count of pending tasks unbounded.
    auto pool = apache::thrift::concurrency::ThreadManager::newSimpleThreadManager(2, 0);
    // The factory's false argument makes the threads joinable rather than detached.
    pool->threadFactory(std::make_shared<apache::thrift::concurrency::ThreadFactory>(false));
    // The pool is started here, before the server is built with it.
    pool->start();
    // The event handler is given the same pool that the server below receives.
    auto handler = std::make_shared<Thrift::ZarnUboSwitchServerEventHandler>(pool, 0, 2, 3);
    return std::make_unique<Thrift::ZarnUboSwitchThreadPoolServer>(
        std::make_shared<apache::thrift::TMultiplexedProcessor>(), std::move(socket),
        ThriftSupport::ThriftFactory::MakeServerTransportFactory(), ThriftSupport::ThriftFactory::MakeProtocolFactory(),
        pool, handler);
}

using ServerMaker = std::unique_ptr<TServerFramework> (*)(std::shared_ptr<apache::thrift::transport::TServerTransport>);

// Each test runs once for each maker, so both server kinds face the same socket behaviour.
class ThriftServerTest : public ::testing::TestWithParam<ServerMaker>
{
};

TEST_P(ThriftServerTest, AStopBeforeTheSocketListensIsNotLost)
{
    auto socket = std::make_shared<GatedSocket>(FreePort());
    // The second argument builds replacement servers; here it returns an empty pointer, so only
    // the first server is ever given.
    ZarnUboSwitchThriftServer server(GetParam()(socket), [] { return std::unique_ptr<TServerFramework>(); });
    // Open() runs on its own thread because it blocks inside listen() until the gate opens.
    auto serving = std::async(std::launch::async, [&] { server.Open(); });
    // After this wait the server has started serving but the socket is not yet listening, so the
    // Close() below lands exactly in that gap.
    socket->entered.get_future().wait();
    server.Close();
    // The socket may listen only now. If the earlier Close() were not kept, serve() would go on
    // accepting and the wait below would time out.
    socket->gate.set_value();
    ASSERT_EQ(std::future_status::ready, serving.wait_for(std::chrono::seconds(20)));
    // get() rethrows anything that Open() threw on the other thread.
    serving.get();
    // Runs on the test thread, so if it blocked the test would hang rather than fail.
    server.Open(); // closed for good: returns at once
}

TEST_P(ThriftServerTest, ServesAFreshServerAfterServeReturns)
{
    // The first socket and every rebuilt one share this port.
    int const port = FreePort();
    // Counts the calls to the rebuild callback.
    std::atomic<int> built{0};
    ZarnUboSwitchThriftServer server(GetParam()(std::make_shared<FailingSocket>(port)),
                                     [&]
                                     {
                                         ++built;
                                         // Each rebuilt server again gets a FailingSocket, so
                                         // every later Open() also returns after its failed
                                         // accept.
                                         return GetParam()(std::make_shared<FailingSocket>(port));
                                     });
    server.Open();
    server.Open();
    server.Open();
    // The first Open() uses the server passed to the constructor, and the second and third each
    // build a new one: 3 opens, 2 builds.
    EXPECT_EQ(2, built);

    // And a server that serves is stopped by Close().
    ZarnUboSwitchThriftServer serving(GetParam()(ThriftSupport::ThriftFactory::MakeServerSocket(port)),
                                      [] { return std::unique_ptr<TServerFramework>(); });
    auto done = std::async(std::launch::async, [&] { serving.Open(); });
    // Close() is called only after a client has connected, so it stops a server that is already
    // accepting.
    Connection connection(port); // it listens
    serving.Close();
    EXPECT_EQ(std::future_status::ready, done.wait_for(std::chrono::seconds(20)));
}

// Test names end in Simple or ThreadPool, picked by comparing the function pointer.
INSTANTIATE_TEST_SUITE_P(Servers, ThriftServerTest, ::testing::Values(&SimpleServer, &ThreadPoolServer),
                         [](const ::testing::TestParamInfo<ServerMaker>& info)
                         { return info.param == &SimpleServer ? "Simple" : "ThreadPool"; });

} // namespace
} // namespace Qor::ZarnUboSwitchService::Server::Testing
