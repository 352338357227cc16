#pragma once

#include <cstddef>

namespace Qor
{
namespace FileSystem
{

// File-system operations on plain paths. All static; nothing logs, nothing
// throws for a failing system call: false is answered and errno stays as the
// failing call left it. Deleting operations never follow symbolic links.
class FileSystem
{
public:
    FileSystem() = delete;

    static bool IsDirectory(char const* path);
    static bool IsFile(char const* path);
    static bool IsLink(char const* path);
    static bool CreateDirectory(char const* path);
    // Creates every missing directory of the path (mode 0777 less umask);
    // ENOTDIR when a part exists as something else.
    static bool CreateDirectories(char const* path);
    static bool DeleteFile(char const* path);
    // Writes all the bytes to the descriptor, going on after short writes and
    // interrupted calls.
    static bool WriteAll(int fd, char const* data, std::size_t size);
    // True only when everything was read, written and closed. A failed copy
    // removes the regular file it was writing; copying a file onto itself is
    // refused with EINVAL and leaves it untouched.
    static bool CopyFile(char const* source, char const* destination);
    // Removes the entries of a directory (names matched whole by an
    // ECMAScript pattern when one is given) and, when recursive, empties and
    // removes its sub-directories. Throws std::regex_error for a bad pattern.
    static bool DeleteAllFiles(char const* directory, char const* pattern, bool recursive);
    static bool DeleteAllFiles(char const* directory, bool recursive);
    // Removes the directory and everything below it; a symbolic link given as
    // the directory is refused (ENOTDIR).
    static bool DeleteDirectories(char const* directory);
};

} // namespace FileSystem
} // namespace Qor
