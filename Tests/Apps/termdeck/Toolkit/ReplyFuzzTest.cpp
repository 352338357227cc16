/*
 * Feeds the KtxCmd entry points that read board replies random UDP replies from a local fake
 * board, to check that they survive whatever comes back. RandomBoard binds a datagram socket on
 * the given address and answers each request on its own worker thread. The test points Param's ip
 * at that same address, swaps std::cin for an empty stream and std::cout for a string stream, and
 * calls each entry 150 times. It then restores both streams and checks that something was printed.
 */
#include "KtxCmd.h"
#include "Param.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace
{
// A board that answers every request with random bytes: random length (empty
// and over-long too), status 0 half of the time so that the payload is read.
class RandomBoard
{
public:
    explicit RandomBoard(const char* address)
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(1979);
        ::inet_pton(AF_INET, address, &where.sin_addr);
        // A failed bind throws, so the test ends before any reader runs against an address with no
        // board behind it.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
            throw std::runtime_error("bind failed");
        // The worker starts only after fd is bound; serve() shares fd and stop with this object.
        worker = std::thread([this] { serve(); });
    }
    ~RandomBoard()
    {
        // serve() checks stop between polls of 50 ms, so join() returns within about one poll.
        stop = true;
        worker.join();
        ::close(fd);
    }

private:
    void serve()
    {
        // A fixed seed makes the sequence of replies the same on every run.
        std::mt19937 random(21105);
        while (!stop)
        {
            pollfd readable{fd, POLLIN, 0};
            // Any poll result other than one ready descriptor, including the 50 ms timeout, just
            // goes round to check stop again.
            if (::poll(&readable, 1, 50) != 1)
                continue;
            char request[4096];
            sockaddr_in peer{};
            socklen_t length = sizeof peer;
            if (::recvfrom(fd, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&peer), &length) < 0)
                continue;
            const unsigned shape = random() % 10;
            // 1 in 10 replies is empty, 1 in 10 is 2100 bytes, and the rest take 0 to 399 bytes;
            // for example, shape 1 gives a 2100-byte reply.
            size_t size = shape == 0 ? 0 : (shape == 1 ? 2100 : random() % 400);
            std::string reply(size, '\0');
            for (char& byte : reply)
                byte = static_cast<char>(random() % 3 == 0 ? 0 : random());
            if (!reply.empty() && random() % 2 == 0)
                reply[0] = 0;
            ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
        }
    }

    int fd = -1;
    // Atomic because the destructor writes it on the test thread while serve() reads it on the
    // worker.
    std::atomic<bool> stop{false};
    std::thread worker;
};
} // namespace

// Run under the address and undefined-behaviour sanitizers: no reader may
// touch memory outside its buffers, whatever the board sends.
TEST(ReplyFuzzTest, ReadersSurviveRandomReplies)
{
    RandomBoard board("127.0.3.120");
    Param::Instance().ip = "127.0.3.120";
    // An empty std::cin makes any prompt inside an entry hit end of input instead of waiting for a
    // person.
    std::istringstream in("");
    std::ostringstream out;
    std::streambuf* const oldIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    const std::function<void()> entries[] = {
        [] { KtxCmd::CmdGetTemp(KtxCmd::aTemp); },
        [] { KtxCmd::CmdGetVoltages(KtxCmd::aVolts); },
        [] { KtxCmd::getCntCmd(3, 1); },
        [] { KtxCmd::CmdGetFans(KtxCmd::aFanGet[0], KtxCmd::aFanGet[1]); },
        [] { KtxCmd::getVersion(); },
        [] { KtxCmd::getModulesVersion(); },
        []
        {
            // Exceptions from the serial port calls are swallowed, so only a crash or a sanitizer
            // report fails this entry.
            try
            {
                KtxCmd::CServiceRS232 port;
                port.Open("ttyS0", 115200);
                unsigned char buffer[8] = {};
                port.WriteRead(buffer, 8, 8, 1, true);
                port.Read(buffer, 4, 1, false);
                port.GetRxQueueSize();
            }
            catch (const std::exception&)
            {
            }
        },
    };
    // 150 rounds of 7 entries give 1050 calls, each answered by a fresh random reply.
    for (int round = 0; round < 150; ++round)
        for (const auto& entry : entries)
            entry();
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    // The failed reads on the empty stream set the error flags on std::cin itself, so they are
    // cleared along with restoring its buffer.
    std::cin.clear();
    // Some output shows that the entries actually ran.
    EXPECT_FALSE(out.str().empty());
}
