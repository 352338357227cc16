#include "Qor/StandIns/MainJob/JobPrograms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "Qor/StandIns/MainJob/FileText.h"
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
constexpr char const* SnmpAddress = "127.0.0.1:10161";
constexpr int BackendPort = 1976;
constexpr std::array<int, 3> ManagerPorts = {9090, 9091, 9092};
// How long the monitoring daemon's first collection may take once its
// objects show (a collection every 5 s).
constexpr std::chrono::seconds CollectionBound{30};

bool Executable(std::string const& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

// The first lines of a file, each indented.
void SayHead(CheckRunner& job, std::string const& path, std::size_t count)
{
    auto const lines = Lines(ReadFile(path));
    for (std::size_t index = 0; index < lines.size() && index < count; ++index)
        job.Say("  " + Escaped(lines[index]));
}

// The backend is ready once it has printed its ready line.
class BackendReady : public ReadyCheck
{
public:
    Check Poll(CheckRunner& job) override
    {
        Check check;
        check.ready = !LineOf(job.RunFile("backend.out"), "ready ").empty();
        return check;
    }
    void Announce(CheckRunner& job) override
    {
        job.Say("Stand-in backend: " + LineOf(job.RunFile("backend.out"), "ready "));
    }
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
    Check Poll(CheckRunner& job) override
    {
        Check check;
        while (m_port < ManagerPorts.size())
        {
            std::string const port = std::to_string(ManagerPorts[m_port]);
            if (!m_probing)
            {
                check.reason = job.HeldPort({ManagerPorts[m_port]}, "manager");
                if (!check.reason.empty())
                    return check;
            }
            int status = 0;
            std::string const answer = job.RunFile("probe-" + port + ".out");
            m_probing = !job.Command({m_probe, "--port", port}, answer, status);
            if (m_probing)
                return check;
            if (status != 0)
            {
                auto const lines = Lines(ReadFile(answer));
                check.reason = "port " + port + ": " + (lines.empty() ? Supervision::Ending(status) : lines.back());
                return check;
            }
            ++m_port;
        }
        check.ready = true;
        return check;
    }
    // The probe's short lines; the whole answers stay in its file.
    void Announce(CheckRunner& job) override
    {
        std::string const answers = job.RunFile("probe-9090.out");
        job.Say("Manager: " + LineOf(job.RunFile("manager.out"), "project name:"));
        job.Say("Through the manager on port 9090 (the whole answers: probe-9090.out):");
        for (char const* label : {"Config:", "Ethernet:"})
            job.Say("  " + Escaped(LineOf(answers, label)));
    }

    // The daemon may move its output file aside once more after the line.
    std::string Closing(CheckRunner& job) override
    {
        std::string const output = job.RunFile("manager.out");
        return LastLineIn({output, output + ".bak"}, "--- The End With Exit Code");
    }

private:
    std::string m_probe;
    std::size_t m_port = 0;
    bool m_probing = false;
};

// snmpd is ready once its AgentX socket is there.
class SnmpdReady : public ReadyCheck
{
public:
    Check Poll(CheckRunner& job) override
    {
        struct stat status
        {
        };
        Check check;
        check.ready = ::stat(job.RunFile("snmp/ax.sock").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
        return check;
    }
    void Announce(CheckRunner&) override {}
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
    Check Poll(CheckRunner& job) override
    {
        std::string const walk = job.RunFile("walk.out");
        std::vector<std::string> const walking = {m_snmpwalk, "-v2c", "-c", "public", "-On", SnmpAddress, Mib};
        Check check;
        int status = 0;
        for (;;)
        {
            if (m_stage == Stage::Walk)
            {
                if (!job.Command(walking, walk, status) || status != 0 || !ShowsObjects(ReadFile(walk)))
                    return check;
                m_stage = Stage::Collected;
                m_collectedBy = Clock::now() + CollectionBound;
                check.advanced = true;
            }
            if (m_stage == Stage::Collected)
            {
                if (Clock::now() >= m_collectedBy)
                {
                    job.Say("Monitoring daemon: no collection within " + std::to_string(CollectionBound.count()) +
                            " s (see " + job.RunFile("monitoring.out") +
                            "); the walk below shows the MIB's initial values.");
                    m_stage = Stage::Shown;
                    check.advanced = true;
                    check.trying = false;
                    continue;
                }
                // The wait is bounded here; to the job it is a try under way.
                check.trying = true;
                std::string const count = job.RunFile("collected.out");
                if (!job.Command({m_snmpget, "-v2c", "-c", "public", "-Oqv", SnmpAddress, std::string(Mib) + ".1.1.0"},
                                 count, status))
                    return check;
                std::string const value = ReadFile(count);
                if (status != 0 || value.empty() || value[0] < '1' || value[0] > '9')
                    return check;
                m_stage = Stage::Shown;
                check.advanced = true;
                check.trying = false;
            }
            check.ready = job.Command(walking, walk, status);
            return check;
        }
    }
    void Announce(CheckRunner& job) override
    {
        job.Say(std::string("Monitoring daemon: SNMP sub-agent of snmpd on ") + SnmpAddress +
                "; the start of a walk of " + Mib + ":");
        SayHead(job, job.RunFile("walk.out"), 6);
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

std::vector<Program> JobPrograms(Settings const& settings)
{
    namespace fs = std::filesystem;
    auto const& run = settings.run;
    auto const& build = settings.build;
    fs::create_directories(run + "/data");
    fs::create_directories(run + "/log");
    WriteFile(run + "/LoggerConfigurations.json",
              "{\n  \"version\": \"1.0.0\",\n  \"loggers\": [\n    { \"name\": \"spd\", \"libraryPath\": \"" + build +
                  "/QorSpdLogger/libQor.Spd.Logger.so\",\n      \"LoggerPath\": \"" + run +
                  "/log/zarnuboswitchManager\", \"Extension\": \"log\", \"ForceFlush\": true }\n  ]\n}\n");
    std::string const size = std::to_string(settings.outputSize);
    std::string const period = std::to_string(settings.splitPeriod);
    std::vector<Program> programs;

    Program backend{"backend", {}, false, {BackendPort}, std::make_unique<BackendReady>(), nullptr, {}};
    backend.launch.arguments = {build + "/StandIns/SwitchBackend/switch-backend-standin", "--address", "127.0.0.1",
                                "--port", std::to_string(BackendPort)};
    if (settings.controlPort != 0)
    {
        backend.launch.arguments.push_back("--control-port");
        backend.launch.arguments.push_back(std::to_string(settings.controlPort));
        backend.ports.push_back(settings.controlPort);
    }
    programs.push_back(std::move(backend));

    Program manager{"manager",
                    {},
                    true,
                    {ManagerPorts.begin(), ManagerPorts.end()},
                    std::make_unique<ManagerReady>(build + "/Apps/ZarnUboSwitchManager/manager-probe"),
                    nullptr,
                    {}};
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

    // The monitoring daemon polls the manager's monitoring port (9092) and
    // serves the private MIB as AgentX sub-agent of a private snmpd master;
    // both need snmpd, the SNMP tools and the daemon built.
    std::string const monitoring = build + "/Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring";
    std::string const snmpd = SystemTools::Detail::ResolveProgram("snmpd");
    std::string const snmpwalk = SystemTools::Detail::ResolveProgram("snmpwalk");
    std::string const snmpget = SystemTools::Detail::ResolveProgram("snmpget");
    if (!Executable(monitoring) || !Executable(snmpd) || !Executable(snmpwalk) || !Executable(snmpget))
        return programs;
    std::string const snmp = run + "/snmp";
    fs::create_directories(snmp + "/master");
    fs::create_directories(snmp + "/subagent");
    fs::remove(snmp + "/ax.sock");
    // No line per request, no port but the agent address (-I -smux: no SMUX
    // port), and no MIB files, whose absence costs hundreds of warnings.
    WriteFile(snmp + "/snmpd.conf", "master agentx\nagentXSocket unix:" + snmp +
                                        "/ax.sock\nagentaddress udp:" + SnmpAddress +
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
    return programs;
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
