#pragma once

#include <memory>

#include <thrift/protocol/TProtocol.h>

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// One client connection stack towards the backend: socket, transport, protocol.
class IThriftTransportProtocolLayer
{
public:
    virtual ~IThriftTransportProtocolLayer() = default;

    // Builds the stack; the socket is not connected yet.
    virtual void Create() = 0;
    virtual void Open() = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    // Empty until Create().
    virtual std::shared_ptr<apache::thrift::protocol::TProtocol> GetProtocol() = 0;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
