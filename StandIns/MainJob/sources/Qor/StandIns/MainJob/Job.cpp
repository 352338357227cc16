#include "Qor/StandIns/MainJob/Job.h"

#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Qor/StandIns/MainJob/FileText.h"
#include "Qor/StandIns/MainJob/PortHolders.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int LockDescriptor = 9;
constexpr std::array<int, 5> JobSignals = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};
// How often a starting program's check is looked at.
constexpr milliseconds CheckTick{200};
// What the job shows of a program's output.
constexpr std::size_t ShownLines = 12;
constexpr std::size_t ShownBytes = 4096;

void UpLoopback()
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

int Milliseconds(Clock::duration duration)
{
    return static_cast<int>(
        std::clamp<long long>(std::chrono::duration_cast<milliseconds>(duration).count() + 1, 0, 1000));
}

} // namespace

Job::Job(Settings settings)
    : m_settings(std::move(settings)),
      m_output(STDOUT_FILENO)
{
    sigset_t set;
    sigemptyset(&set);
    for (int const signal : JobSignals)
        sigaddset(&set, signal);
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
    m_signals = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_signals < 0)
        throw SystemError("signalfd");
    struct stat out
    {
    };
    m_watchOutput = ::fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode));
    // The host's processes, for naming a port's holder; the job's own /proc
    // covers it once the keeper runs.
    m_proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_proc < 0)
        throw SystemError("/proc");
}

Job::~Job()
{
    for (int const fd : {m_signals, m_proc})
    {
        if (fd >= 0)
            ::close(fd);
    }
}

std::string Job::HeldPort(std::vector<int> const& ports, std::string const& program)
{
    pid_t owner = -1;
    for (auto const& candidate : m_programs)
    {
        if (candidate.name == program)
            owner = candidate.process.Pid();
    }
    for (int const port : ports)
    {
        std::string const holders = PortHolders(m_proc, port, owner);
        if (!holders.empty())
            return "port " + std::to_string(port) + " is held by another program: " + holders;
    }
    return {};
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

bool Job::NamespaceEnding()
{
    if (!m_namespaceEnding && m_keeper.Ending())
    {
        m_namespaceEnding = true;
        EndCheck();
    }
    return m_namespaceEnding;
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
    m_starting = index;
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
    bool cut = false;
    for (std::string const& line : Tail(file, ShownLines, ShownBytes, cut))
        Say(line);
    if (cut)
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
                // With the namespace gone, no fork into it succeeds; that
                // end is told of once the keeper has ended.
                if (!NamespaceEnding())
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
            m_programs[action.program].process.Signal(SIGTERM);
            break;
        case Action::Kind::Kill:
            m_programs[action.program].process.KillGroup();
            break;
        case Action::Kind::Stopped:
            if (std::string const closing = m_programs[action.program].ready->Closing(*this); !closing.empty())
                Say(closing);
            break;
        case Action::Kind::Exit:
            EndCheck();
            m_exitCode = action.code;
            break;
        }
    }
}

void Job::ReadSignals()
{
    signalfd_siginfo info{};
    while (::read(m_signals, &info, sizeof info) == sizeof info)
    {
        // A write of ours to a closed output is the same news as a reader
        // that went away.
        bool const ours = info.ssi_signo == SIGPIPE && info.ssi_pid == static_cast<uint32_t>(::getpid());
        if (ours)
            m_output.Close();
        if (!ours || !m_supervision->Stopping())
            Execute(m_supervision->Received(static_cast<int>(info.ssi_signo)));
    }
}

void Job::Reap()
{
    for (std::size_t index = 0; index < m_programs.size(); ++index)
    {
        Program& program = m_programs[index];
        if (!program.process.Running() || !program.process.Reap())
            continue;
        // All that it said is in its file before anything tells of its end.
        if (program.output)
            program.output->Drain();
        // A program ended by the end of the namespace is not to blame; the
        // keeper's end comes once every program is collected.
        if (NamespaceEnding())
            continue;
        std::string const reason = m_starting == index ? HeldPort(program.ports, program.name) : std::string();
        Execute(m_supervision->Ended(index, program.process.Status(), reason));
    }
    if (m_check && !m_checkEnded)
        m_checkEnded = m_check->Reap();
    if (m_keeper.Child().Running() && m_keeper.Child().Reap())
        Execute(m_supervision->NamespaceEnded(m_keeper.Child().Status()));
}

