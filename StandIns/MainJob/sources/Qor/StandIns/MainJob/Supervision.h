#pragma once

#include <cstddef>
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
        Start,      // start the program and its ready check
        Say,        // print the text as one line
        ShowOutput, // print the end of the program's output
        Serve,      // every program is ready: print the serving lines
        Terminate,  // SIGTERM to the program
        Kill,       // SIGKILL to the program and its process group
        Stopped,    // the program has ended during the stop
        Exit        // the job ends with the code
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

// The main job's decisions, apart from processes and files: the programs start
// one after the other, each once the one before is ready; a signal, a program
// that ends or one that never gets ready stops the job, the programs in
// reverse start order, each with SIGTERM and, once the stop time has passed,
// SIGKILL. A signal during the stop is noted and does not shorten it.
class Supervision
{
public:
    Supervision(std::vector<std::string> programs, int readySeconds, int stopSeconds);

    Actions Begin();
    Actions Ready(std::size_t program);
    // reason: why the check failed, when it can tell (empty: the program's
    // output tells).
    Actions NotReady(std::size_t program, std::string const& reason);
    Actions Ended(std::size_t program, int waitStatus);
    Actions Received(int signal);
    Actions StopTimePassed(std::size_t program);
    // The supervisor itself cannot go on (a program that cannot be started,
    // say): the reason, then the stop.
    Actions Failed(std::string const& reason);

    bool Stopping() const { return m_phase == Phase::Stopping; }
    bool Done() const { return m_phase == Phase::Done; }

    // "Received SIGTERM."; SIGPIPE tells that the output was closed.
    static std::string ReceivedLine(int signal);
    // " with exit code 1", ": killed by signal 9".
    static std::string Ending(int waitStatus);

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

    Actions Stop(Actions actions, std::string const& reason, int exitCode);
    Actions StopNext(Actions actions);
    bool Started(std::size_t program) const
    {
        return m_states[program] == State::Starting || m_states[program] == State::Running;
    }

    std::vector<std::string> m_names;
    std::vector<State> m_states;
    int m_readySeconds;
    int m_stopSeconds;
    Phase m_phase = Phase::Starting;
    std::size_t m_stopping;
    int m_exitCode = 0;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
