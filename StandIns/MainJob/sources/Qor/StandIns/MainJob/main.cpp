// The main job's supervisor: main-job-supervisor <build folder> <run folder>.
// run-main.sh execs it in the appliance sandbox with the job's signals
// blocked (so none that came before is lost) and the run folder's lock on
// descriptor 9, which every program of the job keeps. It starts the stand-in
// backend, the manager, snmpd and the monitoring daemon, each once the one
// before is ready, in a PID namespace whose first process ends with the
// supervisor, however it ends; then it waits in one loop for a signal, a
// program's end or a check's, and stops the programs in reverse order.
//
// Settings (environment), each refused outside its range as run-main.sh
// refuses it: QOR_MAIN_STOP_TIME, QOR_MAIN_OUTPUT_SIZE, QOR_MAIN_SPLIT_PERIOD,
// QOR_MAIN_BACKEND_CONTROL_PORT, QOR_MAIN_OWN_NETWORK.

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Qor/StandIns/MainJob/Job.h"

namespace
{

using Qor::StandIns::MainJob::Settings;

// A whole number setting; empty or unset: the default (0 for an optional
// one). The same ranges and line as run-main.sh's.
long Number(char const* name, long fallback, long low, long high)
{
    char const* set = std::getenv(name);
    std::string const text = set ? set : "";
    if (text.empty())
        return fallback;
    bool const digits = text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
    long const value = digits ? std::stol(text) : -1;
    if (!digits || value < low || value > high)
        throw std::runtime_error(std::string(name) + " is \"" + text + "\"; it must be a whole number from " +
                                 std::to_string(low) + " to " + std::to_string(high) + ".");
    return value;
}

Settings Read(char const* build, char const* run)
{
    Settings settings;
    settings.build = build;
    settings.run = run;
    settings.stopSeconds = static_cast<int>(Number("QOR_MAIN_STOP_TIME", 75, 1, 3600));
    settings.outputSize = Number("QOR_MAIN_OUTPUT_SIZE", 1048576, 4096, 1073741824);
    settings.splitPeriod = Number("QOR_MAIN_SPLIT_PERIOD", 10, 1, 3600);
    settings.controlPort = static_cast<int>(Number("QOR_MAIN_BACKEND_CONTROL_PORT", 0, 1, 65535));
    settings.ownNetwork = Number("QOR_MAIN_OWN_NETWORK", 0, 0, 1) == 1;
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
