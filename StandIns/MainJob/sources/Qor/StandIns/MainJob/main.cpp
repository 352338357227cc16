// The main job's supervisor: main-job-supervisor <build folder> <run folder>.
// run-main.sh execs it in the appliance sandbox with the job's signals
// blocked (so none that came before is lost) and the run folder's lock on
// descriptor 9, which every program of the job keeps. It starts the stand-in
// backend, the manager, snmpd and the monitoring daemon, each once the one
// before is ready, in a PID namespace whose first process ends with the
// supervisor, however it ends; then it waits in one loop for a signal, a
// program's end or a check's, and stops the programs in reverse order.
//
// Settings (environment): QOR_MAIN_STOP_TIME (75), QOR_MAIN_OUTPUT_SIZE
// (1048576), QOR_MAIN_SPLIT_PERIOD (10), QOR_MAIN_OWN_NETWORK=1,
// QOR_MAIN_BACKEND_CONTROL_PORT.

#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Qor/StandIns/MainJob/OutputFile.h"
#include "Qor/StandIns/MainJob/PortHolders.h"
#include "Qor/StandIns/MainJob/Process.h"
#include "Qor/StandIns/MainJob/Supervision.h"
#include "Qor/SystemTools/ChildLaunch.h"

namespace
{

using namespace Qor::StandIns::MainJob;
using Clock = std::chrono::steady_clock;

constexpr int LockDescriptor = 9;
constexpr int ReadySeconds = 30;
constexpr std::array<int, 5> JobSignals = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};
constexpr char const* Mib = "1.3.6.1.4.1.8642.3.5.1";
constexpr char const* SnmpAddress = "127.0.0.1:10161";
constexpr int ShownLines = 12;

long Setting(char const* name, long fallback)
{
    char const* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    long const value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0)
        throw std::runtime_error(std::string(name) + " \"" + text + "\" is not a number of 0 or more");
    return value;
}

