/*
 * Tells which other processes hold sockets that clash with a port a program wants. PortHolders
 * asks sock_diag for the IPv4 and IPv6 sockets on the port: listening ones for TCP, all of them
 * for UDP. It turns their bound addresses and the wanted address into Address sets and sorts the
 * socket inodes into those that overlap the wanted address and those that cover it. When nothing
 * overlaps, or the owner itself holds a covering socket, the answer is empty. Otherwise it walks
 * /proc, through the given directory descriptor, for processes whose descriptors link to an
 * overlapping inode. It names them by pid and command line.
 */
#include "Qor/StandIns/MainJob/PortHolders.h"

#include "Qor/StandIns/MainJob/FileText.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

// Sockets of the port considered, bytes of one netlink read, bytes of a
// command line read.
constexpr std::size_t MaxSockets = 4096;
constexpr std::size_t ReceiveBytes = 32768;
constexpr std::size_t MaxCommandRead = 4096;

// A local address as the addresses it takes: one IPv4 address (also mapped
// into IPv6) or one IPv6 address, or a wildcard of IPv4, IPv6 or both.
struct Address
{
    // Takes IPv4 addresses, either its own four bytes or all of them when any is set.
    bool v4 = false;
    bool v6 = false;
    bool any = false;
    std::array<unsigned char, 16> bytes{}; // IPv4 in the first four
};

Address Ipv4(unsigned char const* bytes)
{
    Address address;
    address.v4 = true;
    std::memcpy(address.bytes.data(), bytes, 4);
    address.any = std::all_of(bytes, bytes + 4, [](unsigned char b) { return b == 0; });
    return address;
}

Address Ipv6(unsigned char const* bytes, bool v6only)
{
    static unsigned char const mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::memcmp(bytes, mapped, sizeof mapped) == 0)
        return Ipv4(bytes + 12);
    Address address;
    address.v6 = true;
    std::memcpy(address.bytes.data(), bytes, 16);
    address.any = std::all_of(bytes, bytes + 16, [](unsigned char b) { return b == 0; });
    address.v4 = address.any && !v6only;
    return address;
}

// Text that is neither family, the empty string included, is the wildcard of both.
Address Parsed(std::string const& text)
{
    unsigned char bytes[16];
    if (::inet_pton(AF_INET, text.c_str(), bytes) == 1)
        return Ipv4(bytes);
    if (::inet_pton(AF_INET6, text.c_str(), bytes) == 1)
        return Ipv6(bytes, false);
    Address address;
    address.v4 = address.v6 = address.any = true;
    return address;
}

bool Overlap(Address const& a, Address const& b)
{
    return ((a.v4 && b.v4) || (a.v6 && b.v6)) && (a.any || b.any || a.bytes == b.bytes);
}

// Whether `a` takes every address `b` does.
bool Covers(Address const& a, Address const& b)
{
    return (a.v4 || !b.v4) && (a.v6 || !b.v6) && (a.any || (!b.any && a.bytes == b.bytes));
}

struct Socket
{
    Address address;
    // Matched against the socket:[N] links in /proc/<pid>/fd.
    std::uint32_t inode = 0;
};

