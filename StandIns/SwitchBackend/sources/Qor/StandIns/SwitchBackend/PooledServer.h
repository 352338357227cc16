#pragma once

#include <memory>

#include <thrift/TProcessor.h>
#include <thrift/protocol/TProtocol.h>
#include <thrift/server/TThreadPoolServer.h>
#include <thrift/transport/TServerTransport.h>
#include <thrift/transport/TTransport.h>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// A thread-pool server whose connections are served by workers started
// beforehand, so that a connection does not pay for a thread start. The pool
// grows to one worker per open connection: a connection never waits for
// another one to end while fewer than the client limit are open. Workers stay
// until the server stops.
class PooledServer : public apache::thrift::server::TThreadPoolServer
{
public:
    static constexpr int InitialWorkers = 8;

    PooledServer(std::shared_ptr<apache::thrift::TProcessor> processor,
                 std::shared_ptr<apache::thrift::transport::TServerTransport> socket,
                 std::shared_ptr<apache::thrift::transport::TTransportFactory> transports,
                 std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocols);

protected:
    void onClientConnected(const std::shared_ptr<apache::thrift::server::TConnectedClient>& client) override;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
