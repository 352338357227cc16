// Block-mode throughput of the updater against the stand-in board, next to
// tftp-hpa's server (in.tftpd) receiving the same file from a lock-step
// client with 1400-byte blocks (busybox tftp -p -b 1400), in the same run.
// Both servers run in the foreground on private loopback addresses with a
// private folder; no system service is used.
//
//   updater-benchmark [--size BYTES] [--runs N] [--board-address A]
//                     [--tftp-address A] [--tftp-port P] [--tftpd PROGRAM]
//                     [--tftp-client PROGRAM] [--quiet-updater]
//   updater-benchmark --help

#include <pwd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>

#include "Support/ToolOptions.h"
#include "UpdaterSupport.h"

using namespace QorUpdaterTest;
using Clock = std::chrono::steady_clock;

namespace
{

struct Settings
{
    // 10u << 20 is 10485760 bytes, 10 MiB.
    size_t size = 10u << 20;
    int runs = 3;
    // Both servers get their own loopback addresses, so neither shares an address with the other
    // or with a system service.
    std::string boardAddress = "127.0.10.1";
    std::string tftpAddress = "127.0.10.2";
    unsigned tftpPort = 6969;
    std::string tftpd = "/usr/sbin/in.tftpd";
    std::string tftpClient = "busybox";
    bool quietUpdater = false;
};

// The defaults named in this text must match the Settings initialisers above.
const char Usage[] = "updater-benchmark: 10 MiB in 1400-byte lock-step blocks, the updater against the\n"
                     "stand-in board and busybox tftp against in.tftpd (tftp-hpa), taking turns after\n"
                     "one untimed warm-up round; median of the runs.\n"
                     "  --size BYTES         file size (10485760)\n"
                     "  --runs N             runs of each (3)\n"
                     "  --board-address A    stand-in board address (127.0.10.1)\n"
                     "  --tftp-address A     in.tftpd address (127.0.10.2)\n"
                     "  --tftp-port P        in.tftpd port (6969)\n"
                     "  --tftpd PROGRAM      tftp-hpa server (/usr/sbin/in.tftpd)\n"
                     "  --tftp-client PROG   busybox with its tftp applet (busybox)\n"
                     "  --quiet-updater      run the updater with --quiet (default: as the manager runs it)\n"
                     "in.tftpd needs root for its private folder (--secure); neither server is a system service.\n";

QorToolOptions::Tool const tool("updater-benchmark");

// Every option is checked here, before anything starts or is measured.
Settings Parse(int argc, char** argv)
{
    // name is captured by reference in every lambda and set before each call, so Whole and
    // Ipv4Address can name the option they refuse.
    Settings s;
    std::string name;
    const std::map<std::string, std::function<void(const std::string&)>> valued{
        {"--size", [&](const std::string& v) { s.size = static_cast<size_t>(tool.Whole(name, v, 1, 1L << 30)); }},
        {"--runs", [&](const std::string& v) { s.runs = static_cast<int>(tool.Whole(name, v, 1, 1000)); }},
        {"--board-address", [&](const std::string& v) { s.boardAddress = tool.Ipv4Address(name, v); }},
        {"--tftp-address", [&](const std::string& v) { s.tftpAddress = tool.Ipv4Address(name, v); }},
        {"--tftp-port",
         [&](const std::string& v) { s.tftpPort = static_cast<unsigned>(tool.Whole(name, v, 1, 65535)); }},
        {"--tftpd", [&](const std::string& v) { s.tftpd = v; }},
        {"--tftp-client", [&](const std::string& v) { s.tftpClient = v; }},
    };
    for (int i = 1; i < argc; ++i)
    {
        name = argv[i];
        // --help prints the usage and exits before any later option is checked.
        if (name == "--help")
        {
            std::cout << Usage;
            std::exit(0);
        }
        if (name == "--quiet-updater")
        {
            s.quietUpdater = true;
            continue;
        }
        const auto option = valued.find(name);
        // An unknown option is refused before any value is read for it.
        if (option == valued.end())
            tool.RefuseUnknown(name);
        // A valued option given as the last argument has nothing after it.
        if (i + 1 >= argc)
            tool.Refuse("missing value after " + name);
        // The pre-increment consumes the value, so the loop does not read it again as an option.
        option->second(argv[++i]);
    }
    // The two programs are checked only after the loop, so the last --tftpd or --tftp-client given
    // is the one checked.
    tool.Program("--tftpd", s.tftpd);
    tool.Program("--tftp-client", s.tftpClient);
    return s;
}

// in.tftpd in the foreground, serving a private folder, until destroyed.
class TftpServer
{
public:
    TftpServer(const Settings& s, const fs::path& root)
    {
        // The server runs as the effective user's name, or as "root" when the lookup finds no
        // entry.
        const passwd* user = getpwuid(geteuid());
        const std::vector<std::string> args{
            s.tftpd,    "--foreground", "--address", s.tftpAddress + ":" + std::to_string(s.tftpPort),
            "--create", "--permissive", "--user",    user != nullptr ? user->pw_name : "root",
            "--secure", root.string()};
        QorTest::ChildLaunch launch;
        launch.arguments = args;
        m_process = std::make_unique<QorTest::ChildProcess>(std::move(launch));
        // Another server on that address could answer too: ours must still run.
        if (!WaitReady(s) || !m_process->Running())
        {
            throw std::runtime_error("in.tftpd did not start on " + s.tftpAddress + ":" + std::to_string(s.tftpPort));
        }
    }

private:
    // Ready once a read request for a missing file gets its error packet.
    static bool WaitReady(const Settings& s)
    {
        // The probe sends from an unbound socket, so it gets an ephemeral port and any reply comes
        // back to it.
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(s.tftpPort));
        inet_pton(AF_INET, s.tftpAddress.c_str(), &to.sin_addr);
        // The length must be given explicitly because the literal holds NUL bytes: 2 leading
        // bytes, "missing" (7), a NUL, "octet" (5) and a final NUL make 16.
        const std::string probe("\0\1missing\0octet\0", 16);
        bool ready = false;
        // 50 attempts of up to 100 ms each give the server about 5 seconds to start. Any reply
        // counts, since an error packet for the missing file is the expected one.
        for (int attempt = 0; attempt < 50 && !ready; ++attempt)
        {
            sendto(fd, probe.data(), probe.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            pollfd wait{fd, POLLIN, 0};
            char reply[512];
            ready = poll(&wait, 1, 100) == 1 && recv(fd, reply, sizeof reply, 0) > 0;
        }
        close(fd);
        return ready;
    }
    std::unique_ptr<QorTest::ChildProcess> m_process;
};

// Seconds of each run of each transfer, the transfers taking turns so both
// see the same machine load. An untimed first round warms both up (page
// cache, the board's journal memory).
std::vector<std::vector<double>> Time(int runs, const std::vector<std::function<void()>>& transfers)
{
    // The warm-up round calls each transfer once, untimed.
    for (const auto& transfer : transfers)
        transfer();
    // seconds[t][i] is the time of transfer t in timed run i.
    std::vector<std::vector<double>> seconds(transfers.size());
    for (int i = 0; i < runs; ++i)
        for (size_t t = 0; t < transfers.size(); ++t)
        {
            // Each transfer is timed on its own, including the process start-up inside it.
            const auto started = Clock::now();
            transfers[t]();
            seconds[t].push_back(std::chrono::duration<double>(Clock::now() - started).count());
        }
    return seconds;
}

// A run that fails or delivers other bytes stops the benchmark.
void Check(const Qor::SystemTools::ProcessResult& run, const fs::path& received, const std::string& content,
           const char* what)
{
    // Checks run in this order: the program did not start (errno text), it ran but failed (first
    // 400 output bytes), or it delivered bytes that differ from the image.
    if (!run.started)
        throw std::runtime_error(std::string("cannot run ") + what + ": " + std::strerror(run.startError));
    if (!run.Succeeded())
        throw std::runtime_error(std::string(what) + " failed: " + run.output.substr(0, 400));
    if (ReadFile(received) != content)
        throw std::runtime_error(std::string(what) + ": the received file differs");
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The vector is taken by value, so sorting leaves the caller's unchanged. With an even count
    // this picks the upper of the two middle values, for example index 2 of 4.
    return values[values.size() / 2];
}

void Print(const char* name, const std::vector<double>& seconds, size_t size)
{
    std::printf("%-9s", name);
    for (double s : seconds)
        std::printf(" %.3f s", s);
    const double median = Median(seconds);
    // MiB/s is size / 1048576 / median, so 10485760 bytes in a median of 2.000 s gives 5.00.
    std::printf("   median %.3f s  %.2f MiB/s\n", median, static_cast<double>(size) / (1u << 20) / median);
}

double LoadAverage()
{
    double load = 0;
    // The first field of /proc/loadavg is the one-minute average. load stays 0 if the file cannot
    // be read.
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        // Parse exits the process itself for --help and for refused options.
        const Settings s = Parse(argc, argv);
        TempFolder folder;
        const fs::path image = folder.path / "image.bin";
        const fs::path received = folder.path / "board-received.bin";
        const fs::path root = folder.path / "tftp";
        fs::create_directory(root);
        std::string content(s.size, '\0');
        // Each byte comes from its index, so every run and both transfers compare against the same
        // content without storing another copy.
        for (size_t i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>((i * 2654435761u) >> 13);
        WriteFile(image, content);

        BoardStandIn board(s.boardAddress, received);
        std::vector<std::string> updater{
            "--hwproto",    "--ip",        s.boardAddress, "--port", std::to_string(board.Port()),
            "--updatefile", image.string()};
        if (s.quietUpdater)
            updater.push_back("--quiet");
        // The server starts after the file and the board exist. If it cannot start, its
        // constructor throws, and main reports the error and returns 1.
        TftpServer server(s, root);
        const fs::path put = root / "put.bin";
        const auto seconds =
            Time(s.runs, {[&]
                          {
                              // Clearing the board's journal before each updater run keeps it from
                              // growing across runs.
                              board.Control("journal-clear");
                              Check(RunUpdater(updater, std::chrono::minutes(5)), received, content, "the updater");
                          },
                          [&]
                          {
                              // put.bin is removed so each upload writes a new file, and Check
                              // reads only what this run delivered.
                              fs::remove(put);
                              Qor::SystemTools::ProcessOptions options;
                              options.deadline = std::chrono::minutes(5);
                              // busybox runs its tftp applet: -p uploads, -b sets 1400-byte
                              // blocks, -l names the local file and -r the remote name.
                              const auto run = Qor::SystemTools::ProcessRunner::Run(
                                  {s.tftpClient, "tftp", "-p", "-b", "1400", "-l", image.string(), "-r", "put.bin",
                                   s.tftpAddress, std::to_string(s.tftpPort)},
                                  options);
                              Check(run, put, content, "busybox tftp");
                          }});
        // The order of the transfer list fixes the index: 0 is the updater and 1 is busybox
        // against tftp-hpa.
        const auto& updaterSeconds = seconds[0];
        const auto& tftpSeconds = seconds[1];

        std::printf("%zu bytes, 1400-byte blocks, %d runs, load average %.2f\n", s.size, s.runs, LoadAverage());
        Print("updater", updaterSeconds, s.size);
        Print("tftp-hpa", tftpSeconds, s.size);
        // A ratio above 1 means the updater's median time was shorter.
        std::printf("ratio (tftp-hpa time / updater time) %.2f\n", Median(tftpSeconds) / Median(updaterSeconds));
        return 0;
    }
    catch (const std::exception& error)
    {
        // Every failure, including a Check mismatch or a server that would not start, ends here
        // with status 1.
        std::cerr << "updater-benchmark: " << error.what() << std::endl;
        return 1;
    }
}