// The sockets of the family and protocol bound to the port in the caller's
// network (TCP: listening ones), through sock_diag; those past the bound
// are left out.
void Dump(int family, int protocol, int port, std::vector<Socket>& sockets)
{
    // Any failure here leaves the list as it was, which reads as no clash.
    int const fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return;
    // Two seconds at most for each reply, so a silent kernel ends the dump.
    timeval const wait{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);

    // The kernel leaves out other ports: local port >= port, then <= port;
    // a test passed goes on to the next (8 bytes on), one failed jumps past
    // the end (4 bytes beyond it), which drops the socket.
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
        nlattr filter;
        inet_diag_bc_op ops[4];
    } message{};
    static_assert(sizeof message ==
                      sizeof message.header + sizeof message.request + sizeof message.filter + sizeof message.ops,
                  "no padding in a netlink request");
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.header.nlmsg_seq = 1;
    message.request.sdiag_family = static_cast<std::uint8_t>(family);
    message.request.sdiag_protocol = static_cast<std::uint8_t>(protocol);
    // For TCP only the listen state is asked for; for UDP every state.
    message.request.idiag_states = protocol == IPPROTO_TCP ? 1u << TCP_LISTEN : ~0u;
    message.filter.nla_len = sizeof message.filter + sizeof message.ops;
    message.filter.nla_type = INET_DIAG_REQ_BYTECODE;
    auto const value = static_cast<unsigned short>(port);
    // Each op is {code, yes, no}; the comparison's port sits in the no field of the op after it.
    message.ops[0] = {INET_DIAG_BC_S_GE, 8, 20};
    message.ops[1] = {0, 0, value};
    message.ops[2] = {INET_DIAG_BC_S_LE, 8, 12};
    message.ops[3] = {0, 0, value};
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) !=
        static_cast<ssize_t>(sizeof message))
    {
        ::close(fd);
        return;
    }

    // Held as 32-bit words so the netlink headers read from it are aligned.
    std::vector<std::uint32_t> buffer(ReceiveBytes / sizeof(std::uint32_t));
    char* const data = reinterpret_cast<char*>(buffer.data());
    for (bool done = false; !done;)
    {
        iovec space{data, ReceiveBytes};
        msghdr received{};
        received.msg_iov = &space;
        received.msg_iovlen = 1;
        ssize_t const got = ::recvmsg(fd, &received, 0);
        // An error, the timeout, or a reply cut short by MSG_TRUNC ends the dump with what was
        // gathered.
        if (got <= 0 || (received.msg_flags & MSG_TRUNC))
            break;
        auto const length = static_cast<std::size_t>(got);
        for (std::size_t at = 0; !done && at + sizeof(nlmsghdr) <= length;)
        {
            auto const* header = reinterpret_cast<nlmsghdr const*>(data + at);
            // A header whose length is too small or runs past the read stops the parse, rather
            // than reading beyond it.
            if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > length - at)
            {
                done = true;
                break;
            }
            // Advanced before any skip, so each continue moves to the next message.
            at += NLMSG_ALIGN(header->nlmsg_len);
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR)
                done = true;
            if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
                continue;
            auto const* diag = static_cast<inet_diag_msg const*>(NLMSG_DATA(header));
            // The port is checked again here. An inode of 0 could match no descriptor, so it is
            // left out.
            if (ntohs(diag->id.idiag_sport) != port || diag->idiag_inode == 0)
                continue;
            bool v6only = false;
            char const* const end = reinterpret_cast<char const*>(header) + header->nlmsg_len;
            // Attributes begin after the aligned inet_diag_msg; only INET_DIAG_SKV6ONLY, one byte,
            // is read.
            for (char const* attribute =
                     reinterpret_cast<char const*>(header) + NLMSG_LENGTH(NLMSG_ALIGN(sizeof(inet_diag_msg)));
                 attribute + sizeof(nlattr) <= end;)
            {
                auto const* head = reinterpret_cast<nlattr const*>(attribute);
                if (head->nla_len < sizeof(nlattr) || head->nla_len > end - attribute)
                    break;
                if (head->nla_type == INET_DIAG_SKV6ONLY && head->nla_len > sizeof(nlattr))
                    v6only = attribute[sizeof(nlattr)] != 0;
                attribute += NLA_ALIGN(head->nla_len);
            }
            auto const* source = reinterpret_cast<unsigned char const*>(diag->id.idiag_src);
            Socket socket;
            socket.address = diag->idiag_family == AF_INET ? Ipv4(source) : Ipv6(source, v6only);
            socket.inode = diag->idiag_inode;
            sockets.push_back(socket);
            // The count reaching MaxSockets ends both loops.
            done = sockets.size() >= MaxSockets;
        }
    }
    ::close(fd);
}

