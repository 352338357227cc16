/*
 * A loopback Thrift peer: the constructor binds a listener on a kernel-chosen port and starts one
 * thread running Serve, which accepts connections one at a time and passes each to
 * ServeConnection. That loop reads each whole request from the client while recording its bytes,
 * forwards those bytes upstream and records the reply, then sends whatever the script returns.
 * m_stopping and m_open are shared with the destructor, which shuts down the open sockets so
 * blocked reads fail and the thread can be joined. Message and Reply build binary-protocol bytes
 * for scripts to answer with.
 */
#include "Support/TamperingPeer.h"
#include "Support/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>
#include <thrift/transport/TVirtualTransport.h>

namespace QorTest
{

using namespace apache::thrift;

namespace
{

// Reads straight from a descriptor and keeps every byte it has read.
class RecordingTransport : public transport::TVirtualTransport<RecordingTransport>
{
public:
    explicit RecordingTransport(int fd)
        : m_fd(fd)
    {
    }
    // A zero return (peer closed) or an error throws END_OF_FILE, which ServeConnection's catch
    // takes as the end of the connection.
    uint32_t read(uint8_t* buf, uint32_t len)
    {
        ssize_t const n = ::recv(m_fd, buf, len, 0);
        if (n <= 0)
        {
            throw transport::TTransportException(transport::TTransportException::END_OF_FILE, "peer gone");
        }
        record.append(reinterpret_cast<char const*>(buf), static_cast<std::size_t>(n));
        return static_cast<uint32_t>(n);
    }
    std::string record;

private:
    int m_fd;
};

// The name of the message read from fd, and its bytes in `bytes`.
std::string ReadMessage(int fd, std::string& bytes)
{
    auto recording = std::make_shared<RecordingTransport>(fd);
    protocol::TBinaryProtocol in(recording);
    std::string name;
    protocol::TMessageType type;
    int32_t seqid = 0;
    in.readMessageBegin(name, type, seqid);
    // Skipping the arguments as a struct reads them without knowing their fields, so every byte of
    // the message passes through recv and lands in record.
    in.skip(protocol::T_STRUCT);
    in.readMessageEnd();
    bytes = std::move(recording->record);
    return name;
}

bool SendAll(int fd, char const* data, std::size_t size)
{
    while (size > 0)
    {
        // send may write fewer bytes than asked, hence the loop; MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of SIGPIPE.
        ssize_t const n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
        {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TamperingPeer::TamperingPeer(Script script, int upstreamPort)
    : m_script(std::move(script)),
      m_upstreamPort(upstreamPort)
{
    // The zeroed address has port 0, so the kernel picks a free port, which getsockname then reads
    // back into m_port.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(m_listener);
        throw std::runtime_error("tampering peer cannot listen");
    }
    m_port = ntohs(address.sin_port);
    // Started last, once m_port and m_listener are set, since Serve uses them at once.
    m_thread = std::thread([this] { Serve(); });
}

TamperingPeer::~TamperingPeer()
{
    // Shutting down the open sockets makes a blocked recv return, and shutting down the listener
    // makes accept fail, so Serve returns and join can finish.
    m_stopping = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int fd : m_open)
        {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

void TamperingPeer::Serve()
{
    for (int connection = 0; !m_stopping; ++connection)
    {
        pollfd ready{m_listener, POLLIN, 0};
        // The 100 ms timeout lets the loop see m_stopping; the decrement undoes the ++ so
        // connection counts accepted connections only.
        if (::poll(&ready, 1, 100) <= 0)
        {
            --connection;
            continue;
        }
        int const client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
        {
            return;
        }
        ServeConnection(client, connection);
    }
}

void TamperingPeer::ServeConnection(int client, int connection)
{
    int const upstream = m_upstreamPort > 0 ? ConnectLoopback(m_upstreamPort) : -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = {client, upstream};
        // The destructor may have set m_stopping and swept m_open before this assignment, so the
        // new client is shut down here instead.
        if (m_stopping)
        {
            ::shutdown(client, SHUT_RDWR);
        }
    }
    try
    {
        while (!m_stopping)
        {
            PeerCall call;
            std::string request;
            call.name = ReadMessage(client, request);
            call.connection = connection;
            call.index = m_calls++;
            // When forwarding fails, call.reply stays empty and the script still answers; a failed
            // upstream read throws and ends the connection.
            if (upstream >= 0 && SendAll(upstream, request.data(), request.size()))
            {
                ReadMessage(upstream, call.reply);
            }
            PeerAnswer const answer = m_script(call);
            if (answer.pause.count() > 0)
            {
                for (char byte : answer.bytes)
                {
                    if (m_stopping || !SendAll(client, &byte, 1))
                    {
                        break;
                    }
                    std::this_thread::sleep_for(answer.pause);
                }
            }
            else
            {
                SendAll(client, answer.bytes.data(), answer.bytes.size());
            }
            if (answer.close)
            {
                break;
            }
        }
    }
    catch (TException const&)
    {
        // the client (or the upstream) has gone
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before the close calls below, so the destructor never shuts down a descriptor
        // number that has been closed and reused.
        m_open.clear();
    }
    ::close(client);
    if (upstream >= 0)
    {
        ::close(upstream);
    }
}

std::string TamperingPeer::Message(std::function<void(protocol::TBinaryProtocol&)> const& write)
{
    auto buffer = std::make_shared<transport::TMemoryBuffer>();
    protocol::TBinaryProtocol out(buffer);
    write(out);
    return buffer->getBufferAsString();
}

std::string TamperingPeer::Reply(std::string const& name, std::function<void(protocol::TBinaryProtocol&)> const& result)
{
    return Message(
        [&](protocol::TBinaryProtocol& out)
        {
            // The sequence id is always 0, and the result struct is written with an empty name.
            out.writeMessageBegin(name, protocol::T_REPLY, 0);
            out.writeStructBegin("");
            result(out);
            out.writeFieldStop();
            out.writeStructEnd();
            out.writeMessageEnd();
        });
}

} // namespace QorTest