std::string ReadFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(std::string const& path, std::string const& text)
{
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> Lines(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The first (or the last) line of a file that begins with the prefix; empty
// when none does.
std::string LineOf(std::string const& path, std::string const& prefix, bool last = false)
{
    std::string found;
    for (auto const& line : Lines(ReadFile(path)))
    {
        if (line.rfind(prefix, 0) == 0 && (last || found.empty()))
            found = line;
    }
    return found;
}

// The first lines of a file, each indented, as one text.
std::string Head(std::string const& path, std::size_t count)
{
    std::string text;
    auto const lines = Lines(ReadFile(path));
    for (std::size_t index = 0; index < lines.size() && index < count; ++index)
        text += (index ? "\n  " : "  ") + lines[index];
    return text;
}

bool Executable(std::string const& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

// The job's own lines on standard output; nothing once its reader has gone.
class Output
{
public:
    void Say(std::string const& line)
    {
        if (m_closed)
            return;
        std::string const text = line + "\n";
        for (std::size_t done = 0; done < text.size();)
        {
            ssize_t const written = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
            {
                m_closed = m_closed || errno == EPIPE;
                return;
            }
            done += static_cast<std::size_t>(written);
        }
    }
    void Close() { m_closed = true; }

private:
    bool m_closed = false;
};

struct Settings
{
    std::string build;
    std::string run;
    int stopSeconds = 75;
    long outputSize = 1048576;
    long splitPeriod = 10;
    bool ownNetwork = false;
    std::string controlPort;
};

class Job;

// A program's ready check: polled at each tick and when its command ends.
class ReadyCheck
{
public:
    virtual ~ReadyCheck() = default;
    virtual bool Poll(Job& job) = 0;
    Clock::time_point deadline;
    std::string reason; // why it is not ready yet, when it can tell
};

struct Program
{
    std::string name;
    Launch launch;
    bool writesOwnOutput = false; // "redirect_output:": its standard error goes to <name>.err
    std::unique_ptr<ReadyCheck> ready;
    std::unique_ptr<OutputFile> output;
    Process process;
};

// The job's PID namespace's first process. It collects what is left to it and
// ends, and with it every process of the namespace, when the supervisor does
// (its parent-death signal); it mounts the namespace's own /proc, which the
// daemons read as theirs.
[[noreturn]] void Keep(int lifeline, int mounted, pid_t supervisor)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGUSR1);
    ::sigprocmask(SIG_SETMASK, &set, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
    auto const supervisorGone = [lifeline]
    {
        pollfd end{lifeline, 0, 0};
        return ::poll(&end, 1, 0) > 0 && (end.revents & (POLLHUP | POLLERR)) != 0;
    };
    if (supervisorGone())
        ::_exit(1);
    int result = ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0 ? 0 : errno;
    ssize_t const written = ::write(mounted, &result, sizeof result);
    (void)written;
    ::close(mounted);
    for (;;)
    {
        siginfo_t info{};
        if (::sigwaitinfo(&set, &info) == SIGUSR1 && supervisorGone())
        {
            std::string const line = "The job's supervisor (pid " + std::to_string(supervisor) +
                                     ") ended without a stop; every program of the job ends with it.\n";
            ssize_t const said = ::write(STDERR_FILENO, line.data(), line.size());
            (void)said;
            ::kill(-1, SIGKILL);
            ::_exit(1);
        }
        while (::waitpid(-1, nullptr, WNOHANG) > 0)
        {
        }
    }
}

class Job
{
public:
    explicit Job(Settings settings);
    ~Job();
    int Run();

    // Runs a check's command, its output into the file: false while it runs
    // (it is started when none runs), then true once, with its status.
    bool Command(std::vector<std::string> const& arguments, std::string const& output, int& status);
    int Proc() const { return m_proc; }
    pid_t PidOf(std::string const& name) const;
    std::string RunFile(std::string const& name) const { return m_settings.run + "/" + name; }
    void Say(std::string const& line) { m_output.Say(line); }
    std::string const& Probe() const { return m_probe; }
    std::string const& SnmpWalk() const { return m_snmpwalk; }
    std::string const& SnmpGet() const { return m_snmpget; }

private:
    void Prepare();
    void StartKeeper();
    void Start(std::size_t index);
    void Announce(std::size_t index);
    void Execute(Actions const& actions);
    void Serve();
    void ShowOutput(std::size_t index);
    // No program is being started any more: its check, and the check's
    // command, end.
    void EndCheck();
    void Finish();

    Settings m_settings;
    Output m_output;
    std::vector<Program> m_programs;
    std::optional<Supervision> m_supervision;
    int m_signals = -1;
    int m_proc = -1;
    int m_lifeline = -1;
    Process m_keeper;
    std::optional<Process> m_check;
    bool m_checkEnded = false;
    std::optional<std::size_t> m_starting;
    std::optional<Clock::time_point> m_stopDeadline;
    std::size_t m_stopping = 0;
    int m_exitCode = 1;
    bool m_watchOutput = false;
    std::string m_probe;
    std::string m_snmpwalk;
    std::string m_snmpget;
};

// The backend is ready once it has printed its ready line.
class BackendReady : public ReadyCheck
{
public:
    bool Poll(Job& job) override
    {
        return !LineOf(job.RunFile("backend.out"), "ready ").empty();
    }
};

// The manager is ready once it listens on each of its ports itself and
// answers a call there; a port held by another program is named with it.
class ManagerReady : public ReadyCheck
{
public:
    bool Poll(Job& job) override
    {
        static constexpr std::array<int, 3> Ports = {9090, 9091, 9092};
        while (m_port < Ports.size())
        {
            std::string const port = std::to_string(Ports[m_port]);
            if (!m_probing)
            {
                std::string const holders = PortHolders(job.Proc(), Ports[m_port], job.PidOf("manager"));
                if (!holders.empty())
                {
                    reason = "port " + port + " is held by another program: " + holders;
                    return false;
                }
            }
            int status = 0;
            std::string const answer = job.RunFile("probe-" + port + ".out");
            m_probing = !job.Command({job.Probe(), "--port", port}, answer, status);
            if (m_probing)
                return false;
            if (status != 0)
            {
                auto const lines = Lines(ReadFile(answer));
                reason = "port " + port + ": " + (lines.empty() ? Qor::StandIns::MainJob::Supervision::Ending(status)
                                                                : lines.back());
                return false;
            }
            ++m_port;
        }
        return true;
    }

private:
    std::size_t m_port = 0;
    bool m_probing = false;
};

// snmpd is ready once its AgentX socket is there.
class SnmpdReady : public ReadyCheck
{
public:
    bool Poll(Job& job) override
    {
        struct stat status{};
        return ::stat(job.RunFile("snmp/ax.sock").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
    }
};

// The monitoring daemon is ready once a walk of the MIB shows its objects;
// then the job waits (bounded) for its first collection, which sets the
// Ethernet count (the MIB's first scalar), and walks the MIB again to show it.
class MonitoringReady : public ReadyCheck
{
public:
    bool Poll(Job& job) override
    {
        std::string const walk = job.RunFile("walk.out");
        std::vector<std::string> const walking = {job.SnmpWalk(), "-v2c", "-c", "public", "-On", SnmpAddress,
                                                  Mib};
        int status = 0;
        for (;;)
        {
            if (m_stage == Stage::Walk)
            {
                if (!job.Command(walking, walk, status))
                    return false;
                if (status != 0 || !ShowsObjects(ReadFile(walk)))
                    return false;
                m_stage = Stage::Collected;
                m_collectedBy = Clock::now() + std::chrono::seconds(ReadySeconds);
                deadline = m_collectedBy + std::chrono::seconds(ReadySeconds);
            }
            if (m_stage == Stage::Collected)
            {
                if (Clock::now() >= m_collectedBy)
                {
                    job.Say("Monitoring daemon: no collection within " + std::to_string(ReadySeconds) + " s (see " +
                            job.RunFile("monitoring.out") + "); the MIB holds no data yet.");
                    m_stage = Stage::Shown;
                    continue;
                }
                std::string const count = job.RunFile("collected.out");
                if (!job.Command({job.SnmpGet(), "-v2c", "-c", "public", "-Oqv", SnmpAddress,
                                  std::string(Mib) + ".1.1.0"},
                                 count, status))
                    return false;
                std::string const value = ReadFile(count);
                if (status != 0 || value.empty() || value[0] < '1' || value[0] > '9')
                    return false;
                m_stage = Stage::Shown;
            }
            return job.Command(walking, walk, status);
        }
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
};

Job::Job(Settings settings)
    : m_settings(std::move(settings))
{
    sigset_t set;
    sigemptyset(&set);
    for (int const signal : JobSignals)
        sigaddset(&set, signal);
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
    m_signals = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_signals < 0)
        throw SystemError("signalfd");
    struct stat out{};
    m_watchOutput = ::fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode));
    // The host's processes, for naming a port's holder; the job's own /proc
    // covers it once the keeper runs.
    m_proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_proc < 0)
        throw SystemError("/proc");
}

