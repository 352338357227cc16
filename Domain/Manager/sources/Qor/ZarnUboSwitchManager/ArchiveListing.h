#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// The members of an archive, read before anything is unpacked.
class ArchiveListing
{
public:
    struct Entry
    {
        std::string name;
        // '-' file, 'd' folder, 'l' symbolic link, 'h' hard link, 'c' 'b' 'p' 's' special files, '?' other
        char type;
        // Bytes once unpacked, as the archive lists them.
        std::uint64_t size = 0;
    };
    using Logger = std::shared_ptr<qor::logging::ILogger>;

    // A gzip-compressed tar archive, listed by the tar program.
    static std::vector<Entry> ListTar(Logger const& logger, std::string const& tarProgram, std::string const& archive,
                                      std::chrono::milliseconds deadline);
    // A zip file, from its central directory (what unzip extracts).
    static std::vector<Entry> ListZip(Logger const& logger, std::string const& archive);
    // Why the archive must not be unpacked (an absolute name, "..", a link or a
    // special file); empty when every member is a plain file or folder inside.
    static std::string Refusal(std::vector<Entry> const& entries);
    // The same, and then why the members, unpacked in the folder, would leave
    // less than the margin of its free space; empty when they may be unpacked
    // there. Free space that cannot be read is a refusal too.
    static std::string Refusal(std::vector<Entry> const& entries, std::string const& folder,
                               std::optional<std::uint64_t> freeSpace, std::uint64_t margin);
    // Whether the top level of the archive holds this plain file.
    static bool HoldsFile(std::vector<Entry> const& entries, std::string const& name);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
