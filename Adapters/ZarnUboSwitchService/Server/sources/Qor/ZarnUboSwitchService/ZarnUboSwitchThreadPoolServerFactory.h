#pragma once

#include "Qor/ZarnUboSwitchService/ServerApplicationServices.h"
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchServer.h"

#include <memory>

namespace Qor::ZarnUboSwitchService::Server
{

// Builds the multiplexed thread-pool servers of the switch API services, each already
// serving on its own thread when it is returned; destroying it stops it.
class ZarnUboSwitchThreadPoolServerFactory
{
public:
    // How long a connection may stay silent between calls before the server drops it.
    static constexpr int DefaultConnectionIdleTimeoutMs = 60000;

    ZarnUboSwitchThreadPoolServerFactory() = delete;

    // All fifteen services, "Management" included. The pool starts with the initial
    // worker count (at least 1) and grows up to the maximum (at least the initial count).
    static std::unique_ptr<ZarnUboSwitchServer>
    CreateZarnUboSwitchMultiplexedServer(int port, int initialThreadCount, int maximumThreadCount,
                                         const ServerApplicationServices& facades,
                                         int connectionIdleTimeoutMs = DefaultConnectionIdleTimeoutMs);

    // The fourteen switch API services, without "Management"; GeneralPurpose then
    // performs board updates and reboots itself (LocalGeneralPurpose). Chosen by the
    // bundle's type: a ServerApplicationServices always goes to the form above.
    static std::unique_ptr<ZarnUboSwitchServer>
    CreateZarnUboSwitchMultiplexedServer(int port, int initialThreadCount, int maximumThreadCount,
                                         const SwitchApiServerApplicationServices& facades,
                                         int connectionIdleTimeoutMs = DefaultConnectionIdleTimeoutMs);

    // Thrift's diagnostic output: the message and a newline on standard output.
    static void RedirectThriftMessage(const char* message);
};

} // namespace Qor::ZarnUboSwitchService::Server
