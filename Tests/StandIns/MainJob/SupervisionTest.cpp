// The main job's decisions, case by case: a signal in each phase, a program
// that ends in each phase or never gets ready, one deaf to SIGTERM, a second
// signal during the stop.

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Qor/StandIns/MainJob/Supervision.h"

using Qor::StandIns::MainJob::Action;
using Qor::StandIns::MainJob::Actions;
using Qor::StandIns::MainJob::Supervision;

namespace
{

constexpr int Exited0 = 0;
constexpr int Exited1 = 1 << 8;
constexpr int Killed9 = SIGKILL;

// One event for the supervision.
struct Event
{
    enum Kind
    {
        Ready,
        NotReady,
        Ended,
        Signal,
        StopTime,
        Failed
    } kind;
    std::size_t program = 0;
    int value = 0;         // the wait status or the signal
    std::string text = {}; // the reason
};

Event ReadyOf(std::size_t program) { return {Event::Ready, program}; }
Event NotReadyOf(std::size_t program, std::string reason) { return {Event::NotReady, program, 0, std::move(reason)}; }
Event EndOf(std::size_t program, int status) { return {Event::Ended, program, status}; }
Event SignalOf(int signal) { return {Event::Signal, 0, signal}; }
Event StopTimeOf(std::size_t program) { return {Event::StopTime, program}; }
Event Failure(std::string reason) { return {Event::Failed, 0, 0, std::move(reason)}; }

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
        case Action::Kind::Start: lines.push_back("start " + name); break;
        case Action::Kind::Say: lines.push_back("say " + action.text); break;
        case Action::Kind::ShowOutput: lines.push_back("show " + name); break;
        case Action::Kind::Serve: lines.push_back("serve"); break;
        case Action::Kind::Terminate: lines.push_back("term " + name); break;
        case Action::Kind::Kill: lines.push_back("kill " + name); break;
        case Action::Kind::Stopped: lines.push_back("stopped " + name); break;
        case Action::Kind::Exit: lines.push_back("exit " + std::to_string(action.code)); break;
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
};

std::vector<Event> const AllReady = {ReadyOf(0), ReadyOf(1)};

std::vector<Event> Then(std::vector<Event> events, std::vector<Event> const& more)
{
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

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
    {"a program deaf to SIGTERM gets SIGKILL once the stop time has passed",
     2,
     Then(AllReady, {SignalOf(SIGTERM), EndOf(1, Exited0), StopTimeOf(0), EndOf(0, Killed9)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "stopped manager", "term backend", "kill backend", "say backend did not stop within 75 s; killed",
      "stopped backend", "exit 143"}},
    {"a second signal during the stop is noted and changes nothing",
     2,
     Then(AllReady, {SignalOf(SIGTERM), SignalOf(SIGINT), StopTimeOf(0), EndOf(1, Exited0), SignalOf(SIGPIPE),
                     StopTimeOf(0), EndOf(0, Killed9), SignalOf(SIGTERM)}),
     {"start manager", "serve", "say ", "say Received SIGTERM.", "say Stopping manager backend...", "term manager",
      "say Received SIGINT during the stop; the stop goes on.", "stopped manager", "term backend",
      "say Received SIGPIPE during the stop; the stop goes on.", "kill backend",
      "say backend did not stop within 75 s; killed", "stopped backend", "exit 143"}},
    {"not ready, with the reason",
     2,
     {ReadyOf(0), NotReadyOf(1, "port 9091 is held by another program: pid 7 (holder)"), EndOf(1, Exited0),
      EndOf(0, Exited0)},
     {"start manager", "say manager was not ready after 30 s: port 9091 is held by another program: pid 7 (holder)",
      "say ", "say Stopping manager backend...", "term manager", "stopped manager", "term backend",
      "stopped backend", "exit 1"}},
    {"not ready, the output telling why",
     2,
     {NotReadyOf(0, ""), EndOf(0, Exited0)},
     {"say backend was not ready after 30 s:", "show backend", "say ", "say Stopping backend...", "term backend",
      "stopped backend", "exit 1"}},
    {"news of a program that is not the one it concerns changes nothing",
     2,
     {ReadyOf(1), NotReadyOf(1, "late"), StopTimeOf(0), EndOf(1, Exited0), ReadyOf(0), SignalOf(SIGQUIT),
      ReadyOf(1), EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "say ", "say Received SIGQUIT.", "say Stopping manager backend...", "term manager",
      "stopped manager", "term backend", "stopped backend", "exit 131"}},
    {"the supervisor cannot go on",
     2,
     {ReadyOf(0), Failure("main-job-supervisor: cannot start manager: fork: Resource temporarily unavailable"),
      EndOf(1, Exited0), EndOf(0, Exited0)},
     {"start manager", "say ", "say main-job-supervisor: cannot start manager: fork: Resource temporarily unavailable",
      "say Stopping manager backend...", "term manager", "stopped manager", "term backend", "stopped backend",
      "exit 1"}},
};

} // namespace

TEST(MainJobSupervision, DecidesEachCase)
{
    for (Case const& test : Cases)
    {
        SCOPED_TRACE(test.what);
        Supervision supervision(std::vector<std::string>(Names.begin(), Names.begin() + test.programs), 30, 75);
        ASSERT_EQ(Transcript(supervision.Begin()), std::vector<std::string>{"start backend"});
        std::vector<std::string> seen;
        for (Event const& event : test.events)
        {
            Actions actions;
            switch (event.kind)
            {
            case Event::Ready: actions = supervision.Ready(event.program); break;
            case Event::NotReady: actions = supervision.NotReady(event.program, event.text); break;
            case Event::Ended: actions = supervision.Ended(event.program, event.value); break;
            case Event::Signal: actions = supervision.Received(event.value); break;
            case Event::StopTime: actions = supervision.StopTimePassed(event.program); break;
            case Event::Failed: actions = supervision.Failed(event.text); break;
            }
            for (auto const& line : Transcript(actions))
                seen.push_back(line);
        }
        EXPECT_EQ(seen, test.expected);
        EXPECT_TRUE(supervision.Done());
    }
}
