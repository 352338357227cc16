/*
 * Runs the job's supervision loop on one thread. The constructor blocks the job's signals and
 * reads them from a signalfd. Run builds the programs, starts the keeper, and feeds each event to
 * the supervision object: signals, program ends, the starting program's ready check, and elapsed
 * time. Execute then carries out the Actions that supervision returns. Watch is one turn, which
 * polls every descriptor at once and then handles output, signals, reaping, the check and time, in
 * that order. m_starting names the program whose check runs. m_namespaceEnding is set once the
 * keeper is ending, and from then on no check is looked at and no failure is reported.
 */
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

// These are blocked and read from the signalfd rather than left to their default action. With
// SIGPIPE blocked, a write to a closed output fails with EPIPE instead of ending the job.
constexpr std::array<int, 5> JobSignals = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};
// How often a starting program's check is looked at.
constexpr milliseconds CheckTick{200};

void UpLoopback()
{
    int const socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // The comma operator adds IFF_UP to the flags just read and writes them back, so only that bit
    // changes. Either ioctl failing leaves up false.
    bool const up = socket >= 0 && ::ioctl(socket, SIOCGIFFLAGS, &request) == 0 &&
                    (request.ifr_flags |= IFF_UP, ::ioctl(socket, SIOCSIFFLAGS, &request) == 0);
    if (socket >= 0)
        ::close(socket);
    if (!up)
        throw SystemError("the loopback interface of the job's network");
}

// One millisecond is added so that poll does not wake just before the deadline. The result is
// clamped to 0..1000, so a past deadline polls without waiting and a far one wakes within a
// second. Example: 0.4 ms left truncates to 0, which gives 1.
int Milliseconds(Clock::duration duration)
{
    return static_cast<int>(
        std::clamp<long long>(std::chrono::duration_cast<milliseconds>(duration).count() + 1, 0, 1000));
}

} // namespace

Job::Job(Settings settings, HostSide& host)
    : m_settings(std::move(settings)),
      m_output(STDOUT_FILENO, m_settings.run + "/job.log", m_settings.outputSize),
      m_host(host)
{
    // The signals are blocked before signalfd is made, so they queue for it instead of acting on
    // the process.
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
    // Only a pipe or socket on stdout is watched for its reader going away.
    m_watchOutput = ::fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode));
}

Job::~Job()
{
    if (m_signals >= 0)
        ::close(m_signals);
}

void Job::Say(std::vector<std::string> const& lines)
{
    for (std::string const& line : lines)
        Say(line);
}

CheckContext Job::Context(std::size_t program) const
{
    // The lambda keeps this and an index, so the context must not be used after the Job or its
    // m_programs change.
    return {m_settings.run, [this, program] { return m_programs[program].HeldPort(m_host); }};
}

void Job::EndCheck()
{
    // Calling this again does nothing, because m_starting is then empty.
    if (m_starting)
        m_programs[*m_starting].ready->End();
    m_starting.reset();
}

void Job::NoteNamespaceEnd()
{
    // This acts only on the first Ending. Later starts that fail, program ends and loop errors are
    // then not reported.
    if (!m_namespaceEnding && m_keeper.Ending())
    {
        m_namespaceEnding = true;
        EndCheck();
    }
}

