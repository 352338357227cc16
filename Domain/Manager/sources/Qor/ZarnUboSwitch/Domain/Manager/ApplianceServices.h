#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdaterFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ILocalReboot.h"

#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Where the board-update and reboot domain commands find the appliance
// management services. Set once at start-up; read at each execution. While
// a service is not set, the command that needs it fails with a clear text.
class ApplianceServices
{
public:
    static void SetBoardUpdaterFactory(std::shared_ptr<IBoardUpdaterFactory> factory);
    static std::shared_ptr<IBoardUpdaterFactory> BoardUpdaterFactory();

    static void SetLocalReboot(std::shared_ptr<ILocalReboot> reboot);
    static std::shared_ptr<ILocalReboot> LocalReboot();
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
