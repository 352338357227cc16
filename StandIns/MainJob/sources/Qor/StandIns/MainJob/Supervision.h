#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// What the supervisor does next, decided by Supervision.
struct Action
{
    enum class Kind
    {
        Start,           // start the program and its ready check
        Say,             // print the text as one line
        ShowOutput,      // print the end of the program's output
        Serve,           // every program is ready: print the serving lines
        Terminate,       // SIGTERM to the program
        Kill,            // SIGKILL to the program and its process group
        ShowClosingLine, // the program has ended during the stop: print its closing line
        Exit             // the job ends with the code
    };
    Kind kind;
    std::size_t program = 0;
    std::string text;
    int code = 0;

    bool operator==(Action const& other) const
    {
        return kind == other.kind && program == other.program && text == other.text && code == other.code;
    }
};
using Actions = std::vector<Action>;

// The job's time bounds.
struct Bounds
{
    std::chrono::seconds ready{30};    // for each step of a program's ready check
    std::chrono::seconds stop{75};     // from a program's SIGTERM to its SIGKILL
    std::chrono::seconds stopNote{5};  // from its SIGTERM to the line that names the wait
    std::chrono::seconds afterKill{5}; // from its SIGKILL to giving it up
};

// What a program's ready check tells at a look.
struct Check
{
    bool ready = false;
    bool trying = false;            // a try of its command is under way
    bool advanced = false;          // it has gone on to its next step, whose bound starts now
    std::string reason;             // why it is not ready yet, when it can tell
    std::vector<std::string> notes; // lines to show now
};

// The main job's decisions, apart from processes and files: the programs start
// one after the other, each once the one before is ready; a signal, a program
// that ends or one that never gets ready stops the job, the programs in
// reverse start order, each with SIGTERM and, once the stop time has passed,
// SIGKILL. A signal during the stop is noted once a kind and does not shorten
// it. Every bound is kept here, against the clock it is given.
class Supervision
{
public:
    using Time = std::chrono::steady_clock::time_point;
    using Clock = std::function<Time()>;

    Supervision(std::vector<std::string> programs, Bounds bounds, Clock clock = &std::chrono::steady_clock::now);

    Actions Begin();
    // A look at the check of the program being started.
    Actions Checked(std::size_t program, Check const& check);
    // reason: why it ended, when the job can tell (a port held by another
    // program); empty: its output tells.
    Actions Ended(std::size_t program, int waitStatus, std::string const& reason = {});
    Actions Received(int signal);
    // Whatever bound of the stop has passed by now.
    Actions TimePassed();
    // The first process of the job's PID namespace ended, and with it every
    // program: nothing is left to stop. A stop a signal began keeps its code.
    Actions NamespaceEnded(int waitStatus);
    // The supervisor itself cannot go on (a program that cannot be started,
    // say): the reason, then the stop. program: the one whose start failed,
    // which never ran, so the stop waits for no end of it.
    Actions Failed(std::string const& reason, std::optional<std::size_t> program = std::nullopt);

    // When TimePassed or a look at the check is due next; none while no
    // bound runs.
    std::optional<Time> Deadline() const;
    bool Stopping() const { return m_phase == Phase::Stopping; }
    bool Done() const { return m_phase == Phase::Done; }

    // "Received SIGTERM."; SIGPIPE tells that the output was closed.
    static std::string ReceivedLine(int signal);
    // " with exit code 1", ": killed by signal 9".
    static std::string HowItEnded(int waitStatus);

private:
    enum class State
    {
        NotStarted,
        Starting,
        Running,
        Ended
    };
    enum class Phase
    {
        Starting,
        Serving,
        Stopping,
        Done
    };

    Actions Ready(std::size_t program);
    Actions NotReady(std::size_t program, std::string const& reason);
    Actions Stop(Actions actions, std::string const& reason, int exitCode);
    Actions StopNext(Actions actions);
    bool Started(std::size_t program) const
    {
        return m_states[program] == State::Starting || m_states[program] == State::Running;
    }

    std::vector<std::string> m_names;
    std::vector<State> m_states;
    Bounds m_bounds;
    Clock m_clock;
    Phase m_phase = Phase::Starting;
    Time m_readyBy;
    std::size_t m_stopping;
    Time m_terminated;
    bool m_waitNoted = false;
    std::optional<Time> m_killed;
    std::set<int> m_noted; // the kinds of signal noted during the stop
    int m_exitCode = 0;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
