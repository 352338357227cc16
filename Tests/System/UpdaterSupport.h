/*
 * Helpers that the updater's system tests share. The updater runs as a child process with a
 * deadline. Each test gets its own temporary folder, and the datagram socket that SyslogCapture
 * binds inside that folder is announced to later child processes through an environment variable.
 * BoardStandIn starts the board process, learns its two ports from the first line the process
 * prints, and then talks to it over a fresh control connection for each request.
 * EnterPrivateNetwork has to run before any of these processes start, so that they inherit its
 * namespace.
 */
#pragma once

// Helpers of the updater's system tests: the updater run as a process, the
// stand-in service board, a syslog socket of the test's own and a private
// network namespace for the fixed ports on 127.0.0.1.

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/ChildProcess.h"
#include "Support/ProgramRun.h"

namespace QorUpdaterTest
{

namespace fs = std::filesystem;

// Takes args by value so the program path can be put in front as the first argument without
// touching the caller's vector; the run is cut off after the deadline, 60 s unless given.
inline Qor::SystemTools::ProcessResult RunUpdater(std::vector<std::string> args,
                                                  std::chrono::milliseconds deadline = std::chrono::seconds(60))
{
    args.insert(args.begin(), QOR_UPDATER_PROGRAM);
    Qor::SystemTools::ProcessOptions options;
    options.deadline = deadline;
    return QorTest::RunProgram(std::move(args), options);
}

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes)
{
    // The temporary stream truncates the file and is flushed and closed at the end of the
    // statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 1400) & 0xFF);
    return bytes;
}

