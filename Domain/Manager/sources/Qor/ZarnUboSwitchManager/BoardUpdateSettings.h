#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Qor/ZarnUboSwitchManager/FileOperations.h"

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
    // Bytes free for unpacking in a folder; nothing when they cannot be read.
    std::function<std::optional<std::uint64_t>(std::string const& folder)> freeSpace = FileOperations::FreeSpace;
    // What unpacking leaves free at least: room for the blocks the file system
    // rounds a few thousand members up to, and for what the rest of the
    // appliance writes meanwhile.
    std::uint64_t freeSpaceMargin = 16u << 20;
    // Listing an image archive decompresses all of it, twice, and a valid
    // archive expands to no more than the free space: each listing gets
    // listingDeadline plus the free space at this rate. gzip decompresses well
    // over 50 MB/s on one slow 64-bit ARM core; 8 MiB/s leaves room for a busy
    // board and slow flash beneath.
    std::uint64_t listingBytesPerSecond = 8u << 20;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
