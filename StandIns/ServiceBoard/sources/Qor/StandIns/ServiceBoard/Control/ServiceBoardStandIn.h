#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QorTest
{
class ChildProcess;
}

namespace Qor::StandIns::ServiceBoard
{
// For tests: runs the stand-in board as a process on its own address and
// drives its control channel.
class ServiceBoardStandIn
{
public:
    struct Request
    {
        std::string source; // "address:port"
        std::string bytes;
    };

    // Starts the board on address (UDP port 1979 unless given) and waits until it listens.
    explicit ServiceBoardStandIn(const std::string& address, uint16_t port = 1979, const std::string& updateFile = "");
    ~ServiceBoardStandIn();
    ServiceBoardStandIn(const ServiceBoardStandIn&) = delete;
    ServiceBoardStandIn& operator=(const ServiceBoardStandIn&) = delete;

    // Sends one control line; throws std::runtime_error unless the answer starts with "ok".
    std::string control(const std::string& line);
    std::vector<Request> journal();

    const std::string& address() const { return boardAddress; }
    uint16_t port() const { return udpPort; }
    uint16_t tcpPort() const { return archivePort; }

private:
    std::string readLine();

    std::string boardAddress;
    uint16_t udpPort = 0;
    uint16_t archivePort = 0;
    std::unique_ptr<QorTest::ChildProcess> process;
    int controlFd = -1;
    std::string pendingInput;
};
} // namespace Qor::StandIns::ServiceBoard
