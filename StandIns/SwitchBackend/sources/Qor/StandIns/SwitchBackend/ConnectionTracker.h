#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include <thrift/server/TServer.h>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// Server event handler: numbers the accepted connections, remembers their
// sockets for the processor, and tells when the server listens.
class ConnectionTracker : public apache::thrift::server::TServerEventHandler
{
public:
    void preServe() override;
    void* createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void* serverContext, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;

    // Waits until the server listens; false when it did not within the time.
    bool WaitUntilServing(std::chrono::milliseconds timeout);

private:
    std::atomic<std::int64_t> m_nextConnectionId{1};
    std::mutex m_mutex;
    std::condition_variable m_serving;
    bool m_isServing = false;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
