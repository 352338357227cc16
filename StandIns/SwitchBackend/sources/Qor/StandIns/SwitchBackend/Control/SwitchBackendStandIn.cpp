#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"

#include "Support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

namespace
{

constexpr auto ReadyTimeout = std::chrono::seconds(20);
constexpr auto StopTimeout = std::chrono::seconds(10);

// The value after "key=" in the ready line, or -1.
int ReadyValue(std::string const& line, std::string const& key)
{
    auto const at = line.find(" " + key + "=");
    if (at == std::string::npos)
    {
        return -1;
    }
    return std::atoi(line.c_str() + at + key.size() + 2);
}

// Reads the ready line; empty when the child closed its output or the
// time ran out first.
std::string ReadReadyLine(int fd)
{
    std::string line;
    auto const deadline = std::chrono::steady_clock::now() + ReadyTimeout;
    while (line.find('\n') == std::string::npos)
    {
        auto const left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            return {};
        }
        pollfd watched{fd, POLLIN, 0};
        int const ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
        {
            continue;
        }
        if (ready <= 0)
        {
            return {};
        }
        char buffer[256];
        ssize_t const got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got <= 0)
        {
            return {};
        }
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line.substr(0, line.find('\n'));
}

} // namespace

std::string SwitchBackendStandIn::DefaultProgram()
{
    if (char const* program = std::getenv("QOR_SWITCH_BACKEND_STANDIN"))
    {
        return program;
    }
    return QOR_SWITCH_BACKEND_STANDIN_PROGRAM;
}

SwitchBackendStandIn::SwitchBackendStandIn(StandInLaunch launch)
{
    std::vector<std::string> arguments = {launch.program.empty() ? DefaultProgram() : launch.program,
                                          "--address",
                                          m_address,
                                          "--port",
                                          "0",
                                          "--control-port",
                                          "0",
                                          "--exit-on-stdin-eof"};
    if (launch.framed)
    {
        arguments.insert(arguments.end(), {"--transport", "framed"});
    }
    if (launch.compact)
    {
        arguments.insert(arguments.end(), {"--protocol", "compact"});
    }
    if (launch.recovery)
    {
        arguments.push_back("--recovery");
    }
    arguments.insert(arguments.end(), launch.extraArguments.begin(), launch.extraArguments.end());
    QorTest::Pipe input;
    QorTest::Pipe output;
    QorTest::ChildLaunch child;
    child.arguments = arguments;
    child.inputDescriptor = input.ReadEnd();
    child.outputDescriptor = output.WriteEnd();
    m_process = std::make_unique<QorTest::ChildProcess>(std::move(child));
    input.CloseReadEnd();
    output.CloseWriteEnd();
    m_stdinWrite = input.ReleaseWriteEnd();
    std::string const ready = ReadReadyLine(output.ReadEnd());
    m_port = ReadyValue(ready, "port");
    m_controlPort = ReadyValue(ready, "control-port");
    if (ready.rfind("ready ", 0) != 0 || m_port <= 0 || m_controlPort <= 0)
    {
        Stop();
        throw std::runtime_error("stand-in " + arguments[0] + " did not become ready (said '" + ready + "')");
    }
    m_control = std::make_unique<SwitchBackendControl>(m_address, m_controlPort);
}

SwitchBackendStandIn::~SwitchBackendStandIn()
{
    Stop();
}

int SwitchBackendStandIn::Stop()
{
    if (m_process)
    {
        if (!m_process->Stop(SIGTERM, StopTimeout).ended)
        {
            m_process->Stop(SIGKILL, StopTimeout);
        }
        m_exitStatus = m_process->Ending().status;
        m_process.reset();
    }
    if (m_stdinWrite >= 0)
    {
        ::close(m_stdinWrite);
        m_stdinWrite = -1;
    }
    return m_exitStatus;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