Job::~Job()
{
    for (int const fd : {m_signals, m_proc, m_lifeline})
    {
        if (fd >= 0)
            ::close(fd);
    }
}

pid_t Job::PidOf(std::string const& name) const
{
    for (auto const& program : m_programs)
    {
        if (program.name == name)
            return program.process.Pid();
    }
    return -1;
}

void Job::Prepare()
{
    namespace fs = std::filesystem;
    auto const& run = m_settings.run;
    auto const& build = m_settings.build;
    if (m_settings.ownNetwork)
    {
        int const socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq request{};
        std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        bool const up = socket >= 0 && ::ioctl(socket, SIOCGIFFLAGS, &request) == 0 &&
                        (request.ifr_flags |= IFF_UP, ::ioctl(socket, SIOCSIFFLAGS, &request) == 0);
        if (socket >= 0)
            ::close(socket);
        if (!up)
            throw SystemError("the loopback interface of the job's network");
    }
    fs::create_directories(run + "/data");
    fs::create_directories(run + "/log");
    WriteFile(run + "/LoggerConfigurations.json",
              "{\n  \"version\": \"1.0.0\",\n  \"loggers\": [\n    { \"name\": \"spd\", \"libraryPath\": \"" + build +
                  "/QorSpdLogger/libQor.Spd.Logger.so\",\n      \"LoggerPath\": \"" + run +
                  "/log/zarnuboswitchManager\", \"Extension\": \"log\", \"ForceFlush\": true }\n  ]\n}\n");
    m_probe = build + "/Apps/ZarnUboSwitchManager/manager-probe";
    std::string const size = std::to_string(m_settings.outputSize);
    std::string const period = std::to_string(m_settings.splitPeriod);

    Program backend{"backend", {}, false, std::make_unique<BackendReady>(), nullptr, {}};
    backend.launch.arguments = {build + "/StandIns/SwitchBackend/switch-backend-standin", "--address", "127.0.0.1",
                                "--port", "1976"};
    if (!m_settings.controlPort.empty())
    {
        backend.launch.arguments.push_back("--control-port");
        backend.launch.arguments.push_back(m_settings.controlPort);
    }
    m_programs.push_back(std::move(backend));

    Program manager{"manager", {}, true, std::make_unique<ManagerReady>(), nullptr, {}};
    manager.launch.arguments = {build + "/Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager",
                                "redirect_output:" + run + "/manager.out",
                                "redirect_output_file_size:" + size,
                                "redirect_output_split_period:" + period,
                                "logger_configurations_path:" + run + "/LoggerConfigurations.json",
                                "remote_ip_address:127.0.0.1",
                                "remote_port_number:1976",
                                "data_setup_folder:" + run + "/data",
                                "log_level:Info"};
    m_programs.push_back(std::move(manager));

    // The monitoring daemon polls the manager's monitoring port (9092) and
    // serves the private MIB as AgentX sub-agent of a private snmpd master;
    // both need snmpd, the SNMP tools and the daemon built.
    std::string const monitoring = build + "/Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring";
    std::string const snmpd = Qor::SystemTools::Detail::ResolveProgram("snmpd");
    m_snmpwalk = Qor::SystemTools::Detail::ResolveProgram("snmpwalk");
    m_snmpget = Qor::SystemTools::Detail::ResolveProgram("snmpget");
    if (!Executable(monitoring) || !Executable(snmpd) || !Executable(m_snmpwalk) || !Executable(m_snmpget))
        return;
    std::string const snmp = run + "/snmp";
    fs::create_directories(snmp + "/master");
    fs::create_directories(snmp + "/subagent");
    fs::remove(snmp + "/ax.sock");
    // No line per request, no port but the agent address (-I -smux: no SMUX
    // port), and no MIB files, whose absence costs hundreds of warnings.
    WriteFile(snmp + "/snmpd.conf", "master agentx\nagentXSocket unix:" + snmp + "/ax.sock\nagentaddress udp:" +
                                        SnmpAddress + "\nrocommunity public 127.0.0.1\n"
                                                      "dontLogTCPWrappersConnects yes\n");
    WriteFile(snmp + "/zarnubo-snmpd.conf", "agentXSocket unix:" + snmp + "/ax.sock\nagentxPingInterval 1\n");
    Program master{"snmpd", {}, false, std::make_unique<SnmpdReady>(), nullptr, {}};
    master.launch.arguments = {snmpd, "-f", "-Lo", "-C", "-c", snmp + "/snmpd.conf", "-I", "-smux", "-m", ""};
    master.launch.environment = {"SNMP_PERSISTENT_DIR=" + snmp + "/master"};
    m_programs.push_back(std::move(master));
    Program agent{"monitoring", {}, true, std::make_unique<MonitoringReady>(), nullptr, {}};
    agent.launch.arguments = {monitoring,
                              "remote_ip_address:127.0.0.1",
                              "remote_port_number:9092",
                              "collect_metrics_period:5",
                              "data_setup_folder:" + run + "/data",
                              "redirect_output:" + run + "/monitoring.out",
                              "redirect_output_file_size:" + size,
                              "redirect_output_split_period:" + period};
    agent.launch.environment = {"SNMPCONFPATH=" + snmp, "SNMP_PERSISTENT_DIR=" + snmp + "/subagent"};
    m_programs.push_back(std::move(agent));
}

