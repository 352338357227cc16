#pragma once

#include "Qor/ZarnUboSwitchService/ServerThread.h"

namespace Qor::ZarnUboSwitchService::Server
{

// Runs one Thrift server on its own thread from construction to destruction.
class ZarnUboSwitchServer : public ServerThread
{
public:
    explicit ZarnUboSwitchServer(std::unique_ptr<Service::IZarnUboSwitchServer> server);
};

} // namespace Qor::ZarnUboSwitchService::Server
