#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QorTest
{
class ChildProcess;
class Pipe;
} // namespace QorTest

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
    // The board's process id, for /proc; never kill() it.
    pid_t pid() const;

    // What the board printed after its ready line, so far.
    std::string output();
    // Waits until that output holds text count times; the bound only keeps a
    // broken test from hanging. False when the board ended or the bound passed first.
    bool waitForOutput(const std::string& text, size_t count = 1,
                       std::chrono::milliseconds bound = std::chrono::seconds(60));

private:
    std::string readLine();
    void readOutput();

    std::string boardAddress;
    uint16_t udpPort = 0;
    uint16_t archivePort = 0;
    std::unique_ptr<QorTest::Pipe> outputPipe;
    std::unique_ptr<QorTest::ChildProcess> process;
    int controlFd = -1;
    std::string pendingInput;
    // Drained by outputReader until the board ends, so the board never blocks on it.
    std::thread outputReader;
    std::mutex outputMutex;
    std::condition_variable outputGrown;
    std::string printed;
    bool outputEnded = false;
};
} // namespace Qor::StandIns::ServiceBoard
