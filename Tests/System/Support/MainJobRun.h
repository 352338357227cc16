#pragma once

// The main job (scripts/run-main.sh) as a user runs it, for the tests that
// start it: its process group, its output (a file, a pipe or a terminal),
// its settings, the processes and namespaces below it, and the stand-ins of
// its tools and programs.

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "QorSwitchApi/GeneralPurpose.h"
#include "QorZarnAPI/Management.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendControl.h"
#include "Support/ChildCommand.h"
#include "Support/ManagerProcess.h"
#include "Support/ServiceProbes.h"
#include "Support/SwitchClients.h"
#include "Support/WaitUntil.h"

#include <net/if.h>
#include <sys/ioctl.h>

namespace MainJobTest
{

using namespace QorSystemTest;
using namespace std::chrono_literals;

inline constexpr int ManagerPort = 9090;
inline constexpr int BackendControlPort = 1977;
// The job's root, as this machine knows it (scripts/appliance-sandbox/job-ids.sh).
inline constexpr uid_t JobRootHere = 1879048192;

// What this machine's files and host name hold; a missing file is nullopt.
struct HostState
{
    std::vector<std::optional<std::string>> files;
    std::string hostname;

    static HostState Now()
    {
        HostState state;
        for (char const* path : {"/etc/hostname", "/etc/network/interfaces", "/etc/hosts"})
        {
            std::ifstream in(path, std::ios::binary);
            if (!in)
            {
                state.files.emplace_back();
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            state.files.emplace_back(text.str());
        }
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        state.hostname = name;
        return state;
    }
    bool operator==(HostState const& other) const { return files == other.files && hostname == other.hostname; }
};

// True when this process may create the namespaces the main job needs.
inline bool NamespacesAllowed()
{
    pid_t const child = ::fork();
    if (child == 0)
    {
        int const quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("unshare", "unshare", "--mount", "--uts", "--net", "true", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Why the appliance sandbox cannot run here; empty when it can.
inline std::string SandboxRefusal()
{
    if (::geteuid() != 0)
        return "the appliance sandbox needs root";
    if (!NamespacesAllowed())
        return "this kernel refuses mount, UTS and network namespaces (unshare)";
    return {};
}

// How a test starts the main job.
struct JobSettings
{
    // Put first in PATH (empty: PATH as it is).
    std::string searchPath;
    // Where the job's programs are.
    std::string buildFolder = QOR_TEST_BINARY_DIR;
    // Standard output into a pipe that the test reads (as `run-main.sh | tee`
    // does) instead of the log file.
    bool pipedOutput = false;
    // Standard output on a pseudo-terminal whose screen the test reads.
    bool terminal = false;
    // Standard error on that pipe or terminal too (else the output file).
    bool errorsToReader = false;
    // The user the script runs as (0: root, as the test runs), in a group
    // of the same number.
    uid_t user = 0;
    // Run the build step too (with the build tools found on searchPath).
    bool build = false;
    // More settings of the job (name, value).
    std::vector<std::pair<std::string, std::string>> environment;
    // The job's output file (empty: main-job.log in the run folder).
    std::string outputFile;
};

inline JobSettings Piped()
{
    JobSettings settings;
    settings.pipedOutput = true;
    return settings;
}

inline JobSettings FromBuild(std::string const& buildFolder)
{
    JobSettings settings;
    settings.buildFolder = buildFolder;
    return settings;
}

// A file of /proc, empty when its process has gone meanwhile.
inline std::string ReadProc(std::string const& path)
{
    std::string text;
    int const fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<size_t>(got));
    ::close(fd);
    return text;
}

// The processes of this machine.
inline std::vector<pid_t> Processes()
{
    std::vector<pid_t> processes;
    if (DIR* proc = ::opendir("/proc"))
    {
        while (dirent const* entry = ::readdir(proc))
        {
            if (pid_t const pid = static_cast<pid_t>(std::atoi(entry->d_name)); pid > 0)
                processes.push_back(pid);
        }
        ::closedir(proc);
    }
    return processes;
}

// A process's parent; 0 once it is gone.
inline pid_t ParentOf(pid_t pid)
{
    std::string const stat = ReadProc("/proc/" + std::to_string(pid) + "/stat");
    if (stat.rfind(')') == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

inline bool DescendsFrom(pid_t pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 64; ++depth)
    {
        pid = ParentOf(pid);
        if (pid == ancestor)
            return true;
    }
    return false;
}

// The inode of a process's namespace of the kind ("pid", "net"); 0 once it
// is gone.
inline ino_t NamespaceOf(pid_t pid, char const* kind = "pid")
{
    struct stat status
    {
    };
    return ::stat(("/proc/" + std::to_string(pid) + "/ns/" + kind).c_str(), &status) == 0 ? status.st_ino : 0;
}

// The main job's script as a process group of its own, as a terminal's shell
// starts it; the destructor ends what still runs. A job that could not be
// started (a failed fork) has no process: it is never waited for or
// signalled.
class MainJob
{
public:
    explicit MainJob(std::string const& runFolder, JobSettings const& settings = {})
        : m_output(settings.outputFile.empty() ? runFolder + "/main-job.log" : settings.outputFile)
    {
        std::string const script = std::string(QOR_TEST_SOURCE_DIR) + "/scripts/run-main.sh";
        // Emptied here, so that no read sees what an earlier job wrote there.
        std::filesystem::create_directories(std::filesystem::path(m_output).parent_path());
        std::ofstream(m_output, std::ios::trunc);
        int pipe[2] = {-1, -1};
        if (settings.pipedOutput && ::pipe2(pipe, O_CLOEXEC) != 0)
            return;
        // The terminal's other side: its screen, and where keys are typed.
        if (settings.terminal && ::openpty(&pipe[0], &pipe[1], nullptr, nullptr, nullptr) != 0)
            return;
        for (int const end : pipe)
        {
            if (end >= 0)
                ::fcntl(end, F_SETFD, FD_CLOEXEC);
        }
        bool const read = settings.pipedOutput || settings.terminal;
        m_terminal = settings.terminal;
        m_pid = ::fork();
        if (m_pid < 0)
        {
            if (read)
            {
                ::close(pipe[0]);
                ::close(pipe[1]);
            }
            return;
        }
        if (m_pid == 0)
        {
            ::setpgid(0, 0);
            // As from a terminal's shell, whatever this test was started with.
            for (int const signal : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGTERM})
                ::signal(signal, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            int const out = ::open(m_output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(read ? pipe[1] : out, STDOUT_FILENO);
            ::dup2(read && settings.errorsToReader ? pipe[1] : out, STDERR_FILENO);
            if (!settings.build)
                ::setenv("QOR_MAIN_SKIP_BUILD", "1", 1);
            ::unsetenv("CI");
            ::setenv("QOR_MAIN_OWN_NETWORK", "1", 1);
            ::setenv("QOR_MAIN_BUILD_DIR", settings.buildFolder.c_str(), 1);
            ::setenv("QOR_MAIN_RUN_DIR", runFolder.c_str(), 1);
            ::setenv("QOR_MAIN_BACKEND_CONTROL_PORT", std::to_string(BackendControlPort).c_str(), 1);
            if (!settings.searchPath.empty())
            {
                char const* path = std::getenv("PATH");
                ::setenv("PATH", (settings.searchPath + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
            }
            for (auto const& [name, value] : settings.environment)
                ::setenv(name.c_str(), value.c_str(), 1);
            if (settings.user != 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(settings.user) != 0 || ::setuid(settings.user) != 0))
                ::_exit(126);
            ::execl("/bin/bash", "bash", script.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (read)
        {
            ::close(pipe[1]);
            m_reader = pipe[0];
            ::fcntl(m_reader, F_SETFL, O_NONBLOCK);
        }
    }
    ~MainJob()
    {
        for (auto const& [space, held] : m_namespaces)
            ::close(held);
        CloseOutput();
        if (m_pid <= 0 || m_ended)
            return;
        ::kill(-m_pid, SIGTERM);
        if (!Wait(20s))
        {
            ::kill(-m_pid, SIGKILL);
            Wait(5s);
        }
    }

    pid_t Pid() const { return m_pid; }
    // Notes the PID namespaces of the job's processes (those below the
    // script, in a namespace other than this test's).
    void Observe()
    {
        if (m_pid <= 0 || m_ended)
            return;
        ino_t const own = NamespaceOf(::getpid());
        for (pid_t const pid : Processes())
        {
            ino_t const space = NamespaceOf(pid);
            if (space == 0 || space == own || m_namespaces.count(space) > 0 || !DescendsFrom(pid, m_pid))
                continue;
            // Held open, so that its number is not given to a namespace of
            // another job once this one is gone.
            int const held = ::open(("/proc/" + std::to_string(pid) + "/ns/pid").c_str(), O_RDONLY | O_CLOEXEC);
            struct stat status
            {
            };
            if (held >= 0 && ::fstat(held, &status) == 0 && status.st_ino == space)
                m_namespaces.emplace(space, held);
            else if (held >= 0)
                ::close(held);
        }
    }
    // True once Observe has seen a PID namespace of the job.
    bool Seen() const { return !m_namespaces.empty(); }
    // True once the script has ended and no process is left in any PID
    // namespace of the job; false while none was seen, since then nothing
    // could be checked.
    bool Gone() { return Left().empty(); }
    // What keeps the job from being gone, for the messages of failed checks.
    std::string Left()
    {
        if (!m_ended)
            return "the script still runs";
        if (m_namespaces.empty())
            return "no PID namespace of the job was seen";
        std::string left;
        for (pid_t const pid : Processes())
        {
            if (m_namespaces.count(NamespaceOf(pid)) > 0)
                left +=
                    "pid " + std::to_string(pid) + ": " + ReadProc("/proc/" + std::to_string(pid) + "/cmdline") + "\n";
        }
        return left;
    }
    // True while the script runs.
    bool Running()
    {
        if (m_pid <= 0 || m_ended)
            return false;
        Wait(0s);
        return !m_ended;
    }
    // A job signal to the script, or to its whole process group as a
    // terminal sends it.
    void Signal(int signal, bool wholeGroup = false)
    {
        Observe();
        if (m_pid > 0 && !m_ended)
            ::kill(wholeGroup ? -m_pid : m_pid, signal);
    }
    // Standard error and output, with what the pipe holds so far.
    std::string Output() { return ReadWholeFile(m_output) + PipedOutput(); }
    // What the pipe (or the terminal's screen, without its carriage
    // returns) holds so far.
    std::string const& PipedOutput()
    {
        char chunk[4096];
        for (ssize_t got; m_reader >= 0 && (got = ::read(m_reader, chunk, sizeof chunk)) > 0;)
        {
            for (ssize_t at = 0; at < got; ++at)
            {
                if (!m_terminal || chunk[at] != '\r')
                    m_piped += chunk[at];
            }
        }
        return m_piped;
    }
    // True once every writer of the output pipe has closed it (what it held
    // is read first): no process holds the job's output any more.
    bool OutputEnded()
    {
        char chunk[4096];
        for (ssize_t got; m_reader >= 0;)
        {
            got = ::read(m_reader, chunk, sizeof chunk);
            if (got == 0)
                return true;
            if (got < 0)
                return false;
            m_piped.append(chunk, static_cast<std::size_t>(got));
        }
        return false;
    }
    // Keys typed on the job's terminal (Ctrl-S: "\x13").
    void Type(std::string const& keys)
    {
        if (m_terminal && m_reader >= 0)
        {
            EXPECT_EQ(::write(m_reader, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
        }
    }
    // How the job stands, then its output: for the messages of failed checks.
    std::string Describe()
    {
        std::string state = "the job still runs";
        if (m_ended && WIFEXITED(m_status))
            state = "the job ended with exit code " + std::to_string(WEXITSTATUS(m_status));
        else if (m_ended && WIFSIGNALED(m_status))
            state = "the job was killed by signal " + std::to_string(WTERMSIG(m_status));
        return state + "; its output:\n" + Output();
    }
    // Closes the reading end of the output pipe, as a reader that ends.
    void CloseOutput()
    {
        if (m_reader >= 0)
            ::close(m_reader);
        m_reader = -1;
    }

    // False when the job ended or did not print its serving line in time.
    bool WaitUntilServing()
    {
        if (m_pid <= 0)
            return false;
        for (auto until = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < until;)
        {
            Observe();
            if (Output().find("Press Ctrl-C to stop.") != std::string::npos)
                return true;
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_ended = true;
                m_status = status;
                return false;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // Sends the signal to the script, or to the job's whole process group as a
    // terminal does (signal 0: only waits); the wait status, once ended within
    // the bound.
    std::optional<int> Stop(int signal, bool wholeGroup = false, std::chrono::seconds bound = 30s)
    {
        if (m_pid <= 0)
            return std::nullopt;
        if (signal != 0)
            Signal(signal, wholeGroup);
        if (!Wait(bound))
            return std::nullopt;
        return m_status;
    }

private:
    bool Wait(std::chrono::seconds bound)
    {
        if (m_pid <= 0)
            return false;
        if (m_ended)
            return true;
        for (auto until = std::chrono::steady_clock::now() + bound;;)
        {
            Observe();
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_ended = true;
                m_status = status;
                return true;
            }
            if (std::chrono::steady_clock::now() >= until)
                return false;
            std::this_thread::sleep_for(50ms);
        }
    }

    std::string m_output;
    pid_t m_pid = -1;
    std::map<ino_t, int> m_namespaces; // each held open
    int m_reader = -1;
    bool m_terminal = false;
    std::string m_piped;
    bool m_ended = false;
    int m_status = 0;
};

// Writes an executable script, making its folder.
inline void WriteScript(std::string const& path, std::string const& text)
{
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

inline char const* const MonitoringProgram = "Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring";

// A build folder with this build's manager, probe, logging plug-in and
// stand-in board (and monitoring daemon when asked), and the given shell
// script as the stand-in backend.
inline std::string BuildWithBackend(TemporaryFolder const& folder, std::string const& backendScript,
                                    bool withMonitoring = false)
{
    namespace fs = std::filesystem;
    std::string const build = folder / "build";
    std::string const real = QOR_TEST_BINARY_DIR;
    std::vector<char const*> programs = {"Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager",
                                         "Apps/ZarnUboSwitchManager/manager-probe", "QorSpdLogger/libQor.Spd.Logger.so",
                                         "StandIns/MainJob/main-job-supervisor",
                                         "StandIns/ServiceBoard/service-board-standin"};
    if (withMonitoring)
        programs.push_back(MonitoringProgram);
    for (char const* program : programs)
    {
        fs::create_directories(fs::path(build + "/" + program).parent_path());
        fs::create_symlink(real + "/" + program, build + "/" + program);
    }
    WriteScript(build + "/StandIns/SwitchBackend/switch-backend-standin", backendScript);
    return build;
}

// True when the job runs the monitoring daemon under a private snmpd.
inline bool Monitored()
{
    return std::system("command -v snmpd > /dev/null && command -v snmpwalk > /dev/null") == 0 &&
           ::access((std::string(QOR_TEST_BINARY_DIR) + "/" + MonitoringProgram).c_str(), X_OK) == 0;
}

// The run folder's job.log ends with how the job ended.
inline ::testing::AssertionResult LogTellsTheEnd(std::string const& run, int code)
{
    std::string const log = ReadWholeFile(run + "/job.log");
    std::string const ended = "(the job ended with exit code " + std::to_string(code) + ")\n";
    if (log.size() >= ended.size() && log.compare(log.size() - ended.size(), ended.size(), ended) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "job.log does not end with " << ended << "it holds:\n" << log;
}

// A dpkg-query that finds none of the packages installed, so that the
// install has packages to install (with the apt-get of the folder).
inline void NothingInstalled(std::string const& folder)
{
    WriteScript(folder + "/dpkg-query", "#!/bin/sh\nexit 1\n");
}

// Build tools that only record their calls ("name arguments") in the file.
inline std::string RecordingBuildTools(std::string const& folder, std::string const& calls,
                                       std::string const& cmakeOutput = {})
{
    for (char const* tool : {"cmake", "apt-get"})
        WriteScript(folder + "/" + tool, "#!/bin/sh\necho \"${0##*/} $*\" >> '" + calls + "'\n" +
                                             (std::string(tool) == "cmake" ? cmakeOutput : "") + "exit 0\n");
    return folder;
}

// The size of a file, -1 when there is none.
inline long long SizeOf(std::string const& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// A file that is there and within the bound.
inline ::testing::AssertionResult Within(std::string const& path, long long bound)
{
    long long const size = SizeOf(path);
    if (size < 0)
        return ::testing::AssertionFailure() << path << " is not there";
    if (size > bound)
        return ::testing::AssertionFailure() << path << " has " << size << " bytes, beyond " << bound;
    return ::testing::AssertionSuccess();
}

// Moves this thread into the job's network namespace (the job's shell runs in
// it), so that 127.0.0.1 is the sandbox's loopback.
inline bool JoinNetwork(pid_t pid)
{
    int const fd = ::open(("/proc/" + std::to_string(pid) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool const joined = ::setns(fd, CLONE_NEWNET) == 0;
    ::close(fd);
    return joined;
}

// The job's network, once there is one: this thread joins it.
inline bool JoinTheJobsNetwork(MainJob& job)
{
    return QorTest::WaitUntil(
               [&] {
                   return NamespaceOf(job.Pid(), "net") != 0 &&
                          NamespaceOf(job.Pid(), "net") != NamespaceOf(::getpid(), "net");
               },
               60s, 20ms) &&
           JoinNetwork(job.Pid());
}

// The stand-in backend, once the file is there (none: at once), so that a
// test can first take what it needs in the job's network. The file is to be
// in the run folder, which the sandbox shows as it is: elsewhere the root's
// overlay may never show a file made after its first look.
inline std::string BackendAfter(std::string const& go = {})
{
    return "#!/bin/bash\n" + (go.empty() ? std::string() : "until [ -e '" + go + "' ]; do sleep 0.1; done\n") +
           "exec " QOR_TEST_BINARY_DIR "/StandIns/SwitchBackend/switch-backend-standin \"$@\"\n";
}

// A child of the test that holds the run folder's lock, as a program of a
// job killed a moment ago does, until it is ended; the lock's file holds
// the pid of a process that is gone.
class LockHolder
{
public:
    explicit LockHolder(std::string const& run)
    {
        std::filesystem::create_directories(run);
        std::string const lock = run + "/job.lock";
        pid_t const gone = ::fork();
        if (gone == 0)
            ::_exit(0);
        if (gone > 0)
            ::waitpid(gone, nullptr, 0);
        std::ofstream(lock) << gone << "\n";
        std::string const held = run + "/../held";
        m_pid = ::fork();
        if (m_pid == 0)
        {
            int const fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            std::ofstream(held).flush();
            ::pause();
            ::_exit(0);
        }
        m_held = m_pid > 0 && QorTest::WaitUntil([&] { return ::access(held.c_str(), F_OK) == 0; }, 30s, 5ms);
    }
    ~LockHolder() { End(); }
    void End()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    bool Held() const { return m_held; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_held = false;
};

// A job whose backend waits until Go(), with the calling thread in the job's
// network, so that a test can first take what it needs there.
class WaitingJob
{
public:
    explicit WaitingJob(TemporaryFolder const& folder)
        : m_go(folder / "run/taken"),
          m_job(folder / "run", FromBuild(BuildWithBackend(folder, BackendAfter(m_go))))
    {
        m_joined = JoinTheJobsNetwork(m_job);
    }
    MainJob& Job() { return m_job; }
    // False when this thread could not join the job's network.
    bool Joined() const { return m_joined; }
    void Go() const { std::ofstream(m_go).flush(); }

private:
    std::string m_go;
    MainJob m_job;
    bool m_joined = false;
};

// The first process for which the predicate holds, given its id and its
// command line (its arguments each ended by a NUL); -1: none.
inline pid_t FindProcess(std::function<bool(pid_t pid, std::string const& command)> const& predicate)
{
    for (pid_t const pid : Processes())
    {
        if (predicate(pid, ReadProc("/proc/" + std::to_string(pid) + "/cmdline")))
            return pid;
    }
    return -1;
}

// The process below the job's script whose program path ends with the given
// name (-1: none).
inline pid_t JobProgram(pid_t job, std::string const& name)
{
    return FindProcess(
        [&](pid_t pid, std::string const& command)
        {
            std::string const program = command.substr(0, command.find('\0'));
            return program.size() >= name.size() &&
                   program.compare(program.size() - name.size(), name.size(), name) == 0 && DescendsFrom(pid, job);
        });
}

// A way of stopping the job, for tables of cases.
struct StopSignal
{
    char const* what;
    int signal;
    bool wholeGroup;    // to the script's process group, as a terminal sends it
    char const* reason; // the line the job prints first
};

// A build tool set whose build, once it has said "[3/12]" as Ninja does, runs
// a compiler until it is stopped; the compiler takes a moment to end and says
// when it has ("running", "ended" in the file).
inline JobSettings BuildingUntilStopped(TemporaryFolder const& folder, std::string const& compiler)
{
    JobSettings settings;
    settings.build = true;
    settings.searchPath = RecordingBuildTools(folder / "tools", folder / "build-tools.log",
                                              "case \"$*\" in *--build*)\n"
                                              "  echo '[3/12] Building CXX object x.o'\n"
                                              "  bash -c 'trap \"sleep 1; echo ended >> " +
                                                  compiler +
                                                  "; exit 1\" TERM\n"
                                                  "    echo running > " +
                                                  compiler + "\n    while :; do sleep 0.1; done' &\n  wait ;;\nesac\n");
    return settings;
}

inline std::size_t Count(std::string const& text, std::string const& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

template <typename Call>
inline void Management(Call const& call)
{
    QorSystemTest::Call<QorZarnAPI::ManagementClient>(ManagerPort, "Management", call);
}

// A backend that ignores SIGTERM: a shell that runs the stand-in and waits
// for it, and ends only on SIGKILL.
inline std::string const BackendIgnoringSigterm =
    "#!/bin/bash\ntrap '' TERM\n" QOR_TEST_BINARY_DIR "/StandIns/SwitchBackend/switch-backend-standin \"$@\" &\nwait\n";

// Lines of a bash script that takes the place of a tool: they record
// "started" in the state file, wait until the go file is there (or the state
// file is gone with the test's folder) and record "ended"; a signal that
// reaches them is recorded as "got SIGNAL".
inline std::string Pause(std::string const& state, std::string const& go)
{
    return "for s in HUP INT QUIT PIPE TERM; do trap \"echo got $s >> '" + state + "'\" $s; done\necho started >> '" +
           state + "'\nuntil [ -e '" + go + "' ] || [ ! -e '" + state + "' ]; do sleep 0.1; done\necho ended >> '" +
           state + "'\n";
}

inline bool Says(MainJob& job, std::string const& line, std::chrono::seconds bound = 60s)
{
    return QorTest::WaitUntil([&] { return job.Output().find(line) != std::string::npos; }, bound, 50ms);
}

// The job's PID namespace's first process: the supervisor's child that runs
// its program too, in a PID namespace other than the supervisor's (its host
// side stays in the supervisor's) (-1: none).
inline pid_t KeeperOf(pid_t job)
{
    auto const space = [](pid_t pid)
    {
        char link[64] = {};
        ssize_t const got = ::readlink(("/proc/" + std::to_string(pid) + "/ns/pid").c_str(), link, sizeof link - 1);
        return std::string(link, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    };
    return FindProcess(
        [&](pid_t pid, std::string const& command)
        {
            return ParentOf(pid) == job && command.find("/main-job-supervisor") != std::string::npos &&
                   space(pid) != space(job);
        });
}

// True once the loopback interface of the calling thread's network is up.
inline bool LoopbackUp()
{
    int const socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool const up = socket >= 0 && ::ioctl(socket, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_UP);
    if (socket >= 0)
        ::close(socket);
    return up;
}

// A program that listens on a TCP port of 127.0.0.1 (or of the address
// given), in the network of the thread that makes it once its loopback is
// up, its command line as given (a line break in it too), or its program's
// with the arguments given; it ends with the object.
class PortListener
{
public:
    // address: an IPv4 one, or an IPv6 one, for which the socket is made
    // IPv6-only.
    PortListener(std::string const& folder, int port, std::string const& command,
                 std::string const& address = "127.0.0.1", std::vector<std::string> const& arguments = {})
    {
        std::string const bound = folder + "/listener-" + std::to_string(port) + ".log";
        bool const v6 = address.find(':') != std::string::npos;
        std::string const where =
            v6 ? "AF_INET6, pack_sockaddr_in6(" + std::to_string(port) + ", inet_pton(AF_INET6, \"" + address + "\"))"
               : "AF_INET, pack_sockaddr_in(" + std::to_string(port) + ", inet_aton(\"" + address + "\"))";
        std::string const script = std::string(arguments.empty() ? "$0 = $ARGV[0]; " : "") + "my ($f, $a) = (" + where +
                                   "); socket(my $s, $f, SOCK_STREAM, 0) or die \"socket: $!\\n\";"
                                   " setsockopt($s, SOL_SOCKET, SO_REUSEADDR, 1);" +
                                   (v6 ? " setsockopt($s, IPPROTO_IPV6, IPV6_V6ONLY, 1);" : "") +
                                   " bind($s, $a) or die \"bind: $!\\n\"; listen($s, 5) or die \"listen: $!\\n\";"
                                   " print \"bound\\n\"; close STDOUT; sleep 600;";
        std::vector<std::string> argv = {"perl", "-MSocket=:all", "-e", script};
        if (arguments.empty())
            argv.push_back(command);
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> pointers;
        for (auto& argument : argv)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        QorTest::WaitUntil(LoopbackUp, 30s, 20ms);
        pid_t const child = ::fork();
        if (child == 0)
        {
            int const out = ::open(bound.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::execvp("perl", pointers.data());
            ::_exit(127);
        }
        m_pid = child;
        m_pidfd = child > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, child, 0)) : -1;
        m_bound = QorTest::WaitUntil([&] { return ReadWholeFile(bound) == "bound\n"; }, 30s, 20ms);
        m_log = ReadWholeFile(bound);
    }
    ~PortListener()
    {
        if (m_pidfd >= 0)
        {
            ::syscall(SYS_pidfd_send_signal, m_pidfd, SIGKILL, nullptr, 0);
            ::close(m_pidfd);
        }
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    bool Bound() const { return m_bound; }
    pid_t Pid() const { return m_pid; }
    // What it said: "bound", or why it could not bind.
    std::string const& Log() const { return m_log; }

private:
    pid_t m_pid = -1;
    int m_pidfd = -1;
    bool m_bound = false;
    std::string m_log;
};

} // namespace MainJobTest
