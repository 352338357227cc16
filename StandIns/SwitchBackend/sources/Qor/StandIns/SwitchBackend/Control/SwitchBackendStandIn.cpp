#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "ChildCommand.h"

extern char** environ;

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
    // The key is matched only after a space, so "port" does not match inside " control-port=".
    // Example: in "ready port=40123 control-port=40124" the key "port" finds " port=", key.size()
    // + 2 skips the space and the '=', and atoi reads 40123.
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
    // Reads in chunks until a newline arrives; any bytes after the first newline are discarded.
    while (line.find('\n') == std::string::npos)
    {
        // The remaining time is recomputed every round, so interrupted or partial reads cannot
        // stretch the overall ReadyTimeout.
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
        // Zero means the time ran out and a negative value means any other poll error. Both give
        // the empty line, which the constructor treats as not ready.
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

bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout, int& status)
{
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        pid_t const done = ::waitpid(pid, &status, WNOHANG);
        // A waitpid error other than EINTR also ends the wait, and status is left as it was.
        if (done == pid || (done < 0 && errno != EINTR))
        {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

std::string SwitchBackendStandIn::DefaultProgram()
{
    // The environment variable takes precedence over the build-time default.
    if (char const* program = std::getenv("QOR_SWITCH_BACKEND_STANDIN"))
    {
        return program;
    }
    return QOR_SWITCH_BACKEND_STANDIN_PROGRAM;
}

SwitchBackendStandIn::SwitchBackendStandIn(StandInLaunch launch)
{
    // Port 0 for both listeners leaves the choice of free ports to the child, which reports them
    // in its ready line. --exit-on-stdin-eof ties the child's life to the pipe created below.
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
    std::vector<std::string> command = QorTest::ChildCommand(arguments);
    std::vector<char*> argv;
    for (auto& argument : command)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int input[2];
    int output[2];
    // O_CLOEXEC keeps the pipe ends out of any other process this one spawns. The dup2 actions
    // still give the child its own copies as standard input and output.
    if (::pipe2(input, O_CLOEXEC) != 0)
    {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    if (::pipe2(output, O_CLOEXEC) != 0)
    {
        ::close(input[0]);
        ::close(input[1]);
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Nothing of this process but the two pipes reaches the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    int const spawned = ::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // The parent has just closed the child's ends of both pipes, so end-of-file on either pipe now
    // depends only on the child. The write end kept here is the child's standard input for as long
    // as this object holds it.
    m_stdinWrite = input[1];
    if (spawned != 0)
    {
        ::close(output[0]);
        ::close(m_stdinWrite);
        m_pid = -1;
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(spawned));
    }
    // Blocks for up to ReadyTimeout.
    std::string const ready = ReadReadyLine(output[0]);
    ::close(output[0]);
    m_port = ReadyValue(ready, "port");
    m_controlPort = ReadyValue(ready, "control-port");
    // A missing "ready " prefix, an empty line or a port that did not parse sends the child
    // through Stop before the throw, so no process outlives the failed constructor.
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
    // Sends SIGTERM first, and SIGKILL only when the child has not exited within StopTimeout.
    if (m_pid > 0)
    {
        ::kill(m_pid, SIGTERM);
        if (!WaitForExit(m_pid, StopTimeout, m_exitStatus))
        {
            ::kill(m_pid, SIGKILL);
            WaitForExit(m_pid, StopTimeout, m_exitStatus);
        }
        m_pid = -1;
    }
    // The write end is closed only after the wait; for the child, its closing would also mean end
    // of input.
    if (m_stdinWrite >= 0)
    {
        ::close(m_stdinWrite);
        m_stdinWrite = -1;
    }
    // When no process was started, this is the initial 0 or the status from an earlier stop.
    return m_exitStatus;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
