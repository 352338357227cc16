// The main job's supervisor: main-job-supervisor <build folder> <run folder>.
// run-main.sh execs it in the appliance sandbox with the job's signals
// blocked (so none that came before is lost) and the run folder's lock on
// descriptor 9, which every program of the job keeps. It starts the stand-in
// backend, the manager, snmpd, the monitoring daemon and the stand-in board,
// each once the one before is ready, in a PID namespace whose first process
// ends with the supervisor, however it ends; then it waits in one loop for a
// signal, a program's end or a check's, and stops the programs in reverse
// order.
//
// Settings (environment), each refused outside its range as run-main.sh
// refuses it, from the same table (StandIns/MainJob/settings.txt).

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Qor/StandIns/MainJob/Job.h"
#include "Qor/StandIns/MainJob/SettingTable.h"

namespace
{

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

Settings Read(char const* build, char const* run)
{
    // Each is checked, those read by the script alone too.
    for (SettingRow const& row : SettingRows)
        Number(row.name);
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
    if (argc != 3)
    {
        std::cerr << "usage: main-job-supervisor BUILD_FOLDER RUN_FOLDER" << std::endl;
        return 2;
    }
    try
    {
        Qor::StandIns::MainJob::Job job(Read(argv[1], argv[2]));
        return job.Run();
    }
    catch (std::exception const& error)
    {
        std::cerr << "main-job-supervisor: " << error.what() << std::endl;
        return 1;
    }
}
