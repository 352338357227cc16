// The per-message deadline of the server's socket transport, over a socket pair.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include "Qor/ThriftSupport/MessageDeadlineTransport.h"

namespace
{

using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransportException;
using Qor::ThriftSupport::MessageDeadlineTransport;

// A message that stops arriving fails at its deadline with the deadline's own
// error, wherever within a millisecond the deadline falls. The socket waits
// the way the server's sockets do, polling beside an interrupt listener.
TEST(MessageDeadlineTransportTest, AStalledMessageFailsWithTheDeadlineError)
{
    int interruptPipe[2];
    ASSERT_EQ(::pipe(interruptPipe), 0);
    auto const interrupt = std::make_shared<THRIFT_SOCKET>(interruptPipe[0]);
    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int peers[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, peers), 0);
        auto const socket = std::make_shared<TSocket>(peers[0], interrupt);
        MessageDeadlineTransport transport(socket, 60000, 5 + round % 4);

        ASSERT_EQ(::write(peers[1], "m", 1), 1);
        uint8_t byte = 0;
        ASSERT_EQ(transport.read(&byte, 1), 1u);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 97 % 1000));
        try
        {
            transport.read(&byte, 1);
            ADD_FAILURE() << "the read went past the deadline";
        }
        catch (TTransportException const& error)
        {
            EXPECT_EQ(error.getType(), TTransportException::UNKNOWN) << error.what();
            EXPECT_NE(std::string(error.what()).find("not complete within"), std::string::npos) << error.what();
        }
        ::close(peers[1]);
    }
    ::close(interruptPipe[0]);
    ::close(interruptPipe[1]);
}

} // namespace
