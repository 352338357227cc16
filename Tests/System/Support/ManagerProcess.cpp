/*
 * Starts the manager program as a forked child for one system test, on three free loopback ports
 * and a temporary data folder, with its standard output and error sent to a file in that folder.
 * The constructor builds the argument list, forks, redirects the child's standard streams and runs
 * execv; unless told otherwise, the parent then polls until all three ports accept connections.
 * WaitForEnd records the child's end in m_ending once it is reaped. Running, Signal, Terminate and
 * the destructor check that record, so a reaped pid is never signalled or waited for again.
 */
#include "Support/ManagerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "ChildCommand.h"

namespace QorSystemTest
{

namespace
{

// Upper bound for the start-up poll; once it passes, the constructor throws with the output
// written so far.
constexpr auto ServingBound = std::chrono::seconds(30);

// The port is narrowed to 16 bits before htons, so for example 65537 would become port 1.
sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Creates or truncates the file; a failure to open or write is not reported.
void WriteWholeFile(std::string const& path, std::string const& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable buffer,
    // which std::string::data() gives in C++17.
    std::string pattern = (std::filesystem::temp_directory_path() / "qor-system-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error_code overload keeps the destructor from throwing when the folder is already gone.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

bool Accepts(int port)
{
    // SOCK_CLOEXEC keeps this descriptor out of any child that is forked and runs exec meanwhile.
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in const address = Loopback(port);
    // A single attempt, closed at once: any failure, including a refused connection, counts as not
    // accepting.
    bool const connected = ::connect(fd, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

std::string ReadWholeFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(std::string const& text)
{
    // For example, "a\n\nb" gives three lines with an empty middle one, and empty text gives no
    // lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string ManagerProcess::Program()
{
    // The environment variable takes precedence over the build-time default.
    if (char const* program = std::getenv("QOR_MANAGER_PROGRAM"))
        return program;
    return QOR_MANAGER_PROGRAM;
}

ManagerProcess::ManagerProcess(ManagerLaunch launch)
    : m_ports(FreePorts(3))
{
    // m_folder is declared before m_ports, so it already exists here and its path can be passed.
    std::vector<std::string> arguments = {Program(),
                                          "local_port_number:" + std::to_string(m_ports[0]),
                                          "local_second_port_number:" + std::to_string(m_ports[1]),
                                          "local_monitoring_port_number:" + std::to_string(m_ports[2]),
                                          "remote_ip_address:127.0.0.1",
                                          "remote_port_number:" + std::to_string(launch.backendPort),
                                          "data_setup_folder:" + m_folder.Path()};
    arguments.insert(arguments.end(), launch.extraArguments.begin(), launch.extraArguments.end());
    // execv does not search PATH, so the first element of what ChildCommand returns must be a
    // usable path.
    arguments = QorTest::ChildCommand(std::move(arguments));
    // These pointers point into the strings of arguments, which must stay unchanged until execv.
    // Building them before fork spares the child any allocation.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::string const outputPath = m_folder / "manager.out";
    // With /dev/null the manager reads end-of-file at once.
    std::string inputPath = "/dev/null";
    if (!launch.standardInput.empty())
    {
        inputPath = m_folder / "manager.in";
        WriteWholeFile(inputPath, launch.standardInput);
    }

    m_pid = ::fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0)
    {
        // Only async-signal-safe calls from here on.
        int const output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int const input = ::open(inputPath.c_str(), O_RDONLY);
        // Exit codes 120 and 121 tell a failed redirection from a failed execv. _exit skips the
        // parent's atexit handlers and stdio buffers.
        if (output < 0 || input < 0)
            ::_exit(120);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::close_range(3, ~0u, 0);
        // The child inherits the parent's signal mask and ignored signals, and ignored
        // dispositions survive execv. Resetting them lets SIGTERM and SIGINT end the manager.
        sigset_t empty;
        sigemptyset(&empty);
        ::sigprocmask(SIG_SETMASK, &empty, nullptr);
        for (int const s : {SIGINT, SIGTERM, SIGPIPE, SIGHUP})
            ::signal(s, SIG_DFL);
        if (launch.maximumOpenFiles > 0)
        {
            // The soft and hard limits are the same, so the manager cannot raise its own limit.
            rlimit const limit{launch.maximumOpenFiles, launch.maximumOpenFiles};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(121);
    }

    if (!launch.waitUntilServing)
        return;
    auto const deadline = std::chrono::steady_clock::now() + ServingBound;
    for (;;)
    {
        // Checked first, so a manager that crashes reports its output at once instead of after the
        // whole bound.
        if (!Running())
            throw std::runtime_error("the manager ended during start-up:\n" + Output());
        // All three ports must accept in the same pass, which is retried every 20 ms.
        if (Accepts(m_ports[0]) && Accepts(m_ports[1]) && Accepts(m_ports[2]))
            return;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the manager does not serve:\n" + Output());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ManagerProcess::~ManagerProcess()
{
    // There is nothing to end if fork failed or the end is already recorded.
    if (m_pid <= 0 || m_ending.ended)
        return;
    // SIGTERM gets a 30-second grace; then SIGKILL follows, and up to 10 seconds are spent
    // reaping.
    if (!Terminate(std::chrono::seconds(30)).ended)
    {
        ::kill(m_pid, SIGKILL);
        WaitForEnd(std::chrono::seconds(10));
    }
}

std::string ManagerProcess::Output() const
{
    return ReadWholeFile(m_folder / "manager.out");
}

bool ManagerProcess::Running()
{
    // A zero bound still makes one non-blocking waitpid.
    return !WaitForEnd(std::chrono::milliseconds(0)).ended;
}

void ManagerProcess::Signal(int signal) const
{
    if (m_pid > 0 && !m_ending.ended)
        ::kill(m_pid, signal);
}

Ending ManagerProcess::WaitForEnd(std::chrono::milliseconds bound)
{
    if (m_ending.ended || m_pid <= 0)
        return m_ending;
    auto const deadline = std::chrono::steady_clock::now() + bound;
    for (;;)
    {
        int status = 0;
        // The poll runs every 10 ms until the deadline. For example, a child ended by SIGTERM
        // gives exited false, exitCode -1 and signal SIGTERM. An error other than EINTR returns
        // the unrecorded state.
        pid_t const done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid)
        {
            m_ending.ended = true;
            m_ending.exited = WIFEXITED(status);
            m_ending.exitCode = m_ending.exited ? WEXITSTATUS(status) : -1;
            m_ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            return m_ending;
        }
        if (done < 0 && errno != EINTR)
            return m_ending;
        // The deadline is checked after the poll, so a zero bound polls once.
        if (std::chrono::steady_clock::now() >= deadline)
            return m_ending;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Ending ManagerProcess::Terminate(std::chrono::milliseconds bound)
{
    Signal(SIGTERM);
    return WaitForEnd(bound);
}

} // namespace QorSystemTest
