#pragma once

#include <netinet/in.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// A port a program wants to listen on: IPPROTO_TCP or IPPROTO_UDP, a numeric
// address ("127.0.0.1", "0.0.0.0", "::"; "::" also takes IPv4 as a socket
// not made IPv6-only does; one that does not parse counts as any address)
// and the port.
struct PortWanted
{
    int protocol = IPPROTO_TCP;
    std::string address = "0.0.0.0";
    int port = 0;
};

// The bounds of the text below: holders named, bytes of a command shown.
constexpr std::size_t MaxHolders = 4;
constexpr std::size_t MaxCommand = 256;

// The processes other than `owner` with a socket that keeps the wanted port
// from it (a TCP listener or a bound UDP socket of an address that overlaps),
// as "pid N (command), ..." in pid order on one line: at most MaxHolders of
// them, then ", and N more", each command cut to MaxCommand bytes, control
// characters escaped. Empty when there is none or when the owner holds a
// socket that covers the wanted address itself. Seen through a /proc of the
// host's processes (a descriptor of its folder) and the caller's network.
std::string PortHolders(int proc, PortWanted const& wanted, pid_t owner);

// TCP on every IPv4 address.
inline std::string PortHolders(int proc, int port, pid_t owner)
{
    return PortHolders(proc, PortWanted{IPPROTO_TCP, "0.0.0.0", port}, owner);
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