void Job::StartKeeper()
{
    int lifeline[2], mounted[2];
    if (::pipe2(lifeline, O_CLOEXEC) != 0 || ::pipe2(mounted, O_CLOEXEC) != 0)
        throw SystemError("pipe");
    if (::unshare(CLONE_NEWPID) != 0)
        throw SystemError("a PID namespace for the job");
    pid_t const supervisor = ::getpid();
    pid_t const keeper = ::fork();
    if (keeper == 0)
    {
        ::close(lifeline[1]);
        ::close(mounted[0]);
        Keep(lifeline[0], mounted[1], supervisor);
    }
    ::close(lifeline[0]);
    ::close(mounted[1]);
    m_lifeline = lifeline[1];
    if (keeper < 0)
    {
        ::close(mounted[0]);
        throw SystemError("fork");
    }
    int error = ESRCH;
    ssize_t got;
    while ((got = ::read(mounted[0], &error, sizeof error)) < 0 && errno == EINTR)
    {
    }
    ::close(mounted[0]);
    if (got != sizeof error || error != 0)
    {
        ::kill(keeper, SIGKILL);
        ::waitpid(keeper, nullptr, 0);
        errno = got == sizeof error ? error : ESRCH;
        throw SystemError("the job's /proc");
    }
    m_keeper = Process::Adopt(keeper);
}

