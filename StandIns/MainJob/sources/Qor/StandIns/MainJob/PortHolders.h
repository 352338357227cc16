#pragma once

#include <sys/types.h>

#include <string>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// The processes other than `owner` that listen on a TCP port, as
// "pid N (command), ..." on one line, control characters escaped (empty:
// none), seen through a /proc of the host's
// processes (a descriptor of its folder) and the caller's network.
std::string PortHolders(int proc, int port, pid_t owner);

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
