#pragma once

#include "qor/logging/ILogger.h"

#include <thrift/concurrency/ThreadManager.h>
#include <thrift/server/TServer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Watches the connections of one thread-pool server and keeps a worker free for the
// next one: a worker is added when a new connection finds none idle (up to the
// maximum), one is removed when a connection ends while at least half are idle (down
// to the minimum).
//
// The pool is resized on a thread of this handler, never on the worker that decided
// it: removing a worker waits until some worker has ended, which the deciding worker,
// still busy ending its connection, cannot be. The server calls StopResizing() before
// it stops the pool, so a change never runs into the pool's own shutdown.
class ZarnUboSwitchServerEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    ZarnUboSwitchServerEventHandler(std::shared_ptr<apache::thrift::concurrency::ThreadManager> pool, int port,
                                    std::uint32_t minimum, std::uint32_t maximum);
    ~ZarnUboSwitchServerEventHandler() override;

    void preServe() override;
    void* createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void* context, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void processContext(void* context, std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

    // n: busy workers to leave out of the in-use figure.
    std::string stats(int n) const;
    std::string fullStats() const;
    std::string StateToString() const;

    // Waits for a change in progress and makes every later request a no-op.
    void StopResizing();

private:
    enum class Change
    {
        AddWorker,
        RemoveWorker
    };

    void Request(Change change);
    void ResizeLoop();
    void Apply(Change change);
    bool PoolStarted() const;

    std::shared_ptr<apache::thrift::concurrency::ThreadManager> m_pool;
    int m_port;
    std::uint32_t m_minimum;
    std::uint32_t m_maximum;
    std::atomic<std::uint64_t> m_calls{0};
    std::shared_ptr<qor::logging::ILogger> m_logger;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Change> m_changes;
    bool m_stopping = false;
    std::thread m_resizer;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
