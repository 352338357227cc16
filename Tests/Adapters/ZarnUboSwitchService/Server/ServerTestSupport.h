/*
 * Builds the servers the tests start, each wired to one shared fake facade: the multiplexed
 * thread-pool server, with or without ServerApplicationServices, and the multiplexed monitoring
 * server. Callers choose the port, and the thread counts and idle time-out default to small values
 * or to the factories' own defaults.
 */
#pragma once

#include "FakeFacade.h"
#include "TestSupport.h"

#include "Qor/ZarnUboSwitchService/ZarnUboSwitchMonitoringServerFactory.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchThreadPoolServerFactory.h"

#include <memory>

namespace Qor::ZarnUboSwitchService::Server::Testing
{

// The three server forms over one fake facade, on free ports.
struct Servers
{
    static std::unique_ptr<ZarnUboSwitchServer>
    All(const std::shared_ptr<FakeFacade>& f, int port, int initial = 2, int maximum = 4,
        int idleMs = ZarnUboSwitchThreadPoolServerFactory::DefaultConnectionIdleTimeoutMs)
    {
        // The pool starts with `initial` threads and may grow to `maximum`; the facade is wrapped
        // by ServerApplicationServices here, while WithoutManagement wraps it by
        // SwitchApiServerApplicationServices.
        return ZarnUboSwitchThreadPoolServerFactory::CreateZarnUboSwitchMultiplexedServer(
            port, initial, maximum, ServerApplicationServices::FromFacade(f), idleMs);
    }

    static std::unique_ptr<ZarnUboSwitchServer> WithoutManagement(const std::shared_ptr<FakeFacade>& f, int port)
    {
        // Fixes the pool at 2 and 4 threads and passes no idle time-out, leaving that to the
        // factory.
        return ZarnUboSwitchThreadPoolServerFactory::CreateZarnUboSwitchMultiplexedServer(
            port, 2, 4, SwitchApiServerApplicationServices::FromFacade(f));
    }

    static std::unique_ptr<ZarnUboSwitchMonitoringServer>
    Monitoring(const std::shared_ptr<FakeFacade>& f, int port,
               int idleMs = ZarnUboSwitchMonitoringServerFactory::DefaultConnectionIdleTimeoutMs)
    {
        // The same fake is passed for all five service arguments, so every monitoring call lands
        // in one object the test can inspect.
        return ZarnUboSwitchMonitoringServerFactory::CreateZarnUboSwitchMultiplexedMonitoringServer(port, f, f, f, f, f,
                                                                                                    idleMs);
    }
};

} // namespace Qor::ZarnUboSwitchService::Server::Testing