void Job::Execute(Actions actions)
{
    // What carrying out an action brings (a start that fails) comes after
    // the rest.
    for (std::size_t next = 0; next < actions.size(); ++next)
    {
        // actions grows while it is walked, and insert may reallocate. That is why the loop
        // indexes and copies each action instead of holding a reference.
        Action const action = actions[next];
        Actions more;
        switch (action.kind)
        {
        case Action::Kind::Start:
            try
            {
                m_programs[action.program].Start(m_settings);
                // m_starting moves only after Start returns, so a failed start leaves it as it
                // was.
                m_starting = action.program;
            }
            catch (std::exception const& error)
            {
                // With the namespace gone, no fork into it succeeds; that
                // end is told of once the keeper has ended.
                NoteNamespaceEnd();
                if (!m_namespaceEnding)
                    more = m_supervision->Failed("main-job-supervisor: cannot start " +
                                                     m_programs[action.program].name + ": " + error.what(),
                                                 action.program);
            }
            break;
        case Action::Kind::Say:
            Say(action.text);
            break;
        case Action::Kind::ShowOutput:
            Say(m_programs[action.program].OutputEnd(m_settings.run));
            break;
        case Action::Kind::Serve:
            Say(ServingLines(m_settings.run));
            break;
        case Action::Kind::Terminate:
            // Any running check ends first, whichever program it belongs to.
            EndCheck();
            m_programs[action.program].process.Signal(SIGTERM);
            break;
        case Action::Kind::Kill:
            m_programs[action.program].process.KillGroup();
            break;
        case Action::Kind::ShowClosingLine:
        {
            Program const& program = m_programs[action.program];
            if (std::string const closing = program.ready->Closing(Context(action.program)); !closing.empty())
                Say(closing);
            break;
        }
        case Action::Kind::Exit:
            EndCheck();
            m_exitCode = action.code;
            break;
        }
        actions.insert(actions.end(), more.begin(), more.end());
    }
}

void Job::ReadSignals()
{
    signalfd_siginfo info{};
    // The signalfd does not block, so this reads whole records until none is left.
    while (::read(m_signals, &info, sizeof info) == sizeof info)
    {
        // A write of ours to a closed output is the same news as a reader
        // that went away.
        bool const ours = info.ssi_signo == SIGPIPE && info.ssi_pid == static_cast<uint32_t>(::getpid());
        if (ours)
            m_output.Close();
        // The job's own SIGPIPE is passed on only while supervision is not already stopping. Any
        // other signal always is.
        if (!ours || !m_supervision->Stopping())
            Execute(m_supervision->Received(static_cast<int>(info.ssi_signo)));
    }
}

void Job::Reap()
{
    NoteNamespaceEnd();
    for (std::size_t index = 0; index < m_programs.size(); ++index)
    {
        Program& program = m_programs[index];
        // Only a process that is running and that Reap now collects goes on.
        if (!program.process.Running() || !program.process.Reap())
            continue;
        // All that it said is in its file before anything tells of its end.
        if (program.output)
            program.output->Drain();
        // A program ended by the end of the namespace is not to blame; the
        // keeper's end comes once every program is collected.
        if (m_namespaceEnding)
            continue;
        // Only the starting program's end carries a reason: what HeldPort reports for it.
        std::string const reason = m_starting == index ? program.HeldPort(m_host) : std::string();
        Execute(m_supervision->Ended(index, program.process.Status(), reason));
    }
    // The keeper is collected after the programs, so their ends are told first in the same turn.
    if (m_keeper.Child().Running() && m_keeper.Child().Reap())
        Execute(m_supervision->NamespaceEnded(m_keeper.Child().Status()));
}

void Job::LookAtCheck()
{
    NoteNamespaceEnd();
    if (!m_starting || m_namespaceEnding)
        return;
    std::size_t const index = *m_starting;
    ReadyCheck& ready = *m_programs[index].ready;
    Check check = ready.Poll(Context(index));
    // While the check's command still has a descriptor, the check counts as trying.
    check.trying = check.trying || ready.Descriptor() >= 0;
    Say(check.notes);
    if (check.ready)
    {
        // The check ends before its announcement, and Checked still receives the index taken
        // above.
        EndCheck();
        Say(ready.Announce(Context(index)));
    }
    Execute(m_supervision->Checked(index, check));
}