// Reads at most bound bytes; a file that cannot be opened gives empty text.
std::string ReadAt(int folder, std::string const& path, std::size_t bound)
{
    int const fd = ::openat(folder, path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    char chunk[4096];
    for (ssize_t got;
         text.size() < bound && (got = ::read(fd, chunk, std::min(sizeof chunk, bound - text.size()))) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}

// Whether the process (its folder in /proc) has a descriptor of one of the
// sockets.
bool Holds(int proc, std::string const& process, std::set<std::uint32_t> const& inodes)
{
    if (inodes.empty())
        return false;
    // fdopendir takes over the folder descriptor, which readlinkat below also uses; closedir
    // closes it.
    int const folder = ::openat(proc, (process + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = folder >= 0 ? ::fdopendir(folder) : nullptr;
    if (!entries)
    {
        if (folder >= 0)
            ::close(folder);
        return false;
    }
    static char const prefix[] = "socket:[";
    bool holds = false;
    while (dirent const* entry = holds ? nullptr : ::readdir(entries))
    {
        char target[64] = {};
        // One byte is kept for the terminator; a link longer than 63 bytes is cut short.
        ssize_t const length = ::readlinkat(folder, entry->d_name, target, sizeof target - 1);
        if (length <= 0 || std::strncmp(target, prefix, sizeof prefix - 1) != 0)
            continue;
        char* end = nullptr;
        unsigned long const inode = std::strtoul(target + sizeof prefix - 1, &end, 10);
        // Only an exact socket:[N] form counts, with the bracket closing the text.
        holds = end && *end == ']' && end[1] == '\0' && inodes.count(static_cast<std::uint32_t>(inode)) > 0;
    }
    ::closedir(entries);
    return holds;
}

// The command line as shown: arguments spaced, control characters escaped,
// at most MaxCommand bytes.
std::string Command(int proc, std::string const& process)
{
    // cmdline separates arguments with NUL, so "snmpd\0-f\0" becomes "snmpd -f".
    std::string command = ReadAt(proc, process + "/cmdline", MaxCommandRead);
    while (!command.empty() && command.back() == '\0')
        command.pop_back();
    std::replace(command.begin(), command.end(), '\0', ' ');
    return Shown(command, MaxCommand);
}

// Digits with no leading zero; entries such as "self" or "." are passed over.
bool IsPid(char const* name)
{
    return *name >= '1' && *name <= '9' &&
           std::all_of(name, name + std::strlen(name), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string PortHolders(int proc, PortWanted const& wanted, pid_t owner)
{
    // Anything but TCP or UDP, or a port outside 1 to 65535, has no holders to name.
    if ((wanted.protocol != IPPROTO_TCP && wanted.protocol != IPPROTO_UDP) || wanted.port <= 0 || wanted.port > 65535)
        return {};
    std::vector<Socket> sockets;
    for (int const family : {AF_INET, AF_INET6})
        Dump(family, wanted.protocol, wanted.port, sockets);
    Address const address = Parsed(wanted.address);
    std::set<std::uint32_t> conflicting, covering;
    for (Socket const& socket : sockets)
    {
        if (Overlap(socket.address, address))
            conflicting.insert(socket.inode);
        if (Covers(socket.address, address))
            covering.insert(socket.inode);
    }
    if (conflicting.empty() || (owner > 0 && Holds(proc, std::to_string(owner), covering)))
        return {};

    // A copy, so closedir leaves the caller's /proc descriptor open. Because the copy shares its
    // read position, rewinddir starts the listing from the top.
    int const listing = ::dup(proc);
    DIR* const processes = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!processes)
    {
        if (listing >= 0)
            ::close(listing);
        return {};
    }
    ::rewinddir(processes);
    std::vector<pid_t> holders;
    while (dirent const* process = ::readdir(processes))
    {
        if (!IsPid(process->d_name))
            continue;
        pid_t const pid = static_cast<pid_t>(std::atoi(process->d_name));
        // The owner is never reported among the holders.
        if (pid > 0 && pid != owner && Holds(proc, process->d_name, conflicting))
            holders.push_back(pid);
    }
    ::closedir(processes);
    // Sorted so the same holders give the same text.
    std::sort(holders.begin(), holders.end());

    std::string text;
    for (std::size_t shown = 0; shown < holders.size() && shown < MaxHolders; ++shown)
    {
        std::string const pid = std::to_string(holders[shown]);
        text += (text.empty() ? "pid " : ", pid ") + pid + " (" + Command(proc, pid) + ")";
    }
    // Holders past MaxHolders are only counted; two past it end the text with ", and 2 more".
    if (holders.size() > MaxHolders)
        text += ", and " + std::to_string(holders.size() - MaxHolders) + " more";
    return text;
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