bool Job::Command(std::vector<std::string> const& arguments, std::string const& output, int& status)
{
    if (m_check && m_checkEnded)
    {
        status = m_check->Status();
        m_check.reset();
        m_checkEnded = false;
        return true;
    }
    if (m_check)
        return false;
    int const file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int const nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Launch launch;
    launch.arguments = arguments;
    launch.standardInput = nothing;
    launch.standardOutput = file;
    launch.standardError = file;
    try
    {
        m_check.emplace(launch);
    }
    catch (...)
    {
        ::close(file);
        ::close(nothing);
        throw;
    }
    ::close(file);
    ::close(nothing);
    return false;
}

void Job::EndCheck()
{
    m_starting.reset();
    m_check.reset();
    m_checkEnded = false;
}

void Job::Start(std::size_t index)
{
    Program& program = m_programs[index];
    std::string const own = RunFile(program.name + (program.writesOwnOutput ? ".err" : ".out"));
    program.output = std::make_unique<OutputFile>(own, m_settings.outputSize);
    Launch launch = program.launch;
    int const nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // A daemon writes and splits its output file itself; it is appended to,
    // so that it also gets what comes before the daemon takes it over.
    int const out = program.writesOwnOutput ? ::open(RunFile(program.name + ".out").c_str(),
                                                     O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)
                                            : program.output->ProgramEnd();
    launch.standardInput = nothing;
    launch.standardOutput = out;
    launch.standardError = program.output->ProgramEnd();
    launch.keptDescriptor = ::fcntl(LockDescriptor, F_GETFD) >= 0 ? LockDescriptor : -1;
    std::exception_ptr failure;
    try
    {
        program.process = Process(launch);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    ::close(nothing);
    if (program.writesOwnOutput && out >= 0)
        ::close(out);
    program.output->CloseProgramEnd();
    if (failure)
        std::rethrow_exception(failure);
    program.ready->deadline = Clock::now() + std::chrono::seconds(ReadySeconds);
    m_starting = index;
}

void Job::Announce(std::size_t index)
{
    std::string const& name = m_programs[index].name;
    if (name == "backend")
    {
        Say("Stand-in backend: " + LineOf(RunFile("backend.out"), "ready "));
    }
    else if (name == "manager")
    {
        Say("Manager: " + LineOf(RunFile("manager.out"), "project name:"));
        Say("Through the manager on port 9090:");
        Say(Head(RunFile("probe-9090.out"), 6));
    }
    else if (name == "monitoring")
    {
        Say(std::string("Monitoring daemon: SNMP sub-agent of snmpd on ") + SnmpAddress +
            "; the start of a walk of " + Mib + ":");
        Say(Head(RunFile("walk.out"), 6));
    }
}

void Job::Serve()
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    Say("");
    Say("Serving on 9090, 9091 and 9092 in front of the stand-in on 1976, in the appliance sandbox");
    Say(std::string("(host name ") + host + "; appliance files in " + RunFile("appliance") + ").");
    Say("Output in " + m_settings.run + " (manager.out, log/). Press Ctrl-C to stop.");
}

