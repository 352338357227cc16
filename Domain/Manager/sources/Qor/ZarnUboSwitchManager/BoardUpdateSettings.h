#pragma once

#include <chrono>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Programs, paths and time limits of board update.
struct BoardUpdateSettings
{
    std::string updaterPath = "/root/app/qor/ZarnUboUpdater";
    // The backend's line in the process list begins with this text.
    std::string switchAppPath = "/root/app/qor/QorSwitchApp";
    std::string recoveryArgument = "--recovery";
    std::string psProgram = "ps";
    std::string tarProgram = "tar";
    std::string unzipProgram = "unzip";
    // Parent of the private folders into which packages are unpacked.
    std::string temporaryFolder = "/tmp";
    int switchAppChecks = 3;
    std::chrono::milliseconds switchAppCheckPause{std::chrono::seconds(3)};
    // Process listing and archive listing.
    std::chrono::milliseconds listingDeadline{std::chrono::minutes(1)};
    // Unpacking, the updater program and an archive's script.
    std::chrono::milliseconds updateDeadline{std::chrono::minutes(30)};
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