void Job::Watch()
{
    // What the loop waits for: the signals, the output's reader going away,
    // the output taking lines, the keeper's end, the check's command's end,
    // each program's end and output.
    int const check = m_starting ? m_programs[*m_starting].ready->Descriptor() : -1;
    // waits[1] asks for no events, and poll still reports POLLERR and POLLHUP for it. A negative
    // descriptor makes poll skip an entry, so each entry keeps its index.
    std::vector<pollfd> waits = {{m_signals, POLLIN, 0},
                                 {m_watchOutput ? STDOUT_FILENO : -1, 0, 0},
                                 {m_output.Descriptor(), POLLOUT, 0},
                                 {m_namespaceEnding ? -1 : m_keeper.Link(), POLLIN, 0},
                                 {m_keeper.Child().Running() ? m_keeper.Child().Descriptor() : -1, POLLIN, 0},
                                 {check, POLLIN, 0}};
    for (auto const& program : m_programs)
    {
        waits.push_back({program.process.Running() ? program.process.Descriptor() : -1, POLLIN, 0});
        waits.push_back({program.output ? program.output->Descriptor() : -1, POLLIN, 0});
    }
    int timeout = -1;
    if (auto const deadline = m_supervision->Deadline())
        timeout = Milliseconds(*deadline - Clock::now());
    // While a program is starting, poll wakes at least every CheckTick. For example, a deadline
    // 750 ms away gives 200, and so does no deadline.
    if (m_starting)
        timeout =
            timeout < 0 ? static_cast<int>(CheckTick.count()) : std::min(timeout, static_cast<int>(CheckTick.count()));
    // EINTR is not an error: the turn goes on with whatever is ready.
    if (::poll(waits.data(), waits.size(), timeout) < 0 && errno != EINTR)
        throw SystemError("poll");

    // Outputs are pumped every turn, whatever poll reported for them.
    for (auto& program : m_programs)
    {
        if (program.output)
            program.output->Pump();
    }
    ReadSignals();
    // A hangup or error on stdout is handled like a SIGPIPE, and only once, because watching
    // stops.
    if (m_watchOutput && (waits[1].revents & (POLLERR | POLLHUP)))
    {
        m_watchOutput = false;
        m_output.Close();
        Execute(m_supervision->Received(SIGPIPE));
    }
    m_output.Flush();
    Reap();
    LookAtCheck();
    // TimePassed comes last, after the turn's events have been handled.
    Execute(m_supervision->TimePassed());
}

int Job::Run()
{
    try
    {
        // If this fails, the run ends with 1 before any supervision exists.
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
    // Only the stop bound comes from the settings.
    bounds.stop = std::chrono::seconds(m_settings.stopSeconds);
    m_supervision.emplace(names, bounds);
    // A signal that came on the way here is news before anything starts.
    ReadSignals();
    // A signal read above may already have finished supervision, in which case nothing is started.
    if (!m_supervision->Done())
    {
        try
        {
            if (m_settings.ownNetwork)
                UpLoopback();
            m_keeper = Keeper::Start(Keeper::StartBound, m_output.Log().Descriptor());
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
            // An error in a turn does not end the loop. Unless the namespace is ending, it becomes
            // a failure for supervision.
            Watch();
        }
        catch (std::exception const& error)
        {
            // A check's command cannot start once the namespace is gone,
            // which the keeper's end tells of.
            EndCheck();
            NoteNamespaceEnd();
            if (!m_namespaceEnding)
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
        // Programs end before the keeper, and each output is drained after its process has ended.
        program.process.End(Process::EndBound);
        if (program.output)
            program.output->Drain();
    }
    // The keeper's end ends whatever is left in the job's PID namespace.
    m_keeper.Child().End(Process::EndBound);
    std::error_code ignored;
    // With the error_code overload, a socket file that is already gone raises no exception.
    std::filesystem::remove(m_settings.run + "/snmp/ax.sock", ignored);
    m_output.Log().Append("(the job ended with exit code " + std::to_string(m_exitCode) + ")");
    // The last lines, for as long as the bound while the output takes none.
    for (auto const until = Clock::now() + FinalOutputBound; !m_output.Empty() && Clock::now() < until;)
    {
        pollfd out{m_output.Descriptor(), POLLOUT, 0};
        // Each pass waits at most the time left before the bound, then flushes what the output
        // will take.
        WaitFor(out, std::chrono::duration_cast<milliseconds>(until - Clock::now()));
        m_output.Flush();
    }
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
