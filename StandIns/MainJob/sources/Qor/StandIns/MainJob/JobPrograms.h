#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Qor/StandIns/MainJob/OutputFile.h"
#include "Qor/StandIns/MainJob/Process.h"
#include "Qor/StandIns/MainJob/Settings.h"
#include "Qor/StandIns/MainJob/Supervision.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// What a ready check may ask of the job.
class CheckRunner
{
public:
    virtual ~CheckRunner() = default;
    // Runs a check's command, its output into the file: false while it runs
    // (it is started when none runs), then true once, with its status.
    virtual bool Command(std::vector<std::string> const& arguments, std::string const& output, int& status) = 0;
    // "port N is held by another program: pid M (command)" for the first of
    // the ports that a process other than the program listens on; empty when
    // none is.
    virtual std::string HeldPort(std::vector<int> const& ports, std::string const& program) = 0;
    virtual std::string RunFile(std::string const& name) const = 0;
    virtual void Say(std::string const& line) = 0;
};

// How the job tells that a program is ready, and what it then shows of it.
class ReadyCheck
{
public:
    virtual ~ReadyCheck() = default;
    // A look, at each tick of the start and when the check's command ends.
    virtual Check Poll(CheckRunner& job) = 0;
    virtual void Announce(CheckRunner& job) = 0;
    // The line the program ends with, to show once it has stopped; empty:
    // none.
    virtual std::string Closing(CheckRunner&) { return {}; }
};

struct Program
{
    std::string name;
    Launch launch;
    bool writesOwnOutput = false; // "redirect_output:": its standard error goes to <name>.err
    std::vector<int> ports;       // the TCP ports it listens on
    std::unique_ptr<ReadyCheck> ready;
    std::unique_ptr<OutputFile> output;
    Process process;
};

// The stand-in backend, the manager and, where snmpd, the SNMP tools and the
// monitoring daemon are there, snmpd and the monitoring daemon: in start
// order, with the files they read written into the run folder.
std::vector<Program> JobPrograms(Settings const& settings);

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
