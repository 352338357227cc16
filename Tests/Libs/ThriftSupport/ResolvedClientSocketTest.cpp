// The kept address look-up and the client socket that connects with it,
// against a real loopback listener.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include <thrift/transport/TTransportException.h>

#include "Qor/ThriftSupport/ResolvedAddress.h"
#include "Qor/ThriftSupport/ResolvedClientSocket.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

using apache::thrift::transport::TTransportException;
using Qor::ThriftSupport::ResolvedAddress;
using Qor::ThriftSupport::ThriftFactory;

namespace
{

constexpr const char* kHost = "127.0.8.11";

// A listening socket on kHost; port 0 picks a free one.
class Listener
{
public:
    explicit Listener(int port = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int const on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, kHost, &address.sin_addr);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_fd, 8), 0);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (m_accepted >= 0)
            ::close(m_accepted);
        ::close(m_fd);
    }
    int Port() const { return m_port; }
    void Accept()
    {
        if (m_accepted >= 0)
            ::close(m_accepted);
        m_accepted = ::accept(m_fd, nullptr, nullptr);
    }
    // One byte from the accepted connection; 0 at its end (end of stream, or
    // the reset of a socket that lingers for no time), -1 on another failure.
    int ReadByte()
    {
        char byte = 0;
        ssize_t const got = ::recv(m_accepted, &byte, 1, 0);
        if (got == 1)
            return static_cast<unsigned char>(byte);
        return got == 0 || errno == ECONNRESET ? 0 : -1;
    }

private:
    int m_fd = -1;
    int m_accepted = -1;
    int m_port = 0;
};

} // namespace

TEST(ResolvedAddressTest, TheLookUpIsKeptUntilItsListIsForgotten)
{
    ResolvedAddress address(kHost, 4711);
    auto const first = address.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(address.Get(), first);
    // A list that is no longer the kept one changes nothing.
    address.Forget(nullptr);
    EXPECT_EQ(address.Get(), first);
    address.Forget(first);
    auto const again = address.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
}

TEST(ResolvedAddressTest, APortOutsideTheRangeIsRefusedAsTheLibrarySocketDoes)
{
    for (int const port : {-1, 65536})
    {
        ResolvedAddress address(kHost, port);
        try
        {
            address.Get();
            ADD_FAILURE() << port;
        }
        catch (TTransportException const& failure)
        {
            EXPECT_EQ(failure.getType(), TTransportException::BAD_ARGS);
            EXPECT_STREQ(failure.what(), "Specified port is invalid");
        }
    }
}

TEST(ResolvedClientSocketTest, ConnectionsShareOneLookUpAndItIsMadeAgainAfterAFailedConnect)
{
    auto listener = std::make_unique<Listener>();
    int const port = listener->Port();
    auto address = std::make_shared<ResolvedAddress>(kHost, port);

    for (int round = 0; round < 2; ++round)
    {
        auto transport = ThriftFactory::MakeClientTransport(address, 1000, 1000);
        transport->open();
        listener->Accept();
        uint8_t const byte = 42;
        transport->write(&byte, 1);
        transport->flush();
        EXPECT_EQ(listener->ReadByte(), 42);
        transport->close();
        EXPECT_FALSE(transport->isOpen());
        // The peer sees the end of the connection.
        EXPECT_EQ(listener->ReadByte(), 0);
    }
    auto const kept = address->Get();

    listener.reset();
    auto refused = ThriftFactory::MakeClientTransport(address, 1000, 1000);
    try
    {
        refused->open();
        ADD_FAILURE() << "connected without a listener";
    }
    catch (TTransportException const& failure)
    {
        EXPECT_EQ(failure.getType(), TTransportException::NOT_OPEN);
    }
    EXPECT_FALSE(refused->isOpen());
    EXPECT_NE(address->Get(), kept);

    // The backend is back on its port: the next connection finds it.
    Listener back(port);
    auto transport = ThriftFactory::MakeClientTransport(address, 1000, 1000);
    EXPECT_NO_THROW(transport->open());
    back.Accept();
    EXPECT_TRUE(transport->isOpen());
}