inline std::string FromHex(const std::string& hex)
{
    std::string bytes;
    // Decodes two hex digits at a time; a trailing odd digit is dropped, and a pair that does not
    // start with a hex digit makes std::stoi throw.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// A folder of the test's own, removed at the end.
struct TempFolder
{
    TempFolder()
    {
        char name[] = "/tmp/updater-test-XXXXXX";
        // mkdtemp fills in the six X characters in place and creates the directory for the owner
        // only.
        if (mkdtemp(name) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path = name;
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

// The updater's syslog lines arrive here instead of the machine's syslog.
class SyslogCapture
{
public:
    explicit SyslogCapture(const fs::path& folder)
        : m_path(folder / "syslog")
    {
        // A failed socket call is caught by the check below together with the bind failure.
        m_fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", m_path.c_str());
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot bind the syslog socket");
        // Overwrites any value already set; only children started after this point see it, and it
        // stays set process-wide until the destructor.
        setenv("ZARNUBO_UPDATER_SYSLOG_SOCKET", m_path.c_str(), 1);
    }
    ~SyslogCapture()
    {
        unsetenv("ZARNUBO_UPDATER_SYSLOG_SOCKET");
        close(m_fd);
    }
    // Drains the datagrams already queued without blocking and stops at the first recv that
    // returns no data; each datagram becomes one line, and anything beyond 2048 bytes in a
    // datagram is lost.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        char buffer[2048];
        for (ssize_t n; (n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            lines.emplace_back(buffer, static_cast<size_t>(n));
        return lines;
    }

private:
    fs::path m_path;
    int m_fd = -1;
};

// One request the board received: who sent it and its bytes.
struct BoardRequest
{
    std::string source;
    std::string bytes;
    // Gives byte 4, or 0xFF when the request has four bytes or fewer.
    unsigned char Mode() const { return bytes.size() > 4 ? static_cast<unsigned char>(bytes[4]) : 0xFF; }
    // True when the first two bytes are 0x00 and 0x0F.
    bool IsUpdate() const { return bytes.size() >= 2 && bytes[0] == 0 && bytes[1] == 0x0F; }
};

// The stand-in service board as a process, with its control channel.
class BoardStandIn
{
public:
    // The ports are taken from the first line the process prints, as words like port=N and
    // control-port=N, not from the port argument.
    BoardStandIn(const std::string& address, const fs::path& updateFile, unsigned port = 0)
        : m_address(address)
    {
        QorTest::Pipe out;
        QorTest::ChildLaunch launch;
        launch.arguments = {QOR_SERVICE_BOARD_STANDIN, "--address",        address, "--port", std::to_string(port),
                            "--update-file",           updateFile.string()};
        launch.outputDescriptor = out.WriteEnd();
        m_process = std::make_unique<QorTest::ChildProcess>(std::move(launch));
        // Closing the parent's copy of the write end lets read return 0 if the child exits before
        // printing a line.
        out.CloseWriteEnd();
        std::string line;
        pollfd wait{out.ReadEnd(), POLLIN, 0};
        char c = 0;
        // Reads one byte at a time until a newline, waiting at most 10 s for each byte; a timeout
        // or EOF ends the line early, and the newline is not kept.
        while (poll(&wait, 1, 10000) == 1 && read(out.ReadEnd(), &c, 1) == 1 && c != '\n')
            line += c;
        std::istringstream words(line);
        std::string word;
        std::map<std::string, std::string> values;
        while (words >> word)
            if (const auto eq = word.find('='); eq != std::string::npos)
                values[word.substr(0, eq)] = word.substr(eq + 1);
        if (values.count("port") == 0)
        {
            // ~BoardStandIn does not run when the constructor throws, so the process is stopped
            // here.
            Stop();
            throw std::runtime_error("the board stand-in did not start: " + line);
        }
        m_port = static_cast<unsigned short>(std::stoi(values["port"]));
        m_controlPort = static_cast<unsigned short>(std::stoi(values["control-port"]));
    }
    ~BoardStandIn() { Stop(); }
    // Copying is deleted so that only one object owns the process and stops it.
    BoardStandIn(const BoardStandIn&) = delete;
    BoardStandIn& operator=(const BoardStandIn&) = delete;

    unsigned short Port() const { return m_port; }

    // One control line; the answer's lines.
    std::vector<std::string> Control(const std::string& line) const
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(m_controlPort);
        inet_pton(AF_INET, m_address.c_str(), &to.sin_addr);
        if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
        {
            close(fd);
            throw std::runtime_error("cannot reach the board's control channel");
        }
        const std::string request = line + "\n";
        (void)!write(fd, request.data(), request.size());
        std::string answer;
        std::vector<std::string> lines;
        size_t expected = 1;
        char chunk[4096];
        while (lines.size() < expected)
        {
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 10000) != 1)
                break;
            const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            answer.append(chunk, static_cast<size_t>(n));
            // Moves each complete line out of answer and leaves a partial line there until the
            // next chunk arrives.
            for (size_t end; (end = answer.find('\n')) != std::string::npos; answer.erase(0, end + 1))
            {
                lines.push_back(answer.substr(0, end));
                if (lines.size() == 1 && line == "journal")
                    expected = 1 + std::stoul(lines[0].substr(3));
            }
        }
        close(fd);
        return lines;
    }

    std::vector<BoardRequest> Journal() const
    {
        std::vector<BoardRequest> requests;
        const auto lines = Control("journal");
        for (size_t i = 1; i < lines.size(); ++i)
        {
            const auto space = lines[i].find(' ');
            requests.push_back(
                {lines[i].substr(0, space), space == std::string::npos ? "" : FromHex(lines[i].substr(space + 1))});
        }
        return requests;
    }

    // Sends SIGTERM through ChildProcess::Stop with a one-hour limit; it is called both from the
    // constructor's failure path and from the destructor.
    void Stop() { m_process->Stop(SIGTERM, std::chrono::hours(1)); }

private:
    std::string m_address;
    std::unique_ptr<QorTest::ChildProcess> m_process;
    unsigned short m_port = 0;
    unsigned short m_controlPort = 0;
};

// Moves the calling thread, and every process it starts later, into a
// network namespace of its own with the loopback interface up; false when
// this machine does not allow it.
inline bool EnterPrivateNetwork()
{
    // unshare moves only the calling thread, and a new network namespace starts with its loopback
    // interface down.
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::snprintf(request.ifr_name, sizeof request.ifr_name, "lo");
    // The socket is only a handle for the ioctl calls; the current flags are read first so that
    // setting IFF_UP keeps the others.
    bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    if (fd >= 0)
        close(fd);
    // When unshare worked but raising lo failed, the thread still stays in the new namespace and
    // false is returned.
    return up;
}

} // namespace QorUpdaterTest
