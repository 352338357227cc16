#include "Qor/StandIns/ServiceBoard/Control/ServiceBoardStandIn.h"

#include "Support/ChildProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <regex>
#include <stdexcept>

namespace Qor::StandIns::ServiceBoard
{
namespace
{
// Throws std::runtime_error naming the field when the line holds no name= number.
unsigned fieldOf(const std::string& line, const std::string& name)
{
    const std::regex pattern(name + "=(\\d+)");
    std::smatch found;
    if (!std::regex_search(line, found, pattern))
        throw std::runtime_error("stand-in board did not report " + name + ": " + line);
    return static_cast<unsigned>(std::stoul(found[1]));
}

// Two hex digits make each byte; an odd last digit is ignored.
std::string unhex(const std::string& text)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}
} // namespace

ServiceBoardStandIn::ServiceBoardStandIn(const std::string& address, uint16_t port, const std::string& updateFile)
    : boardAddress(address)
{
    std::vector<std::string> arguments = {QOR_SERVICE_BOARD_STANDIN_PROGRAM, "--address", address, "--port",
                                          std::to_string(port)};
    if (!updateFile.empty())
    {
        arguments.push_back("--update-file");
        arguments.push_back(updateFile);
    }
    outputPipe = std::make_unique<QorTest::Pipe>();
    QorTest::ChildLaunch launch;
    launch.arguments = std::move(arguments);
    launch.outputDescriptor = outputPipe->WriteEnd();
    process = std::make_unique<QorTest::ChildProcess>(std::move(launch));
    // The parent's copy of the write end is closed so the pipe reports end of file once the board
    // exits, which ends both the ready loop and readOutput.
    outputPipe->CloseWriteEnd();
    std::string line;
    char byte = 0;
    // Reads one byte at a time so nothing past the ready line is taken from the pipe; the rest is
    // left for readOutput.
    while (::read(outputPipe->ReadEnd(), &byte, 1) == 1 && byte != '\n')
        line += byte;
    if (line.rfind("ready", 0) != 0)
    {
        // A board that did not report ready is killed before the error is thrown.
        process->Stop(SIGKILL, std::chrono::hours(1));
        throw std::runtime_error("stand-in board did not start on " + address);
    }
    udpPort = static_cast<uint16_t>(fieldOf(line, "port"));
    archivePort = static_cast<uint16_t>(fieldOf(line, "tcp-port"));
    const uint16_t controlPort = static_cast<uint16_t>(fieldOf(line, "control-port"));

    controlFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(controlPort);
    ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
    if (::connect(controlFd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0)
        throw std::runtime_error("cannot reach the stand-in board's control channel");
    outputReader = std::thread(&ServiceBoardStandIn::readOutput, this);
}

ServiceBoardStandIn::~ServiceBoardStandIn()
{
    if (controlFd >= 0)
        ::close(controlFd);
    // The board's end closes its output, which ends the reader.
    process.reset();
    if (outputReader.joinable())
        outputReader.join();
}

pid_t ServiceBoardStandIn::pid() const
{
    return process->Pid();
}

void ServiceBoardStandIn::readOutput()
{
    char chunk[4096];
    for (;;)
    {
        const ssize_t got = ::read(outputPipe->ReadEnd(), chunk, sizeof chunk);
        // An interrupted read is retried; end of file or any other error ends the loop.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        std::lock_guard<std::mutex> lock(outputMutex);
        printed.append(chunk, static_cast<size_t>(got));
        outputGrown.notify_all();
    }
    std::lock_guard<std::mutex> lock(outputMutex);
    // outputEnded lets waitForOutput stop waiting once no more output can come.
    outputEnded = true;
    outputGrown.notify_all();
}

std::string ServiceBoardStandIn::output()
{
    std::lock_guard<std::mutex> lock(outputMutex);
    return printed;
}

bool ServiceBoardStandIn::waitForOutput(const std::string& text, size_t count, std::chrono::milliseconds bound)
{
    // Counts non-overlapping occurrences, stopping at count, so "aa" is found once in "aaa".
    const auto found = [&]
    {
        size_t seen = 0;
        for (size_t at = printed.find(text); at != std::string::npos && seen < count;
             at = printed.find(text, at + text.size()))
            ++seen;
        return seen >= count;
    };
    std::unique_lock<std::mutex> lock(outputMutex);
    // The wait also ends when the output ends, so found is checked again to tell that case from a
    // match.
    return outputGrown.wait_for(lock, bound, [&] { return outputEnded || found(); }) && found();
}

std::string ServiceBoardStandIn::readLine()
{
    for (;;)
    {
        // Bytes past a newline stay in pendingInput, so the lines of a multi-line answer that
        // arrive in one recv are returned by later calls.
        const std::string::size_type end = pendingInput.find('\n');
        if (end != std::string::npos)
        {
            std::string line = pendingInput.substr(0, end);
            pendingInput.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = ::recv(controlFd, chunk, sizeof chunk, 0);
        if (got <= 0)
            throw std::runtime_error("control channel closed");
        pendingInput.append(chunk, static_cast<size_t>(got));
    }
}

std::string ServiceBoardStandIn::control(const std::string& line)
{
    const std::string sent = line + "\n";
    // MSG_NOSIGNAL makes a closed channel fail the send instead of raising SIGPIPE.
    if (::send(controlFd, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size()))
        throw std::runtime_error("control channel send failed");
    const std::string answer = readLine();
    if (answer.rfind("ok", 0) != 0)
        throw std::runtime_error("control line [" + line + "] refused: " + answer);
    return answer;
}

std::vector<ServiceBoardStandIn::Request> ServiceBoardStandIn::journal()
{
    const std::string head = control("journal");
    // The answer's head is "ok N", where N is the number of lines that follow.
    const unsigned count = static_cast<unsigned>(std::stoul(head.substr(3)));
    std::vector<Request> requests;
    for (unsigned i = 0; i < count; ++i)
    {
        const std::string line = readLine();
        const std::string::size_type blank = line.find(' ');
        // Each line is "source hexbytes"; a line without a space gives empty bytes.
        requests.push_back({line.substr(0, blank), blank == std::string::npos ? "" : unhex(line.substr(blank + 1))});
    }
    return requests;
}
} // namespace Qor::StandIns::ServiceBoard
