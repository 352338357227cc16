#include "Qor/StandIns/MainJob/JobPrograms.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "Qor/StandIns/MainJob/FileText.h"
#include "Qor/StandIns/MainJob/SettingTable.h"
#include "Qor/SystemTools/ChildLaunch.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

using Clock = std::chrono::steady_clock;

constexpr char const* Mib = "1.3.6.1.4.1.8642.3.5.1";
constexpr int SnmpPort = 10161;
constexpr int BackendPort = 1976;
// The board's command server and its archive stream.
constexpr int BoardPort = 1979;
constexpr int BoardArchivePort = 1980;
// Where the manager looks for the backend and the updater; the sandbox shows
// the job's there.
constexpr char const* AppliancePrograms = "/root/app/qor";
constexpr std::array<int, 3> ManagerPorts = {9090, 9091, 9092};

// Each is a fixed port of settings.txt, which the port settings may not take.
constexpr bool Fixed(char const* protocol, int port)
{
    for (FixedPort const& fixed : FixedPorts)
    {
        if (fixed.port == port && fixed.protocol[0] == protocol[0])
            return true;
    }
    return false;
}
static_assert(Fixed("TCP", BackendPort) && Fixed("TCP", ManagerPorts[0]) && Fixed("TCP", ManagerPorts[1]) &&
              Fixed("TCP", ManagerPorts[2]) && Fixed("UDP", SnmpPort) && Fixed("UDP", BoardPort) &&
              Fixed("TCP", BoardArchivePort));

// The private snmpd's agent address.
std::string SnmpAddress()
{
    return "127.0.0.1:" + std::to_string(SnmpPort);
}
// How long the monitoring daemon's first collection may take once its
// objects show (a collection every 5 s).
constexpr std::chrono::seconds CollectionBound{30};
constexpr int LockDescriptor = 9;
// What the job shows of the end of a program's file.
constexpr std::size_t ShownLines = 12;
constexpr std::size_t ShownBytes = 4096;

// Runs its action when the scope ends, however it ends.
template <typename Action>
class AtExit
{
public:
    explicit AtExit(Action action)
        : m_action(std::move(action))
    {
    }
    ~AtExit() { m_action(); }
    AtExit(AtExit const&) = delete;
    AtExit& operator=(AtExit const&) = delete;

private:
    Action m_action;
};

