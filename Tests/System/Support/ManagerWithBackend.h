#pragma once

#include <memory>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Support/ManagerProcess.h"

namespace QorSystemTest
{

// A stand-in backend and a manager in front of it, for one test.
struct ManagerWithBackend
{
    explicit ManagerWithBackend(ManagerLaunch launch = {})
        : backend(std::make_unique<Qor::StandIns::SwitchBackend::SwitchBackendStandIn>()),
          manager(WithBackend(std::move(launch), backend->Port()))
    {
    }

    // The backend again on the same port.
    void RestartBackend()
    {
        int const port = backend->Port();
        backend.reset();
        Qor::StandIns::SwitchBackend::StandInLaunch launch;
        launch.extraArguments = {"--port", std::to_string(port)};
        backend = std::make_unique<Qor::StandIns::SwitchBackend::SwitchBackendStandIn>(launch);
    }

    std::unique_ptr<Qor::StandIns::SwitchBackend::SwitchBackendStandIn> backend;
    ManagerProcess manager;

private:
    static ManagerLaunch WithBackend(ManagerLaunch launch, int port)
    {
        launch.backendPort = port;
        return launch;
    }
};

} // namespace QorSystemTest
