#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

namespace QorTest {

struct RawReply {
    std::string name;
    apache::thrift::protocol::TMessageType type = apache::thrift::protocol::T_CALL;
    int32_t seqid = 0;
    // Set for an exception message.
    int exceptionType = -1;
    std::string exceptionText;
};

// A plain connection to a loopback server that writes messages as given and
// reads replies without interpreting them.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();

    // A message whose body is an empty struct.
    void SendEmptyCall(std::string const& name, int32_t seqid,
                       apache::thrift::protocol::TMessageType type = apache::thrift::protocol::T_CALL);
    void SendBytes(std::string const& bytes);
    RawReply ReadReply();

    apache::thrift::protocol::TBinaryProtocol& Protocol() { return *m_protocol; }

private:
    std::shared_ptr<apache::thrift::transport::TTransport> m_transport;
    std::shared_ptr<apache::thrift::protocol::TBinaryProtocol> m_protocol;
};

} // namespace QorTest
