#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <thread>

#include "Qor/StandIns/SwitchBackend/StandInServer.h"

using Qor::StandIns::SwitchBackend::StandInOptions;
using Qor::StandIns::SwitchBackend::StandInServer;

namespace
{

// Stops the process once its standard input is closed, so that a stand-in
// started by a test goes with the test, however the test ends.
void WatchStandardInput()
{
    std::thread(
        []
        {
            char buffer[256];
            while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0)
            {
            }
            ::kill(::getpid(), SIGTERM);
        })
        .detach();
}

} // namespace

int main(int argc, char** argv)
{
    StandInOptions options;
    try
    {
        options = StandInOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (std::invalid_argument const& error)
    {
        std::cerr << "switch-backend-standin: " << error.what() << "\n" << StandInOptions::Usage();
        return 2;
    }
    if (options.help)
    {
        std::cout << StandInOptions::Usage();
        return 0;
    }

    // Every thread started from here on inherits the blocked set, so the
    // termination signals reach only the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    StandInServer server(options);
    try
    {
        server.Start();
    }
    catch (std::exception const& error)
    {
        std::cerr << "switch-backend-standin: cannot start: " << error.what() << std::endl;
        return 1;
    }
    if (options.exitOnStdinEnd)
    {
        WatchStandardInput();
    }
    std::cout << "ready address=" << options.address << " port=" << server.Port() << " control-port="
              << (server.ControlPort() < 0 ? std::string("none") : std::to_string(server.ControlPort()))
              << " transport=" << (options.framed ? "framed" : "buffered")
              << " protocol=" << (options.compact ? "compact" : "binary") << (options.recovery ? " --recovery" : "")
              << std::endl;

    int signalNumber = 0;
    sigwait(&stopSignals, &signalNumber);
    server.Stop();
    return 0;
}