void Close(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

bool Executable(std::string const& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

// The first lines of a file, each indented.
std::vector<std::string> Head(std::string const& path, std::size_t count)
{
    std::vector<std::string> head;
    for (auto const& line : Lines(ReadFile(path)))
    {
        if (head.size() == count)
            break;
        head.push_back("  " + Shown(line));
    }
    return head;
}

// The stand-ins are ready once they have printed their ready line.
class ReadyLine : public ReadyCheck
{
public:
    ReadyLine(std::string file, std::string label)
        : m_file(std::move(file)),
          m_label(std::move(label))
    {
    }
    Check Poll(CheckContext const& job) override
    {
        Check check;
        check.ready = !LineOf(job.RunFile(m_file), "ready ").empty();
        return check;
    }
    std::vector<std::string> Announce(CheckContext const& job) override
    {
        return {m_label + ": " + Shown(LineOf(job.RunFile(m_file), "ready "))};
    }

private:
    std::string m_file;
    std::string m_label;
};

// The manager is ready once it listens on each of its ports itself and
// answers a call there; a port held by another program is named with it.
class ManagerReady : public ReadyCheck
{
public:
    explicit ManagerReady(std::string probe)
        : m_probe(std::move(probe))
    {
    }
    Check Poll(CheckContext const& job) override
    {
        Check check;
        while (m_port < ManagerPorts.size())
        {
            std::string const port = std::to_string(ManagerPorts[m_port]);
            if (!m_command.Running())
            {
                check.reason = job.heldPort();
                if (!check.reason.empty())
                    return check;
            }
            std::string const answer = job.RunFile("probe-" + port + ".out");
            std::optional<int> const status = m_command.Run({m_probe, "--port", port}, answer);
            check.trying = m_command.Running();
            if (!status)
                return check;
            if (*status != 0)
            {
                auto const lines = Lines(ReadFile(answer));
                check.reason =
                    "port " + port + ": " + (lines.empty() ? Supervision::HowItEnded(*status) : Shown(lines.back()));
                return check;
            }
            ++m_port;
        }
        check.ready = true;
        return check;
    }
    // The probe's short lines; the whole answers stay in its file.
    std::vector<std::string> Announce(CheckContext const& job) override
    {
        std::string const answers = job.RunFile("probe-9090.out");
        std::vector<std::string> lines = {"Manager: " + Shown(LineOf(job.RunFile("manager.out"), "project name:")),
                                          "Through the manager on port 9090 (the whole answers: probe-9090.out):"};
        for (char const* label : {"Config:", "Ethernet:"})
            lines.push_back("  " + Shown(LineOf(answers, label)));
        return lines;
    }

    // The daemon may move its output file aside once more after the line.
    std::string Closing(CheckContext const& job) override
    {
        std::string const output = job.RunFile("manager.out");
        return Shown(LastLineIn({output, output + ".bak"}, "--- The End With Exit Code"));
    }

private:
    std::string m_probe;
    std::size_t m_port = 0;
};

// snmpd is ready once its AgentX socket is there.
class SnmpdReady : public ReadyCheck
{
public:
    Check Poll(CheckContext const& job) override
    {
        struct stat status
        {
        };
        Check check;
        check.ready = ::lstat(job.RunFile("snmp/ax.sock").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
        return check;
    }
    std::vector<std::string> Announce(CheckContext const&) override { return {}; }
};

// The monitoring daemon is ready once a walk of the MIB shows its objects;
// then the job waits (bounded) for its first collection, which sets the
// Ethernet count (the MIB's first scalar), and walks the MIB again to show it.
// Each step gets the ready bound; the wait for the collection has its own.
class MonitoringReady : public ReadyCheck
{
public:
    MonitoringReady(std::string snmpwalk, std::string snmpget)
        : m_snmpwalk(std::move(snmpwalk)),
          m_snmpget(std::move(snmpget))
    {
    }
    Check Poll(CheckContext const& job) override
    {
        std::string const walk = job.RunFile("walk.out");
        std::vector<std::string> const walking = {m_snmpwalk, "-v2c", "-c", "public", "-On", SnmpAddress(), Mib};
        std::vector<std::string> const counting = {
            m_snmpget, "-v2c", "-c", "public", "-Oqv", SnmpAddress(), std::string(Mib) + ".1.1.0"};
        Check check;
        if (m_stage == Stage::Walk)
        {
            std::optional<int> const status = m_command.Run(walking, walk);
            if (!status || *status != 0 || !ShowsObjects(ReadFile(walk)))
                return check;
            m_stage = Stage::Collected;
            m_collectedBy = Clock::now() + CollectionBound;
            check.advanced = true;
        }
        if (m_stage == Stage::Collected)
        {
            if (Clock::now() >= m_collectedBy)
            {
                // A read of the count under way ends here; the last walk
                // is one of its own.
                m_command.Cancel();
                check.notes.push_back(
                    "Monitoring daemon: no collection within " + std::to_string(CollectionBound.count()) + " s (see " +
                    job.RunFile("monitoring.out") + "); the walk below shows the MIB's initial values.");
                m_stage = Stage::Shown;
                check.advanced = true;
            }
            else
            {
                // The wait is bounded here; to the job it is a try under way.
                check.trying = true;
                std::string const count = job.RunFile("collected.out");
                std::optional<int> const status = m_command.Run(counting, count);
                if (!status)
                    return check;
                std::string const value = ReadFile(count);
                if (*status != 0 || value.empty() || value[0] < '1' || value[0] > '9')
                    return check;
                m_stage = Stage::Shown;
                check.advanced = true;
                check.trying = false;
            }
        }
        std::optional<int> const status = m_command.Run(walking, walk);
        check.trying = check.trying || m_command.Running();
        check.ready = status.has_value();
        return check;
    }
    std::vector<std::string> Announce(CheckContext const& job) override
    {
        std::vector<std::string> lines = {std::string("Monitoring daemon: SNMP sub-agent of snmpd on ") +
                                          SnmpAddress() + "; the start of a walk of " + Mib + ":"};
        for (auto& line : Head(job.RunFile("walk.out"), 6))
            lines.push_back(std::move(line));
        return lines;
    }

private:
    // A line of an object below the MIB: ".<MIB>.<digit>...".
    static bool ShowsObjects(std::string const& walk)
    {
        std::string const below = std::string(".") + Mib + ".";
        for (auto const& line : Lines(walk))
        {
            if (line.rfind(below, 0) == 0 && line.size() > below.size() &&
                std::isdigit(static_cast<unsigned char>(line[below.size()])))
                return true;
        }
        return false;
    }

    enum class Stage
    {
        Walk,
        Collected,
        Shown
    } m_stage = Stage::Walk;
    Clock::time_point m_collectedBy;
    std::string m_snmpwalk;
    std::string m_snmpget;
};

} // namespace

std::optional<int> CheckCommand::Run(std::vector<std::string> const& arguments, std::string const& output)
{
    if (m_running && arguments != m_arguments)
        Cancel();
    if (m_running)
    {
        if (!m_process.Reap())
            return std::nullopt;
        m_running = false;
        return m_process.Status();
    }
    Launch launch;
    launch.arguments = arguments;
    launch.standardOutput = OpenPlain(output, O_WRONLY | O_CREAT | O_TRUNC);
    if (launch.standardOutput < 0)
        throw OpenError(output);
    launch.standardError = launch.standardOutput;
    AtExit const closing([&] { Close(launch.standardOutput); });
    m_process = Process::Start(launch, Process::StartBound);
    m_arguments = arguments;
    m_running = true;
    return std::nullopt;
}

void CheckCommand::Cancel()
{
    if (m_running)
        m_process.End(Process::EndBound);
    m_running = false;
}

void Program::Start(Settings const& settings)
{
    std::string const own = settings.run + "/" + name + (writesOwnOutput ? ".err" : ".out");
    output = std::make_unique<OutputFile>(own, settings.outputSize);
    Launch started = launch;
    // A daemon writes and splits its output file itself; it is appended to,
    // so that it also gets what comes before the daemon takes it over.
    std::string const daemons = settings.run + "/" + name + ".out";
    started.standardOutput = writesOwnOutput ? OpenPlain(daemons, O_WRONLY | O_CREAT | O_APPEND) : output->ProgramEnd();
    started.standardError = output->ProgramEnd();
    started.keptDescriptor = ::fcntl(LockDescriptor, F_GETFD) >= 0 ? LockDescriptor : -1;
    AtExit const closing(
        [&]
        {
            if (writesOwnOutput)
                Close(started.standardOutput);
            output->CloseProgramEnd();
        });
    if (started.standardOutput < 0)
        throw OpenError(daemons);
    process = Process::Start(started, Process::StartBound);
}

std::vector<std::string> Program::OutputEnd(std::string const& run) const
{
    std::vector<std::string> shown;
    std::vector<std::string> files = {run + "/" + name + ".out"};
    if (writesOwnOutput)
        files.push_back(run + "/" + name + ".err");
    for (std::string const& file : files)
    {
        bool cut = false;
        auto const lines = Tail(file, ShownLines, ShownBytes, cut);
        // With two files, each is named; with one, where it was cut.
        if (files.size() > 1)
            shown.push_back(lines.empty() ? file + ": empty" : file + ":");
        shown.insert(shown.end(), lines.begin(), lines.end());
        if (cut)
            shown.push_back("(all of it in " + file + ")");
    }
    return shown;
}

std::string Program::HeldPort(HostSide& host) const
{
    for (PortWanted const& port : ports)
    {
        std::string const holders = host.PortHolders(port, process.Pid());
        if (!holders.empty())
            return "port " + std::to_string(port.port) + " is held by another program: " + holders;
    }
    return {};
}

std::vector<std::string> ServingLines(std::string const& run)
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return {"", "Serving on 9090, 9091 and 9092 in front of the stand-in on 1976, with the stand-in board on 1979,",
            std::string("in the appliance sandbox (host name ") + Shown(host) + "; appliance files in " + run +
                "/appliance).",
            "Output in " + run + " (manager.out, log/). Press Ctrl-C to stop."};
}

namespace
{

// The monitoring daemon polls the manager's monitoring port (9092) and serves
// the private MIB as AgentX sub-agent of a private snmpd master; both are
// added where snmpd, the SNMP tools and the daemon are there.
void AddMonitoring(Settings const& settings, std::vector<Program>& programs)
{
    namespace fs = std::filesystem;
    auto const& run = settings.run;
    std::string const size = std::to_string(settings.outputSize);
    std::string const period = std::to_string(settings.splitPeriod);
    std::string const monitoring = settings.build + "/Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring";
    std::string const snmpd = SystemTools::Detail::ResolveProgram("snmpd");
    std::string const snmpwalk = SystemTools::Detail::ResolveProgram("snmpwalk");
    std::string const snmpget = SystemTools::Detail::ResolveProgram("snmpget");
    if (!Executable(monitoring) || !Executable(snmpd) || !Executable(snmpwalk) || !Executable(snmpget))
        return;
    std::string const snmp = run + "/snmp";
    for (std::string const& folder : {snmp, snmp + "/master", snmp + "/subagent"})
        MakeFolder(folder);
    fs::remove(snmp + "/ax.sock");
    // No line per request, no port but the agent address (-I -smux: no SMUX
    // port), and no MIB files, whose absence costs hundreds of warnings.
    WriteFile(snmp + "/snmpd.conf", "master agentx\nagentXSocket unix:" + snmp +
                                        "/ax.sock\nagentaddress udp:" + SnmpAddress() +
                                        "\nrocommunity public 127.0.0.1\n"
                                        "dontLogTCPWrappersConnects yes\n");
    WriteFile(snmp + "/zarnubo-snmpd.conf", "agentXSocket unix:" + snmp + "/ax.sock\nagentxPingInterval 1\n");
    Program master{"snmpd", {}, false, {}, std::make_unique<SnmpdReady>(), nullptr, {}};
    master.launch.arguments = {snmpd, "-f", "-Lo", "-C", "-c", snmp + "/snmpd.conf", "-I", "-smux", "-m", ""};
    master.launch.environment = {"SNMP_PERSISTENT_DIR=" + snmp + "/master"};
    programs.push_back(std::move(master));
    Program agent{"monitoring", {}, true, {}, std::make_unique<MonitoringReady>(snmpwalk, snmpget), nullptr, {}};
    agent.launch.arguments = {monitoring,
                              "remote_ip_address:127.0.0.1",
                              "remote_port_number:9092",
                              "collect_metrics_period:5",
                              "data_setup_folder:" + run + "/data",
                              "redirect_output:" + run + "/monitoring.out",
                              "redirect_output_file_size:" + size,
                              "redirect_output_split_period:" + period};
    agent.launch.environment = {"SNMPCONFPATH=" + snmp, "SNMP_PERSISTENT_DIR=" + snmp + "/subagent"};
    programs.push_back(std::move(agent));
}

} // namespace

std::vector<Program> JobPrograms(Settings const& settings)
{
    auto const& run = settings.run;
    auto const& build = settings.build;
    MakeFolder(run + "/data");
    MakeFolder(run + "/log");
    WriteFile(run + "/LoggerConfigurations.json",
              "{\n  \"version\": \"1.0.0\",\n  \"loggers\": [\n    { \"name\": \"spd\", \"libraryPath\": \"" + build +
                  "/QorSpdLogger/libQor.Spd.Logger.so\",\n      \"LoggerPath\": \"" + run +
                  "/log/zarnuboswitchManager\", \"Extension\": \"log\", \"ForceFlush\": true }\n  ]\n}\n");
    std::string const size = std::to_string(settings.outputSize);
    std::string const period = std::to_string(settings.splitPeriod);
    std::vector<Program> programs;

    Program backend{"backend",
                    {},
                    false,
                    {{IPPROTO_TCP, "127.0.0.1", BackendPort}},
                    std::make_unique<ReadyLine>("backend.out", "Stand-in backend"),
                    nullptr,
                    {}};
    backend.launch.arguments = {std::string(AppliancePrograms) + "/QorSwitchApp", "--address", "127.0.0.1", "--port",
                                std::to_string(BackendPort)};
    if (settings.controlPort != 0)
    {
        backend.launch.arguments.push_back("--control-port");
        backend.launch.arguments.push_back(std::to_string(settings.controlPort));
        backend.ports.push_back({IPPROTO_TCP, "127.0.0.1", settings.controlPort});
    }
    if (settings.backendRecovery)
        backend.launch.arguments.push_back("--recovery");
    programs.push_back(std::move(backend));

    Program manager{
        "manager", {}, true, {}, std::make_unique<ManagerReady>(build + "/Apps/ZarnUboSwitchManager/manager-probe"),
        nullptr,   {}};
    for (int const port : ManagerPorts)
        manager.ports.push_back({IPPROTO_TCP, "0.0.0.0", port});
    manager.launch.arguments = {build + "/Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager",
                                "redirect_output:" + run + "/manager.out",
                                "redirect_output_file_size:" + size,
                                "redirect_output_split_period:" + period,
                                "logger_configurations_path:" + run + "/LoggerConfigurations.json",
                                "remote_ip_address:127.0.0.1",
                                "remote_port_number:" + std::to_string(BackendPort),
                                "data_setup_folder:" + run + "/data",
                                "log_level:Info"};
    programs.push_back(std::move(manager));

    AddMonitoring(settings, programs);

    Program board{"board",
                  {},
                  false,
                  {{IPPROTO_UDP, "127.0.0.1", BoardPort}, {IPPROTO_TCP, "127.0.0.1", BoardArchivePort}},
                  std::make_unique<ReadyLine>("board.out", "Stand-in service board"),
                  nullptr,
                  {}};
    board.launch.arguments = {build + "/StandIns/ServiceBoard/service-board-standin",
                              "--address",
                              "127.0.0.1",
                              "--port",
                              std::to_string(BoardPort),
                              "--tcp-port",
                              std::to_string(BoardArchivePort),
                              "--control-port",
                              settings.boardControlPort != 0 ? std::to_string(settings.boardControlPort) : "none",
                              "--update-file",
                              run + "/board-update.bin"};
    if (settings.boardControlPort != 0)
        board.ports.push_back({IPPROTO_TCP, "127.0.0.1", settings.boardControlPort});
    programs.push_back(std::move(board));
    return programs;
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
