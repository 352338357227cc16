#pragma once

#include "Qor/ThriftSupport/ThriftFactory.h"

#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/transport/TServerSocket.h>

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// The pieces that every server factory assembles the same way.

// A handler over its facade, wrapped in its generated processor, under the service's name.
template <typename Handler, typename Processor, typename Facade>
void RegisterService(apache::thrift::TMultiplexedProcessor& services, const std::string& name,
                     const std::shared_ptr<Facade>& facade)
{
    services.registerProcessor(name, std::make_shared<Processor>(std::make_shared<Handler>(facade)));
}

// The listening socket of a server. A connection that stays silent for idleTimeoutMs
// while the server waits for its next call (or for the rest of one), or that takes
// that long to accept a reply, is dropped, so that idle or stalled clients cannot hold
// the workers, or the single connection of the monitoring server, for ever.
// 0 waits for ever.
std::shared_ptr<apache::thrift::transport::TServerSocket> MakeListeningSocket(int port, int idleTimeoutMs);

// Writes one diagnostic message of the Thrift library as one line on standard output.
void WriteThriftMessage(const char* message);

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
