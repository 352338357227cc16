#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Qor/StandIns/MainJob/JobNamespaces.h"
#include "Qor/StandIns/MainJob/OutputFile.h"
#include "Qor/StandIns/MainJob/PortHolders.h"
#include "Qor/StandIns/MainJob/Process.h"
#include "Qor/StandIns/MainJob/Settings.h"
#include "Qor/StandIns/MainJob/Supervision.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// One command of a ready check at a time, both its streams into a file; a
// check that asks for another command ends the one under way first.
class CheckCommand
{
public:
    // Starts the command when none runs: nullopt while it runs, then once its
    // wait status.
    std::optional<int> Run(std::vector<std::string> const& arguments, std::string const& output);
    bool Running() const { return m_running; }
    // Its end, for the loop to wait on; -1 while none runs.
    int Descriptor() const { return m_running ? m_process.Descriptor() : -1; }
    // Kills and collects the command under way, waiting up to Process::EndBound.
    void Cancel();

private:
    Process m_process;
    std::vector<std::string> m_arguments;
    bool m_running = false;
};

// What a ready check sees of the job.
struct CheckContext
{
    std::string run;
    // "port N is held by another program: pid M (command)" for the first of
    // the program's ports that another process keeps from it; empty: none.
    std::function<std::string()> heldPort;

    std::string RunFile(std::string const& name) const { return run + "/" + name; }
};

// How the job tells that a program is ready, and what it then shows of it.
// A check runs its own commands.
class ReadyCheck
{
public:
    virtual ~ReadyCheck() = default;
    // A look, at each tick of the start and when the check's command ends.
    virtual Check Poll(CheckContext const& job) = 0;
    // The lines that tell of the program once it is ready.
    virtual std::vector<std::string> Announce(CheckContext const& job) = 0;
    // The line the program ends with, to show once it has stopped; empty:
    // none.
    virtual std::string Closing(CheckContext const&) { return {}; }

    int Descriptor() const { return m_command.Descriptor(); }
    // The start is over: the command under way ends.
    void End() { m_command.Cancel(); }

protected:
    CheckCommand m_command;
};

struct Program
{
    std::string name;
    Launch launch;
    bool writesOwnOutput = false;  // "redirect_output:": its standard error goes to <name>.err
    std::vector<PortWanted> ports; // what it listens on
    std::unique_ptr<ReadyCheck> ready;
    std::unique_ptr<OutputFile> output;
    Process process;

    // Starts it, its output into the run folder; waits up to
    // Process::StartBound for its exec.
    void Start(Settings const& settings);
    // The end of its output, and of its standard error where that has a file
    // of its own, as lines to show (each file named).
    std::vector<std::string> OutputEnd(std::string const& run) const;
    // See CheckContext::heldPort; seen by the job's host side.
    std::string HeldPort(HostSide& host) const;
};

// The stand-in backend, the manager, snmpd and the monitoring daemon (where
// snmpd, the SNMP tools and the daemon are there) and the stand-in board: in
// start order, with the files they read written into the run folder.
std::vector<Program> JobPrograms(Settings const& settings);

// The lines that tell the job serves.
std::vector<std::string> ServingLines(std::string const& run);

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
