/*
 * Holds the socket plumbing shared by the TCP and UDP transports. openSocket creates an IPv4
 * socket and caps both kernel buffers at the smaller of the caller's limit and the system maxima
 * read from /proc. It then applies an optional receive time-out, and closes the socket again if
 * any step fails. The address setters fill addr, which bind, getPort and the derived classes'
 * connect and send calls then use, so an address must be set before binding or connecting. fd is
 * -1 whenever no socket is open, and close restores that state.
 */
#include "KtxUtils/Transport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace KtxUtils
{
namespace
{
// Returns the leading decimal number of a /proc file, or -1 when the file cannot be opened or is
// empty; at most 20 bytes are read, and the zeroed 21st byte keeps the text terminated for strtol.
long readProcNumber(const char* path)
{
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    char text[21] = {};
    const ssize_t read = ::read(file, text, 20);
    ::close(file);
    if (read <= 0)
        return -1;
    return std::strtol(text, nullptr, 10);
}

// Whole seconds inside milliseconds move into tv_sec: 2 s with 2500 ms gives tv_sec 4 and tv_usec
// 500000.
int setTimeout(int fd, int option, unsigned seconds, unsigned milliseconds)
{
    timeval value{};
    value.tv_sec = static_cast<time_t>(seconds + milliseconds / 1000);
    value.tv_usec = static_cast<suseconds_t>((milliseconds % 1000) * 1000);
    return ::setsockopt(fd, SOL_SOCKET, option, &value, sizeof value);
}

// A negative system maximum means the /proc value was unreadable, so the limit is used; otherwise
// the smaller value wins, e.g. 212992 against a limit of 1048576 gives 212992.
int bufferSize(long systemMax, unsigned limit)
{
    if (systemMax < 0 || systemMax > static_cast<long>(limit))
        return static_cast<int>(limit);
    return static_cast<int>(systemMax);
}
} // namespace

in_addr resolveIpv4(const char* address)
{
    if (address == nullptr)
        throw std::invalid_argument("address is null");
    in_addr result{};
    // A dotted quad is taken as it is; only other text goes through name resolution.
    if (::inet_pton(AF_INET, address, &result) == 1)
        return result;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(address, nullptr, &hints, &found) != 0 || found == nullptr)
        throw std::invalid_argument(std::string("cannot resolve address [") + address + "]");
    // Only the first IPv4 result is used, and the list is freed before returning.
    result = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return result;
}

CTransport::CTransport()
    : fd(-1),
      addr{},
      addrLen(sizeof(sockaddr_in))
{
}

CTransport::~CTransport()
{
    close();
}

void CTransport::openSocket(int type, int protocol, unsigned receiveTimeoutMicroseconds, unsigned maxBuffer)
{
    // errno is captured before close() so the thrown error reports the failing call and not
    // anything close may change.
    auto fail = [this](const char* text)
    {
        const int error = errno;
        close();
        throw std::system_error(error, std::generic_category(), text);
    };
    fd = ::socket(AF_INET, type | SOCK_CLOEXEC, protocol);
    if (fd < 0)
        fail("socket failed");
    const int sendBuffer = bufferSize(getMaxNetWmem(), maxBuffer);
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer) != 0)
        fail("setsockopt change send buffer size failed");
    const int receiveBuffer = bufferSize(getMaxNetRmem(), maxBuffer);
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer) != 0)
        fail("setsockopt change receive buffer size failed");
    // Zero leaves the socket without a receive time-out; 1500000 becomes 1 s and 500000 us.
    if (receiveTimeoutMicroseconds != 0)
    {
        timeval value{};
        value.tv_sec = receiveTimeoutMicroseconds / 1000000;
        value.tv_usec = receiveTimeoutMicroseconds % 1000000;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value) != 0)
            fail("setsockopt Set Timeout failed");
    }
}

void CTransport::setAnyAddr(unsigned short port)
{
    addr = sockaddr_in{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
}

int CTransport::setAddrByIp(const char* address, unsigned short port)
{
    if (address == nullptr)
        return -1;
    const in_addr resolved = resolveIpv4(address);
    addr = sockaddr_in{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr = resolved;
    return 0;
}

int CTransport::setAddrByHost(const char* name, unsigned port)
{
    if (name == nullptr)
        return -1;
    try
    {
        // Only the low 16 bits of port are kept, so 65537 becomes port 1; a resolution failure is
        // turned into -1 instead of an exception.
        return setAddrByIp(name, static_cast<unsigned short>(port & 0xFFFF));
    }
    catch (const std::invalid_argument&)
    {
        return -1;
    }
}

int CTransport::bind()
{
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
}

unsigned short CTransport::getPort()
{
    // addrLen must hold the buffer size before getsockname, and the call replaces the peer address
    // stored in addr with the local one.
    addrLen = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &addrLen) != 0)
        throw std::system_error(errno, std::generic_category(), "getsockname failed");
    return ntohs(addr.sin_port);
}

int CTransport::close()
{
    if (fd != -1)
        ::close(fd);
    fd = -1;
    // Always returns -1, whether or not a descriptor was open.
    return -1;
}

long CTransport::getMaxNetRmem()
{
    return readProcNumber("/proc/sys/net/core/rmem_max");
}

long CTransport::getMaxNetWmem()
{
    return readProcNumber("/proc/sys/net/core/wmem_max");
}

int CTransport::setOption(int level, int name, const void* value, int length)
{
    return ::setsockopt(fd, level, name, value, static_cast<socklen_t>(length));
}

int CTransport::getOption(int level, int name, void* value, int* length)
{
    if (length == nullptr)
        return -1;
    // The caller's length is the buffer size going in and the returned option size coming out.
    socklen_t size = static_cast<socklen_t>(*length);
    const int result = ::getsockopt(fd, level, name, value, &size);
    *length = static_cast<int>(size);
    return result;
}

int CTransport::setRecvTimeout(unsigned seconds, unsigned milliseconds)
{
    return setTimeout(fd, SO_RCVTIMEO, seconds, milliseconds);
}

int CTransport::setSendTimeout(unsigned seconds, unsigned milliseconds)
{
    return setTimeout(fd, SO_SNDTIMEO, seconds, milliseconds);
}
} // namespace KtxUtils
