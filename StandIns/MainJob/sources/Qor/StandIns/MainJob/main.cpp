// The main job's supervisor: main-job-supervisor <build folder> <run folder>
// <sandbox root> <job's first id> <host name>. run-main.sh execs it, through
// enter.sh which prepares the sandbox's root, with the job's signals blocked
// (so none that came before is lost) and the run folder's lock on descriptor
// 9, which every program of the job keeps. It enters the sandbox as the
// job's root, an unprivileged user of this machine, and starts the stand-in
// backend, the manager, snmpd, the monitoring daemon and the stand-in board,
// each once the one before is ready, in a PID namespace whose first process
// ends with the supervisor, however it ends; then it waits in one loop for a
// signal, a program's end or a check's, and stops the programs in reverse
// order.
//
// Settings (environment), each refused outside its range, and a port that
// clashes with another, as run-main.sh refuses them, from the same table
// (StandIns/MainJob/settings.txt).

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "Qor/StandIns/MainJob/Job.h"
#include "Qor/StandIns/MainJob/JobNamespaces.h"
#include "Qor/StandIns/MainJob/OutputQueue.h"
#include "Qor/StandIns/MainJob/SettingTable.h"

namespace
{

using Qor::StandIns::MainJob::FixedPort;
using Qor::StandIns::MainJob::FixedPorts;
using Qor::StandIns::MainJob::SettingRow;
using Qor::StandIns::MainJob::SettingRows;
using Qor::StandIns::MainJob::Settings;

// A whole number setting of the table run-main.sh checks too; empty or
// unset: its default (0 for one that has none). The same line as the
// script's when it is out of its range.
long Number(std::string const& name)
{
    SettingRow const* row = nullptr;
    for (SettingRow const& candidate : SettingRows)
    {
        if (name == candidate.name)
            row = &candidate;
    }
    if (!row)
        throw std::logic_error("no setting " + name);
    char const* set = std::getenv(row->name);
    std::string const text = set ? set : "";
    if (text.empty())
        return row->fallback;
    bool const digits = text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
    long const value = digits ? std::stol(text) : -1;
    if (!digits || value < row->low || value > row->high)
        throw std::runtime_error(name + " is \"" + text + "\"; it must be a whole number from " +
                                 std::to_string(row->low) + " to " + std::to_string(row->high) + ".");
    return value;
}

// The line that refuses a port setting that takes a fixed port of the job's
// (of either protocol) or the port of a port setting before it in the table,
// as the script's; empty when each port is one of its own.
std::string PortClash()
{
    std::vector<SettingRow const*> before;
    for (SettingRow const& row : SettingRows)
    {
        long const port = row.port ? Number(row.name) : 0;
        if (port == 0)
            continue;
        std::string const is = std::string(row.name) + " is \"" + std::to_string(port) + "\", ";
        for (FixedPort const& fixed : FixedPorts)
        {
            if (fixed.port == port)
                return is + "a port the job takes itself (" + fixed.protocol + " " + std::to_string(port) + ", " +
                       fixed.owner + "); it must be another.";
        }
        for (SettingRow const* other : before)
        {
            if (Number(other->name) == port)
                return is + "as " + other->name + " is; the two must differ.";
        }
        before.push_back(&row);
    }
    return {};
}

Settings Read(char const* build, char const* run)
{
    // Each is checked, those read by the script alone too.
    for (SettingRow const& row : SettingRows)
        Number(row.name);
    if (std::string const clash = PortClash(); !clash.empty())
        throw std::runtime_error(clash);
    Settings settings;
    settings.build = build;
    settings.run = run;
    settings.stopSeconds = static_cast<int>(Number("QOR_MAIN_STOP_TIME"));
    settings.outputSize = Number("QOR_MAIN_OUTPUT_SIZE");
    settings.splitPeriod = Number("QOR_MAIN_SPLIT_PERIOD");
    settings.controlPort = static_cast<int>(Number("QOR_MAIN_BACKEND_CONTROL_PORT"));
    settings.boardControlPort = static_cast<int>(Number("QOR_MAIN_BOARD_CONTROL_PORT"));
    settings.backendRecovery = Number("QOR_MAIN_BACKEND_RECOVERY") == 1;
    settings.ownNetwork = Number("QOR_MAIN_OWN_NETWORK") == 1;
    return settings;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Qor::StandIns::MainJob;
    char const* const usage = "usage: main-job-supervisor BUILD_FOLDER RUN_FOLDER SANDBOX_ROOT FIRST_ID HOST_NAME";
    if (argc < 3)
    {
        std::cerr << usage << std::endl;
        return 2;
    }
    try
    {
        // The settings first, refused as the script refuses them.
        Settings settings = Read(argv[1], argv[2]);
        if (argc != 6)
        {
            std::cerr << usage << std::endl;
            return 2;
        }
        Sandbox sandbox;
        sandbox.root = argv[3];
        sandbox.ids.first = std::stoul(argv[4]);
        sandbox.hostName = argv[5];
        sandbox.ownNetwork = settings.ownNetwork;
        // The job's root may not open the user's terminal or pipe anew:
        // the copies that never wait are made here, as this machine's root.
        for (int const fd : {STDOUT_FILENO, STDERR_FILENO})
        {
            int const copy = NonBlockingCopy(fd);
            if (copy >= 0 && (::dup2(copy, fd) < 0 || ::close(copy) != 0))
                throw SystemError("a copy of the output");
        }
        HostSide host = HostSide::Start();
        EnterSandbox(sandbox, host);
        if (::chdir(settings.run.c_str()) != 0)
            throw SystemError(settings.run);
        Job job(std::move(settings), host);
        return job.Run();
    }
    catch (std::exception const& error)
    {
        std::cerr << "main-job-supervisor: " << error.what() << std::endl;
        return 1;
    }
}
