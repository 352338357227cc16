#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// File helpers that report every failure (errno is left as the failing call set it).
class FileOperations
{
public:
    // True when both paths name the same file (device and inode).
    static bool SameFile(std::string const& first, std::string const& second);
    // Copies every byte into a target created or truncated with the given mode;
    // a target that is a symbolic link is refused.
    static bool CopyFile(std::string const& source, std::string const& target, mode_t mode);
    // Creates the missing folders of the path with the given mode.
    static bool CreateDirectories(std::string const& path, mode_t mode);
    // Removes every entry of the folder, keeping the folder itself; links are not followed.
    static bool DeleteAllFiles(std::string const& folder);
    // Bytes that an unprivileged writer can still use in the folder's file system.
    static std::optional<std::uint64_t> FreeSpace(std::string const& folder);
    static std::string ErrorText(int error);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