void Job::LookAtCheck()
{
    if (!m_starting || NamespaceEnding())
        return;
    std::size_t const index = *m_starting;
    ReadyCheck& ready = *m_programs[index].ready;
    Check check = ready.Poll(*this);
    check.trying = check.trying || (m_check && !m_checkEnded);
    if (check.ready)
    {
        m_starting.reset();
        ready.Announce(*this);
    }
    Execute(m_supervision->Checked(index, check));
}

void Job::Watch()
{
    // What the loop waits for: the signals, the output's reader going away,
    // the output taking lines, the keeper's end, each program's end and
    // output, the check's end.
    std::vector<pollfd> waits = {{m_signals, POLLIN, 0},
                                 {m_watchOutput ? STDOUT_FILENO : -1, 0, 0},
                                 {m_output.Descriptor(), POLLOUT, 0},
                                 {m_namespaceEnding ? -1 : m_keeper.Link(), POLLIN, 0},
                                 {m_keeper.Child().Running() ? m_keeper.Child().Descriptor() : -1, POLLIN, 0},
                                 {m_check && !m_checkEnded ? m_check->Descriptor() : -1, POLLIN, 0}};
    for (auto const& program : m_programs)
    {
        waits.push_back({program.process.Running() ? program.process.Descriptor() : -1, POLLIN, 0});
        waits.push_back({program.output ? program.output->Descriptor() : -1, POLLIN, 0});
    }
    int timeout = -1;
    if (auto const deadline = m_supervision->Deadline())
        timeout = Milliseconds(*deadline - Clock::now());
    if (m_starting)
        timeout =
            timeout < 0 ? static_cast<int>(CheckTick.count()) : std::min(timeout, static_cast<int>(CheckTick.count()));
    if (::poll(waits.data(), waits.size(), timeout) < 0 && errno != EINTR)
        throw SystemError("poll");

    for (auto& program : m_programs)
    {
        if (program.output)
            program.output->Pump();
    }
    ReadSignals();
    if (m_watchOutput && (waits[1].revents & (POLLERR | POLLHUP)))
    {
        m_watchOutput = false;
        m_output.Close();
        Execute(m_supervision->Received(SIGPIPE));
    }
    m_output.Flush();
    NamespaceEnding();
    Reap();
    LookAtCheck();
    Execute(m_supervision->TimePassed());
}

int Job::Run()
{
    try
    {
        m_programs = JobPrograms(m_settings);
    }
    catch (std::exception const& error)
    {
        Say(std::string("main-job-supervisor: ") + error.what());
        Finish();
        return 1;
    }
    std::vector<std::string> names;
    for (auto const& program : m_programs)
        names.push_back(program.name);
    Bounds bounds;
    bounds.stop = std::chrono::seconds(m_settings.stopSeconds);
    m_supervision.emplace(names, bounds);
    // A signal that came on the way here is news before anything starts.
    ReadSignals();
    if (!m_supervision->Done())
    {
        try
        {
            if (m_settings.ownNetwork)
                UpLoopback();
            m_keeper = Keeper::Start();
        }
        catch (std::exception const& error)
        {
            Say(std::string("main-job-supervisor: ") + error.what());
            Finish();
            return 1;
        }
        Execute(m_supervision->Begin());
    }
    while (!m_supervision->Done())
    {
        try
        {
            Watch();
        }
        catch (std::exception const& error)
        {
            // A check's command cannot start once the namespace is gone,
            // which the keeper's end tells of.
            EndCheck();
            if (!NamespaceEnding())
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
    m_keeper.Child().End();
    std::error_code ignored;
    std::filesystem::remove(RunFile("snmp/ax.sock"), ignored);
    // The last lines, for as long as the bound while the output takes none.
    for (auto const until = Clock::now() + FinalOutputBound; !m_output.Empty() && Clock::now() < until;)
    {
        pollfd out{m_output.Descriptor(), POLLOUT, 0};
        WaitFor(out, std::chrono::duration_cast<milliseconds>(until - Clock::now()));
        m_output.Flush();
    }
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
