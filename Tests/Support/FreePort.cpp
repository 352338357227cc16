/*
 * Finds TCP ports that no socket is using by binding sockets to port 0, so the kernel picks a
 * port, and reading each choice back with getsockname. Every socket stays open until all `count`
 * ports are found, so the kernel cannot hand out the same port twice in one call. All the sockets
 * are closed before the list is returned, which leaves the ports free but not reserved.
 */
#include "FreePort.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace QorTest
{

std::vector<int> FreePorts(int count, in_addr_t address)
{
    std::vector<int> sockets;
    std::vector<int> ports;
    auto const closeAll = [&sockets]
    {
        for (int const fd : sockets)
        {
            ::close(fd);
        }
    };
    for (int k = 0; k < count; ++k)
    {
        // A socket is kept for closing only when it opened; a failed one goes straight to the
        // error branch below.
        int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0)
        {
            sockets.push_back(fd);
        }
        sockaddr_in bound{};
        bound.sin_family = AF_INET;
        bound.sin_addr.s_addr = htonl(address);
        bound.sin_port = 0;
        socklen_t length = sizeof(bound);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&bound), sizeof(bound)) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        {
            // Closes the sockets already taken, so a failure on the third port does not keep the
            // first two bound.
            closeAll();
            throw std::runtime_error("no free port");
        }
        ports.push_back(ntohs(bound.sin_port));
    }
    closeAll();
    return ports;
}

int FreePort(in_addr_t address)
{
    return FreePorts(1, address).front();
}

} // namespace QorTest