void Job::ShowOutput(std::size_t index)
{
    std::string const file = RunFile(m_programs[index].name + ".out");
    auto const lines = Lines(ReadFile(file));
    std::size_t const first = lines.size() > ShownLines ? lines.size() - ShownLines : 0;
    for (std::size_t line = first; line < lines.size(); ++line)
        Say(lines[line]);
    if (first > 0)
        Say("(all of it in " + file + ")");
}

void Job::Execute(Actions const& actions)
{
    for (Action const& action : actions)
    {
        switch (action.kind)
        {
        case Action::Kind::Start:
            try
            {
                Start(action.program);
            }
            catch (std::exception const& error)
            {
                Execute(m_supervision->Failed("main-job-supervisor: cannot start " +
                                              m_programs[action.program].name + ": " + error.what()));
            }
            break;
        case Action::Kind::Say:
            Say(action.text);
            break;
        case Action::Kind::ShowOutput:
            ShowOutput(action.program);
            break;
        case Action::Kind::Serve:
            Serve();
            break;
        case Action::Kind::Terminate:
            EndCheck();
            m_stopping = action.program;
            m_programs[action.program].process.Signal(SIGTERM);
            m_stopDeadline = Clock::now() + std::chrono::seconds(m_settings.stopSeconds);
            break;
        case Action::Kind::Kill:
            m_programs[action.program].process.KillGroup();
            m_stopDeadline.reset();
            break;
        case Action::Kind::Stopped:
            m_stopDeadline.reset();
            if (m_programs[action.program].name == "manager")
            {
                std::string const closing = LineOf(RunFile("manager.out"), "--- The End With Exit Code", true);
                if (!closing.empty())
                    Say(closing);
            }
            break;
        case Action::Kind::Exit:
            EndCheck();
            m_exitCode = action.code;
            break;
        }
    }
}

