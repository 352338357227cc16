/*
 * Implements the UDP transport, where every read takes one datagram through receive and every
 * write sends one datagram. Until connectPeer succeeds, each received datagram overwrites addr
 * with its sender, so a following write replies to whoever spoke last. After it, writes use send
 * to the fixed peer and addr no longer changes. Typed values travel as big-endian bytes in a
 * datagram of exactly their size.
 */
#include "KtxUtils/TransportUdp.h"

#include "KtxUtils/BigEndian.h"

#include <cerrno>
#include <cstring>

namespace KtxUtils
{
CTransportUdp::CTransportUdp(unsigned receiveTimeoutMicroseconds, unsigned maxBuffer)
{
    openSocket(SOCK_DGRAM, IPPROTO_UDP, receiveTimeoutMicroseconds, maxBuffer);
}

int CTransportUdp::connectPeer()
{
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        return -1;
    connected = true;
    return 0;
}

int CTransportUdp::receive(void* buffer, unsigned length, int flags)
{
    sockaddr_in sender{};
    socklen_t senderLength = sizeof sender;
    const ssize_t result = ::recvfrom(fd, buffer, length, flags, reinterpret_cast<sockaddr*>(&sender), &senderLength);
    // A failed receive leaves addr as it was, and only an unconnected socket tracks the sender.
    if (result >= 0 && !connected)
    {
        addr = sender;
        addrLen = senderLength;
    }
    return static_cast<int>(result);
}

int CTransportUdp::read(void* buffer, unsigned length)
{
    if (buffer == nullptr)
        return -1;
    return receive(buffer, length, 0);
}

template <typename T>
int CTransportUdp::readValue(T* value)
{
    if (value == nullptr)
        return -1;
    // Zeroed so no stale bytes are decoded; with MSG_TRUNC the result is the datagram's real
    // length, which may exceed sizeof(T).
    unsigned char bytes[sizeof(T)] = {};
    const int result = receive(bytes, sizeof bytes, MSG_TRUNC);
    if (result < 0)
        return -1;
    // A datagram shorter than the value, e.g. 2 bytes for an int, fails with EMSGSIZE; a longer
    // one is accepted, its first bytes are decoded and its full length is returned.
    if (static_cast<unsigned>(result) < sizeof(T))
    {
        errno = EMSGSIZE;
        return -1;
    }
    *value = loadBigEndian<T>(bytes);
    return result;
}

int CTransportUdp::read(unsigned char* value)
{
    return readValue(value);
}
int CTransportUdp::read(unsigned short* value)
{
    return readValue(value);
}
int CTransportUdp::read(unsigned int* value)
{
    return readValue(value);
}
int CTransportUdp::read(unsigned long* value)
{
    return readValue(value);
}
int CTransportUdp::read(signed char* value)
{
    return readValue(value);
}
int CTransportUdp::read(short* value)
{
    return readValue(value);
}
int CTransportUdp::read(int* value)
{
    return readValue(value);
}
int CTransportUdp::read(long* value)
{
    return readValue(value);
}

int CTransportUdp::write(const void* buffer, unsigned length)
{
    if (buffer == nullptr)
        return -1;
    // A connected socket already has its destination, so send needs no address.
    if (connected)
        return static_cast<int>(::send(fd, buffer, length, 0));
    return static_cast<int>(::sendto(fd, buffer, length, 0, reinterpret_cast<const sockaddr*>(&addr), sizeof addr));
}

int CTransportUdp::write(const std::string& text)
{
    // The terminating null is part of the datagram, so "ok" is sent as 3 bytes.
    return write(text.c_str(), static_cast<unsigned>(text.size() + 1));
}

int CTransportUdp::write(const char* text)
{
    if (text == nullptr)
        return -1;
    return write(static_cast<const void*>(text), static_cast<unsigned>(std::strlen(text) + 1));
}

template <typename T>
int CTransportUdp::writeValue(T value)
{
    unsigned char bytes[sizeof(T)];
    storeBigEndian(value, bytes);
    return write(static_cast<const void*>(bytes), sizeof bytes);
}

int CTransportUdp::write(unsigned char value)
{
    return writeValue(value);
}
int CTransportUdp::write(unsigned short value)
{
    return writeValue(value);
}
int CTransportUdp::write(unsigned int value)
{
    return writeValue(value);
}
int CTransportUdp::write(unsigned long value)
{
    return writeValue(value);
}
int CTransportUdp::write(signed char value)
{
    return writeValue(value);
}
int CTransportUdp::write(short value)
{
    return writeValue(value);
}
int CTransportUdp::write(int value)
{
    return writeValue(value);
}
int CTransportUdp::write(long value)
{
    return writeValue(value);
}
} // namespace KtxUtils
