#include "Support/ManagerProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace QorSystemTest
{

namespace
{

constexpr auto ServingBound = std::chrono::seconds(30);

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

void WriteWholeFile(std::string const& path, std::string const& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qor-system-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

bool Accepts(int port)
{
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in const address = Loopback(port);
    bool const connected = ::connect(fd, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

std::string ReadWholeFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string ManagerProcess::Program()
{
    if (char const* program = std::getenv("QOR_MANAGER_PROGRAM"))
        return program;
    return QOR_MANAGER_PROGRAM;
}

ManagerProcess::ManagerProcess(ManagerLaunch launch)
{
    if (!launch.standardInput.empty())
        WriteWholeFile(m_folder / "manager.in", launch.standardInput);
    // A port found free may be taken by another program before the manager
    // binds it; the manager then serves on without it, retrying the bind,
    // while the other program answers there. Such a start is made again on
    // other ports.
    for (int attempt = 1;; ++attempt)
    {
        m_ports = FreePorts(3);
        std::vector<std::string> arguments = {Program(),
                                              "local_port_number:" + std::to_string(m_ports[0]),
                                              "local_second_port_number:" + std::to_string(m_ports[1]),
                                              "local_monitoring_port_number:" + std::to_string(m_ports[2]),
                                              "remote_ip_address:127.0.0.1",
                                              "remote_port_number:" + std::to_string(launch.backendPort),
                                              "data_setup_folder:" + m_folder.Path()};
        arguments.insert(arguments.end(), launch.extraArguments.begin(), launch.extraArguments.end());
        QorTest::ChildLaunch child;
        child.arguments = std::move(arguments);
        child.outputFile = child.errorFile = m_folder / "manager.out";
        if (!launch.standardInput.empty())
            child.inputFile = m_folder / "manager.in";
        child.maximumOpenFiles = launch.maximumOpenFiles;
        m_process = std::make_unique<QorTest::ChildProcess>(std::move(child));
        if (!launch.waitUntilServing || WaitUntilServing())
            return;
        if (attempt == 5)
            throw std::runtime_error("other programs took the manager's ports five times");
        m_process.reset();
    }
}

bool ManagerProcess::WaitUntilServing()
{
    auto const deadline = std::chrono::steady_clock::now() + ServingBound;
    for (;;)
    {
        if (!Running())
            throw std::runtime_error("the manager ended during start-up:\n" + Output());
        bool serving = true;
        for (int const port : m_ports)
        {
            if (!m_process->ListensOn(port))
            {
                if (Accepts(port) && !m_process->ListensOn(port))
                    return false;
                serving = false;
            }
        }
        if (serving)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the manager does not serve:\n" + Output());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ManagerProcess::~ManagerProcess() = default;

std::string ManagerProcess::Output() const
{
    return ReadWholeFile(m_folder / "manager.out");
}

} // namespace QorSystemTest
