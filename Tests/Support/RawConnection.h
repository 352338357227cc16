#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

namespace QorTest
{

// A TCP connection to the loopback port: its descriptor, or -1.
int ConnectLoopback(int port);

// A Thrift message as it came back, uninterpreted.
struct RawReply
{
    std::string name;
    apache::thrift::protocol::TMessageType type = apache::thrift::protocol::T_CALL;
    int32_t seqid = 0;
    // Set for an exception message.
    int exceptionType = -1;
    std::string exceptionText;
};

// A plain TCP connection to a loopback server, for bytes and messages no
// client would send.
class RawConnection
{
public:
    // What the constructor does when nobody accepts the connection.
    enum class OnRefusal
    {
        Throw, // std::runtime_error
        Report // Connected() is false
    };

    explicit RawConnection(int port, OnRefusal onRefusal = OnRefusal::Throw);
    ~RawConnection();
    RawConnection(RawConnection&&) noexcept = default;
    RawConnection(RawConnection const&) = delete;
    RawConnection& operator=(RawConnection const&) = delete;

    bool Connected() const { return m_socket != nullptr && m_socket->isOpen(); }

    // Sends everything written to Protocol() so far, then `bytes`; a peer
    // that has gone is not an error here.
    void Send(std::string const& bytes);
    // As Send, but a failure throws TTransportException.
    void SendBytes(std::string const& bytes);
    // A message whose body is an empty struct.
    void SendEmptyCall(std::string const& name, int32_t seqid,
                       apache::thrift::protocol::TMessageType type = apache::thrift::protocol::T_CALL);
    RawReply ReadReply();
    apache::thrift::protocol::TBinaryProtocol& Protocol() { return *m_protocol; }

    // Reads until `text` has come, the peer closes, or 10 s pass.
    std::string ReadUntil(std::string const& text) const;
    // True when the server has closed the connection (read returns end of
    // file or the connection was reset).
    bool ClosedByServer() const;
    void Close();

private:
    int Descriptor() const;

    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    std::shared_ptr<apache::thrift::transport::TTransport> m_transport;
    std::shared_ptr<apache::thrift::protocol::TBinaryProtocol> m_protocol;
};

} // namespace QorTest
