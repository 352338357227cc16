/*
 * Holds the two process-wide appliance services in function-local statics behind one mutex, so
 * setters and getters may run on any thread. Getters hand out a shared_ptr copy, so a caller keeps
 * its service alive even if another thread replaces it. Setting an empty pointer clears the slot.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"

#include <mutex>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

std::mutex& ServicesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IBoardUpdaterFactory>& BoardUpdaterFactorySlot()
{
    // Function-local statics are built on first use, so a setter called during static
    // initialization still finds its slot.
    static std::shared_ptr<IBoardUpdaterFactory> factory;
    return factory;
}

std::shared_ptr<ILocalReboot>& LocalRebootSlot()
{
    static std::shared_ptr<ILocalReboot> reboot;
    return reboot;
}

} // namespace

void ApplianceServices::SetBoardUpdaterFactory(std::shared_ptr<IBoardUpdaterFactory> factory)
{
    std::lock_guard<std::mutex> lock(ServicesMutex());
    BoardUpdaterFactorySlot() = std::move(factory);
}

std::shared_ptr<IBoardUpdaterFactory> ApplianceServices::BoardUpdaterFactory()
{
    std::lock_guard<std::mutex> lock(ServicesMutex());
    return BoardUpdaterFactorySlot();
}

void ApplianceServices::SetLocalReboot(std::shared_ptr<ILocalReboot> reboot)
{
    std::lock_guard<std::mutex> lock(ServicesMutex());
    LocalRebootSlot() = std::move(reboot);
}

std::shared_ptr<ILocalReboot> ApplianceServices::LocalReboot()
{
    std::lock_guard<std::mutex> lock(ServicesMutex());
    return LocalRebootSlot();
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