int Job::Run()
{
    std::vector<std::string> names;
    try
    {
        Prepare();
        StartKeeper();
    }
    catch (std::exception const& error)
    {
        std::cerr << "main-job-supervisor: " << error.what() << std::endl;
        return 1;
    }
    for (auto const& program : m_programs)
        names.push_back(program.name);
    m_supervision.emplace(names, ReadySeconds, m_settings.stopSeconds);
    Execute(m_supervision->Begin());
    while (!m_supervision->Done())
    {
        try
        {
            // What the loop waits for: the signals, the reader of the
            // output, each program's end and output, the check's end.
            std::vector<pollfd> waits = {{m_signals, POLLIN, 0}, {m_watchOutput ? STDOUT_FILENO : -1, 0, 0}};
            for (auto const& program : m_programs)
            {
                waits.push_back({program.process.Running() ? program.process.Descriptor() : -1, POLLIN, 0});
                waits.push_back({program.output ? program.output->Descriptor() : -1, POLLIN, 0});
            }
            waits.push_back({m_check && !m_checkEnded ? m_check->Descriptor() : -1, POLLIN, 0});
            int timeout = -1;
            if (m_starting)
                timeout = 200;
            if (m_stopDeadline)
            {
                auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(*m_stopDeadline - Clock::now());
                timeout = static_cast<int>(std::max<long long>(0, std::min<long long>(left.count() + 1, 1000)));
            }
            if (::poll(waits.data(), waits.size(), timeout) < 0 && errno != EINTR)
                throw SystemError("poll");

            for (auto& program : m_programs)
            {
                if (program.output)
                    program.output->Pump();
            }
            signalfd_siginfo info{};
            while (::read(m_signals, &info, sizeof info) == sizeof info)
            {
                // A write of ours to a closed output is the same news as a
                // reader that went away.
                bool const ours = info.ssi_signo == SIGPIPE && info.ssi_pid == static_cast<uint32_t>(::getpid());
                if (ours)
                    m_output.Close();
                if (!ours || !m_supervision->Stopping())
                    Execute(m_supervision->Received(static_cast<int>(info.ssi_signo)));
            }
            if (m_watchOutput && (waits[1].revents & (POLLERR | POLLHUP)))
            {
                m_watchOutput = false;
                m_output.Close();
                Execute(m_supervision->Received(SIGPIPE));
            }
            for (std::size_t index = 0; index < m_programs.size(); ++index)
            {
                Program& program = m_programs[index];
                if (program.process.Running() && program.process.Reap())
                {
                    // All that it said is in its file before anything tells of its end.
                    if (program.output)
                        program.output->Drain();
                    Execute(m_supervision->Ended(index, program.process.Status()));
                }
            }
            if (m_check && !m_checkEnded)
                m_checkEnded = m_check->Reap();
            if (m_starting)
            {
                std::size_t const index = *m_starting;
                ReadyCheck& check = *m_programs[index].ready;
                if (check.Poll(*this))
                {
                    m_starting.reset();
                    Announce(index);
                    Execute(m_supervision->Ready(index));
                }
                // As with a check in a loop, a try begun in time may end
                // after the bound and still count, up to once more the bound.
                else if (Clock::now() >= check.deadline &&
                         (!m_check || m_checkEnded ||
                          Clock::now() >= check.deadline + std::chrono::seconds(ReadySeconds)))
                {
                    EndCheck();
                    Execute(m_supervision->NotReady(index, check.reason));
                }
            }
            if (m_stopDeadline && Clock::now() >= *m_stopDeadline)
            {
                m_stopDeadline.reset();
                Execute(m_supervision->StopTimePassed(m_stopping));
            }
        }
        catch (std::exception const& error)
        {
            EndCheck();
            Execute(m_supervision->Failed(std::string("main-job-supervisor: ") + error.what()));
        }
    }
    Finish();
    return m_exitCode;
}

void Job::Finish()
{
    EndCheck();
    for (auto& program : m_programs)
    {
        program.process.End();
        if (program.output)
            program.output->Drain();
    }
    // The keeper's end ends whatever is left in the job's PID namespace.
    m_keeper.End();
    std::error_code ignored;
    std::filesystem::remove(RunFile("snmp/ax.sock"), ignored);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: main-job-supervisor BUILD_FOLDER RUN_FOLDER" << std::endl;
        return 2;
    }
    try
    {
        Settings settings;
        settings.build = argv[1];
        settings.run = argv[2];
        settings.stopSeconds = static_cast<int>(Setting("QOR_MAIN_STOP_TIME", 75));
        settings.outputSize = Setting("QOR_MAIN_OUTPUT_SIZE", 1048576);
        settings.splitPeriod = Setting("QOR_MAIN_SPLIT_PERIOD", 10);
        char const* network = std::getenv("QOR_MAIN_OWN_NETWORK");
        settings.ownNetwork = network && std::string(network) == "1";
        char const* control = std::getenv("QOR_MAIN_BACKEND_CONTROL_PORT");
        settings.controlPort = control ? control : "";
        Job job(std::move(settings));
        return job.Run();
    }
    catch (std::exception const& error)
    {
        std::cerr << "main-job-supervisor: " << error.what() << std::endl;
        return 1;
    }
}
