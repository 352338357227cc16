#pragma once

#include <sys/types.h>

#include <string>

#include "Qor/StandIns/MainJob/PortHolders.h"
#include "Qor/StandIns/MainJob/Process.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// The ids of this machine that the job's user namespace maps its ids 0 to
// Count - 1 onto: the job's root is the first of them, an unprivileged user
// here.
struct JobIds
{
    static constexpr unsigned long Count = 65536;
    unsigned long first = 0;
};

// A fork of the supervisor made before it enters the job's user namespace,
// that stays this machine's root beside it: it writes the namespace's id
// maps, and names a port's holders, which the job's root may not see. It
// answers the supervisor alone, one request at a time, and ends with it.
class HostSide
{
public:
    static HostSide Start();

    // The maps of the supervisor's new user namespace.
    void MapIds(JobIds ids);
    // PortHolders, seen from this machine's /proc and the supervisor's network.
    std::string PortHolders(PortWanted const& wanted, pid_t owner);

private:
    MainJob::Process m_process;
    Descriptor m_link;
};

// Where the job runs: the root folder that enter.sh prepared, the host name,
// the ids, and whether the network is the job's own.
struct Sandbox
{
    std::string root;
    std::string hostName;
    JobIds ids;
    bool ownNetwork = false;
};

// Moves the (single-threaded) caller into a user namespace of the job's own
// whose root is ids.first here, then into mount, UTS and, with ownNetwork,
// network namespaces that belong to it; makes the sandbox's root folder its
// root, the old one gone; sets the host name; and sets no_new_privs and
// leaves the caller undumpable, so that nothing of the job can trace it or
// take its descriptors (its terminal among them).
void EnterSandbox(Sandbox const& sandbox, HostSide& host);

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
