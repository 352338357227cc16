// The main job's decisions, case by case, against a clock of the test's: a
// signal in each phase, a program that ends in each phase or never gets ready,
// one deaf to SIGTERM, signals during the stop, the end of the job's process
// namespace.

#include <csignal>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Qor/StandIns/MainJob/Supervision.h"

using Qor::StandIns::MainJob::Action;
using Qor::StandIns::MainJob::Actions;
using Qor::StandIns::MainJob::Bounds;
using Qor::StandIns::MainJob::Check;
using Qor::StandIns::MainJob::Supervision;

namespace
{

// Wait statuses as waitpid reports them: the exit code sits in the second byte, so 1 << 8 is exit
// code 1 and 255 << 8 exit code 255, while a killed program's status is just the signal number.
constexpr int Exited0 = 0;
constexpr int Exited1 = 1 << 8;
constexpr int Killed9 = SIGKILL;

// One event for the supervision.
struct Event
{
    // Each kind maps to one call in DecidesEachCase: Look to Checked, Ended to Ended, Signal to
    // Received, After to moving the clock then TimePassed, NamespaceEnd to NamespaceEnded, Failed
    // to Failed.
    enum Kind
    {
        Look,
        Ended,
        Signal,
        After,
        NamespaceEnd,
        Failed
    } kind;
    std::size_t program = 0;
    int value = 0;         // the wait status, the signal or the seconds that pass
    std::string text = {}; // the reason
    // Read only for Look events.
    Check check = {};
    // Empty for a failure of the supervisor itself; set to a program's index when that program's
    // start failed.
    std::optional<std::size_t> failedStart = {}; // the program whose start failed
};

// Check is filled positionally: a true first field means ready, NotYet passes its reason and
// whether a try is under way, and Advanced sets the third field, which the case "each step of a
// check gets the bound anew" shows restarts the bound.
Check Ready()
{
    return {true, false, false, {}, {}};
}
Check NotYet(std::string reason = {}, bool trying = false)
{
    return {false, trying, false, std::move(reason), {}};
}
Check Advanced()
{
    return {false, false, true, {}, {}};
}

Event LookAt(std::size_t program, Check check)
{
    // Events are aggregates filled in field order, so fields left out keep their defaults.
    return {Event::Look, program, 0, {}, std::move(check)};
}
Event ReadyOf(std::size_t program)
{
    return LookAt(program, Ready());
}
Event EndOf(std::size_t program, int status, std::string reason = {})
{
    // The reason is what the job reports about the end; it follows the "ended before it was ready"
    // line after a colon.
    return {Event::Ended, program, status, std::move(reason)};
}
Event SignalOf(int signal)
{
    return {Event::Signal, 0, signal};
}
// Seconds pass; then the supervision hears of the time.
Event After(int seconds)
{
    return {Event::After, 0, seconds};
}
Event NamespaceEndOf(int status)
{
    return {Event::NamespaceEnd, 0, status};
}
Event Failure(std::string reason)
{
    return {Event::Failed, 0, 0, std::move(reason)};
}
Event StartFailure(std::size_t program, std::string reason)
{
    return {Event::Failed, 0, 0, std::move(reason), {}, program};
}

// An action's program is an index into Names, whose order is also the start order; a case uses its
// first `programs` entries.
std::vector<std::string> const Names = {"backend", "manager", "snmpd", "monitoring"};

// The actions as lines: "start manager", "say Received SIGTERM.", "exit 143".
std::vector<std::string> Transcript(Actions const& actions)
{
    std::vector<std::string> lines;
    for (Action const& action : actions)
    {
        std::string const& name = Names[action.program];
        switch (action.kind)
        {
        case Action::Kind::Start:
            lines.push_back("start " + name);
            break;
        case Action::Kind::Say:
            lines.push_back("say " + action.text);
            break;
        case Action::Kind::ShowOutput:
            lines.push_back("show " + name);
            break;
        case Action::Kind::Serve:
            lines.push_back("serve");
            break;
        case Action::Kind::Terminate:
            lines.push_back("term " + name);
            break;
        case Action::Kind::Kill:
            lines.push_back("kill " + name);
            break;
        case Action::Kind::ShowClosingLine:
            lines.push_back("stopped " + name);
            break;
        case Action::Kind::Exit:
            lines.push_back("exit " + std::to_string(action.code));
            break;
        }
    }
    return lines;
}

struct Case
{
    char const* what;
    std::size_t programs; // the first ones of Names
    std::vector<Event> events;
    std::vector<std::string> expected; // after Begin's "start backend"
    // When not 0 it is passed to Received before Begin, and Begin then starts nothing.
    int signalBefore = 0;              // a signal read before Begin
};

// Both programs of a two-program case ready: backend's readiness starts manager, and manager's
// brings "serve".
std::vector<Event> const AllReady = {ReadyOf(0), ReadyOf(1)};

// events is taken by value, so the shared AllReady is copied, never changed.
std::vector<Event> Then(std::vector<Event> events, std::vector<Event> const& more)
{
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

// Exit codes read from the transcripts: 128 plus the signal number when a signal began the stop
// (SIGTERM 143, SIGINT 130, SIGHUP 129, SIGPIPE 141, SIGQUIT 131), else 1 when a program's end, a
// missed bound, a failure or the namespace's end began it. Programs stop one at a time in the
// reverse of their start order. With default Bounds a check gets 30 s, the waiting line comes 5 s
// after SIGTERM and SIGKILL at 75 s: in the deaf case After(4) and After(1) bring the line,
// After(3) and After(67) reach 75 s.
std::vector<Case> const Cases = {
    {"all ready, then SIGTERM: the programs stop in reverse order",
     2,
     Then(AllReady, {SignalOf(SIGTERM), EndOf(1, Exited0), EndOf(0, Exited0)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "stopped manager", "term backend", "stopped backend", "exit 143"}},
    {"the four programs, Ctrl-C while serving",
     4,
     {ReadyOf(0), ReadyOf(1), ReadyOf(2), ReadyOf(3), SignalOf(SIGINT), EndOf(3, Exited0), EndOf(2, Exited0),
      EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "start snmpd", "start monitoring", "serve", "say ", "say Received SIGINT.",
      "say Stopping monitoring snmpd manager backend...", "term monitoring", "stopped monitoring", "term snmpd",
      "stopped snmpd", "term manager", "stopped manager", "term backend", "stopped backend", "exit 130"}},
    {"a signal while the first program starts",
     2,
     {SignalOf(SIGHUP), EndOf(0, Exited0)},
     {"say ", "say Received SIGHUP.", "say Stopping backend...", "term backend", "stopped backend", "exit 129"}},
    {"a closed output while the second program starts: the one starting is stopped too",
     2,
     {ReadyOf(0), SignalOf(SIGPIPE), EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "say ", "say Received SIGPIPE (the output was closed).", "say Stopping manager backend...",
      "term manager", "stopped manager", "term backend", "stopped backend", "exit 141"}},
    {"the program that starts ends before it is ready: its output is shown",
     2,
     {ReadyOf(0), EndOf(1, Exited1), EndOf(0, Exited0)},
     {"start manager", "say manager ended before it was ready with exit code 1:", "show manager", "say ",
      "say Stopping backend...", "term backend", "stopped backend", "exit 1"}},
    {"the first program ends before it is ready: nothing is left to stop",
     2,
     {EndOf(0, Exited1)},
     {"say backend ended before it was ready with exit code 1:", "show backend", "say ", "exit 1"}},
    {"an earlier program ends while a later one starts",
     2,
     {ReadyOf(0), EndOf(0, Killed9), EndOf(1, Exited0)},
     {"start manager", "say ", "say backend ended: killed by signal 9", "say Stopping manager...", "term manager",
      "stopped manager", "exit 1"}},
    {"a program ends while serving",
     2,
     Then(AllReady, {EndOf(1, 255 << 8), EndOf(0, Exited0)}),
     {"start manager", "serve", "say ", "say manager ended with exit code 255", "say Stopping backend...",
      "term backend", "stopped backend", "exit 1"}},
    {"a program that ends during the stop, before its turn, is not signalled",
     2,
     Then(AllReady, {SignalOf(SIGTERM), EndOf(0, Killed9), EndOf(1, Exited0)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "stopped manager", "exit 143"}},
    {"a program deaf to SIGTERM: after 5 s the wait is named, after the stop time it gets SIGKILL",
     2,
     Then(AllReady, {SignalOf(SIGTERM), EndOf(1, Exited0), After(4), After(1), After(3), After(67), EndOf(0, Killed9)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "stopped manager", "term backend", "say waiting for backend to stop, up to 75 s...", "kill backend",
      "say backend did not stop within 75 s; killed", "stopped backend", "exit 143"}},
    {"each program of the stop gets its own bound and its own line",
     2,
     Then(AllReady, {SignalOf(SIGINT), After(6), EndOf(1, Exited0), After(6), EndOf(0, Exited0)}),
     {"start manager", "serve", "say ", "say Received SIGINT.", "say Stopping manager backend...", "term manager",
      "say waiting for manager to stop, up to 75 s...", "stopped manager", "term backend",
      "say waiting for backend to stop, up to 75 s...", "stopped backend", "exit 130"}},
    {"a program that SIGKILL does not end is given up, and the stop goes on",
     2,
     Then(AllReady, {SignalOf(SIGTERM), After(75), After(4), After(1), EndOf(0, Exited0)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "kill manager", "say manager did not stop within 75 s; killed",
      "say manager had not ended 5 s after its SIGKILL; the stop goes on without it", "term backend", "stopped backend",
      "exit 143"}},
    {"signals during the stop: each kind is noted once, none changes anything",
     2,
     Then(AllReady,
          {SignalOf(SIGTERM), SignalOf(SIGINT), SignalOf(SIGINT), SignalOf(SIGTERM), EndOf(1, Exited0),
           SignalOf(SIGPIPE), SignalOf(SIGINT), SignalOf(SIGTERM), After(75), EndOf(0, Killed9), SignalOf(SIGHUP)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "say Received SIGINT during the stop; the stop goes on.",
      "say Received SIGTERM during the stop; the stop goes on.", "stopped manager", "term backend",
      "say Received SIGPIPE during the stop; the stop goes on.", "kill backend",
      "say backend did not stop within 75 s; killed", "stopped backend", "exit 143"}},
    {"a signal that came before the start: nothing starts",
     2,
     {ReadyOf(0), EndOf(0, Exited0)},
     {"say ", "say Received SIGTERM.", "exit 143"},
     SIGTERM},
    {"not ready, with the reason",
     2,
     {ReadyOf(0), After(30), LookAt(1, NotYet("port 9091 is held by another program: pid 7 (holder)")),
      EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "say manager was not ready after 30 s: port 9091 is held by another program: pid 7 (holder)",
      "say ", "say Stopping manager backend...", "term manager", "stopped manager", "term backend", "stopped backend",
      "exit 1"}},
    {"not ready, the output telling why",
     2,
     {After(29), LookAt(0, NotYet()), After(1), LookAt(0, NotYet()), EndOf(0, Exited0)},
     {"say backend was not ready after 30 s:", "show backend", "say ", "say Stopping backend...", "term backend",
      "stopped backend", "exit 1"}},
    {"a try under way at the bound counts when it ends in once more the bound",
     2,
     {After(30), LookAt(0, NotYet("busy", true)), After(29), LookAt(0, NotYet("busy", true)), ReadyOf(0), After(59),
      LookAt(1, NotYet("still busy", true)), After(1), LookAt(1, NotYet("still busy", true)), EndOf(1, Exited0),
      EndOf(0, Exited0)},
     {"start manager", "say manager was not ready after 30 s: still busy", "say ", "say Stopping manager backend...",
      "term manager", "stopped manager", "term backend", "stopped backend", "exit 1"}},
    {"each step of a check gets the bound anew",
     2,
     {After(25), LookAt(0, Advanced()), After(25), LookAt(0, NotYet()), ReadyOf(0), ReadyOf(1)},
     {"start manager", "serve"}},
    {"ended before it was ready, the job telling why",
     2,
     {EndOf(0, Exited1, "port 1976 is held by another program: pid 7 (holder)")},
     {"say backend ended before it was ready with exit code 1: port 1976 is held by another program: pid 7 (holder)",
      "say ", "exit 1"}},
    {"the job's process namespace ends while serving: no program is blamed",
     2,
     Then(AllReady, {NamespaceEndOf(Killed9), EndOf(0, Killed9), EndOf(1, Killed9), SignalOf(SIGTERM)}),
     {"start manager", "serve", "say ",
      "say The job's process namespace ended (its first process was killed by signal 9), and every program of the "
      "job with it.",
      "exit 1"}},
    {"the job's process namespace ends during a stop a signal began: the signal's code",
     2,
     Then(AllReady, {SignalOf(SIGTERM), NamespaceEndOf(Exited1)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "say ",
      "say The job's process namespace ended (its first process ended with exit code 1), and every program of the "
      "job with it.",
      "exit 143"}},
    {"the job's process namespace ends during a stop a program's end began",
     2,
     Then(AllReady, {EndOf(1, 255 << 8), NamespaceEndOf(Killed9)}),
     {"start manager", "serve", "say ", "say manager ended with exit code 255", "say Stopping backend...",
      "term backend", "say ",
      "say The job's process namespace ended (its first process was killed by signal 9), and every program of the "
      "job with it.",
      "exit 1"}},
    {"news of a program that is not the one it concerns changes nothing",
     2,
     {ReadyOf(1), After(30), LookAt(1, NotYet("late")), EndOf(1, Exited0), ReadyOf(0), SignalOf(SIGQUIT), ReadyOf(1),
      EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "say ", "say Received SIGQUIT.", "say Stopping manager backend...", "term manager",
      "stopped manager", "term backend", "stopped backend", "exit 131"}},
    {"the supervisor cannot go on while a program starts: that program is stopped too",
     2,
     {ReadyOf(0), Failure("main-job-supervisor: poll: Invalid argument"), EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "say ", "say main-job-supervisor: poll: Invalid argument", "say Stopping manager backend...",
      "term manager", "stopped manager", "term backend", "stopped backend", "exit 1"}},
    {"a start that fails: the program never ran, and the stop waits for no end of it",
     2,
     {ReadyOf(0), StartFailure(1, "main-job-supervisor: cannot start manager: pipe: Too many open files"),
      EndOf(0, Exited0)},
     {"start manager", "say ", "say main-job-supervisor: cannot start manager: pipe: Too many open files",
      "say Stopping backend...", "term backend", "stopped backend", "exit 1"}},
    {"the first program's start fails: nothing is left to stop",
     2,
     {StartFailure(0, "main-job-supervisor: cannot start backend: fork: Resource temporarily unavailable")},
     {"say ", "say main-job-supervisor: cannot start backend: fork: Resource temporarily unavailable", "exit 1"}},
    {"the supervisor failing during the stop: the reason is noted and the stop goes on",
     2,
     Then(AllReady, {SignalOf(SIGTERM), Failure("main-job-supervisor: poll: Invalid argument"), EndOf(1, Exited0),
                     EndOf(0, Exited0)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "say main-job-supervisor: poll: Invalid argument", "stopped manager", "term backend", "stopped backend",
      "exit 143"}},
};

} // namespace

// Each case gets a fresh Supervision over its first programs with default Bounds and a clock that
// reads now by reference, so only After events move the time it sees.
TEST(MainJobSupervision, DecidesEachCase)
{
    for (Case const& test : Cases)
    {
        SCOPED_TRACE(test.what);
        // Time{} is the clock's epoch; the seconds in the transcripts are counted from it.
        Supervision::Time now{};
        Supervision supervision(std::vector<std::string>(Names.begin(), Names.begin() + test.programs), Bounds{},
                                [&now] { return now; });
        std::vector<std::string> seen;
        // A signal pending at the start is read before anything starts.
        if (test.signalBefore != 0)
            seen = Transcript(supervision.Received(test.signalBefore));
        // Begin starts the first program unless a signal was already received.
        auto const begun = Transcript(supervision.Begin());
        EXPECT_EQ(begun,
                  test.signalBefore == 0 ? std::vector<std::string>{"start backend"} : std::vector<std::string>{});
        for (Event const& event : test.events)
        {
            Actions actions;
            switch (event.kind)
            {
            case Event::Look:
                actions = supervision.Checked(event.program, event.check);
                break;
            case Event::Ended:
                actions = supervision.Ended(event.program, event.value, event.text);
                break;
            case Event::Signal:
                actions = supervision.Received(event.value);
                break;
            case Event::After:
                // The clock moves before TimePassed, so the supervision measures its bounds
                // against the new time.
                now += std::chrono::seconds(event.value);
                actions = supervision.TimePassed();
                break;
            case Event::NamespaceEnd:
                actions = supervision.NamespaceEnded(event.value);
                break;
            case Event::Failed:
                actions = supervision.Failed(event.text, event.failedStart);
                break;
            }
            for (auto const& line : Transcript(actions))
                seen.push_back(line);
        }
        EXPECT_EQ(seen, test.expected);
        // Done must hold exactly when the transcript ends in an exit; "each step of a check gets
        // the bound anew" ends serving, so there Done is false.
        EXPECT_EQ(supervision.Done(), test.expected.back().rfind("exit ", 0) == 0);
    }
}

// The loop sleeps until the next bound: the check's while starting, each of
// the stop's in turn, none while serving.
TEST(MainJobSupervision, NamesTheNextBound)
{
    using std::chrono::seconds;
    Supervision::Time now{};
    Supervision supervision({"backend", "manager"}, Bounds{}, [&now] { return now; });
    supervision.Begin();
    // Begin at 0 s: backend's check bound is 30 s away.
    EXPECT_EQ(supervision.Deadline(), now + seconds(30));
    now += seconds(31);
    // At 31 s no check has been reported, and the deadline becomes 60 s, once more the 30 s bound
    // past the first, as the case of a try under way at the bound shows.
    EXPECT_EQ(supervision.Deadline(), Supervision::Time{} + seconds(60));
    supervision.Checked(0, Ready());
    // backend ready at 31 s starts manager, whose own 30 s bound ends at 61 s.
    EXPECT_EQ(supervision.Deadline(), now + seconds(30));
    supervision.Checked(1, Ready());
    // Serving has no bound, so the loop sleeps until an event.
    EXPECT_EQ(supervision.Deadline(), std::nullopt);
    Supervision::Time const stopped = now;
    supervision.Received(SIGTERM);
    // SIGTERM goes to manager first, and its waiting line is due 5 s later.
    EXPECT_EQ(supervision.Deadline(), stopped + seconds(5));
    now += seconds(5);
    supervision.TimePassed();
    // Once that line is said at 5 s, the next bound is manager's SIGKILL at 75 s.
    EXPECT_EQ(supervision.Deadline(), stopped + seconds(75));
    now += seconds(70);
    supervision.TimePassed();
    // After the SIGKILL at 75 s, 5 s more pass before the stop goes on without manager.
    EXPECT_EQ(supervision.Deadline(), stopped + seconds(80));
}
