#include "Qor/StandIns/MainJob/PortHolders.h"

#include "Qor/StandIns/MainJob/FileText.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

std::string ReadAt(int folder, std::string const& path)
{
    int const fd = ::openat(folder, path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<size_t>(got));
    ::close(fd);
    return text;
}

// The inodes of the sockets listening on the port ("st" 0A in /proc/net/tcp).
std::set<std::string> ListeningSockets(int proc, int port)
{
    std::set<std::string> inodes;
    for (char const* table : {"net/tcp", "net/tcp6"})
    {
        std::istringstream lines(ReadAt(proc, table));
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line))
        {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            auto const colon = local.rfind(':');
            if (state == "0A" && colon != std::string::npos &&
                std::strtol(local.c_str() + colon + 1, nullptr, 16) == port && inode != "0")
                inodes.insert("socket:[" + inode + "]");
        }
    }
    return inodes;
}

} // namespace

std::string PortHolders(int proc, int port, pid_t owner)
{
    std::set<std::string> const sockets = ListeningSockets(proc, port);
    if (sockets.empty())
        return {};
    std::string holders;
    int const listing = ::dup(proc);
    DIR* processes = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!processes)
        return {};
    ::rewinddir(processes);
    while (dirent const* process = ::readdir(processes))
    {
        pid_t const pid = static_cast<pid_t>(std::atoi(process->d_name));
        if (pid <= 0 || pid == owner)
            continue;
        std::string const descriptors = std::string(process->d_name) + "/fd";
        int const folder = ::openat(proc, descriptors.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* entries = folder >= 0 ? ::fdopendir(folder) : nullptr;
        bool holds = false;
        while (entries && !holds)
        {
            dirent const* entry = ::readdir(entries);
            if (!entry)
                break;
            char target[64] = {};
            ssize_t const length = ::readlinkat(folder, entry->d_name, target, sizeof target - 1);
            holds = length > 0 && sockets.count(std::string(target, static_cast<size_t>(length))) > 0;
        }
        if (entries)
            ::closedir(entries);
        else if (folder >= 0)
            ::close(folder);
        if (!holds)
            continue;
        std::string command = ReadAt(proc, std::string(process->d_name) + "/cmdline");
        while (!command.empty() && command.back() == '\0')
            command.pop_back();
        for (char& c : command)
            c = c == '\0' ? ' ' : c;
        holders +=
            (holders.empty() ? "" : ", ") + std::string("pid ") + process->d_name + " (" + Escaped(command) + ")";
    }
    ::closedir(processes);
    return holders;
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
