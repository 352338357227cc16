#include "Qor/ZarnUboSwitchService/Thrift/ServerParts.h"

#include <iostream>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

std::shared_ptr<apache::thrift::transport::TServerSocket> MakeListeningSocket(int port, int idleTimeoutMs)
{
    auto socket = ThriftSupport::ThriftFactory::MakeServerSocket(port);
    if (idleTimeoutMs > 0)
    {
        socket->setRecvTimeout(idleTimeoutMs);
        socket->setSendTimeout(idleTimeoutMs);
    }
    return socket;
}

void WriteThriftMessage(const char* message)
{
    // One write per line, so that messages of several threads do not interleave.
    std::cout << (std::string(message ? message : "") + '\n') << std::flush;
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
