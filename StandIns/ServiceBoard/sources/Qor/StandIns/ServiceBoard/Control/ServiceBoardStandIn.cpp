#include "Qor/StandIns/ServiceBoard/Control/ServiceBoardStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <stdexcept>

#include "ChildCommand.h"

namespace Qor::StandIns::ServiceBoard
{
namespace
{
unsigned fieldOf(const std::string& line, const std::string& name)
{
    const std::regex pattern(name + "=(\\d+)");
    std::smatch found;
    if (!std::regex_search(line, found, pattern))
        throw std::runtime_error("stand-in board did not report " + name + ": " + line);
    return static_cast<unsigned>(std::stoul(found[1]));
}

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
    int output[2];
    if (::pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> arguments = {QOR_SERVICE_BOARD_STANDIN_PROGRAM, "--address", address, "--port",
                                          std::to_string(port)};
    if (!updateFile.empty())
    {
        arguments.push_back("--update-file");
        arguments.push_back(updateFile);
    }
    arguments = QorTest::ChildCommand(std::move(arguments));
    process = ::fork();
    if (process == 0)
    {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    std::string line;
    char byte = 0;
    while (::read(output[0], &byte, 1) == 1 && byte != '\n')
        line += byte;
    ::close(output[0]);
    if (line.rfind("ready", 0) != 0)
    {
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
        process = -1;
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
}

ServiceBoardStandIn::~ServiceBoardStandIn()
{
    if (controlFd >= 0)
        ::close(controlFd);
    if (process > 0)
    {
        ::kill(process, SIGTERM);
        ::waitpid(process, nullptr, 0);
    }
}

std::string ServiceBoardStandIn::readLine()
{
    for (;;)
    {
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
    const unsigned count = static_cast<unsigned>(std::stoul(head.substr(3)));
    std::vector<Request> requests;
    for (unsigned i = 0; i < count; ++i)
    {
        const std::string line = readLine();
        const std::string::size_type blank = line.find(' ');
        requests.push_back({line.substr(0, blank), blank == std::string::npos ? "" : unhex(line.substr(blank + 1))});
    }
    return requests;
}
} // namespace Qor::StandIns::ServiceBoard
