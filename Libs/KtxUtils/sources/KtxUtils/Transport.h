#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

namespace KtxUtils
{
// An IPv4 socket with its peer address, options and time-outs. Reads and
// writes return the byte count or -1 (errno set) and never throw; typed
// values travel big-endian.
class CTransport
{
public:
    CTransport();
    virtual ~CTransport();
    CTransport(const CTransport&) = delete;
    CTransport& operator=(const CTransport&) = delete;

    virtual int read(void* buffer, unsigned length) = 0;
    virtual int read(unsigned char* value) = 0;
    virtual int read(unsigned short* value) = 0;
    virtual int read(unsigned int* value) = 0;
    virtual int read(unsigned long* value) = 0;
    virtual int read(signed char* value) = 0;
    virtual int read(short* value) = 0;
    virtual int read(int* value) = 0;
    virtual int read(long* value) = 0;

    virtual int write(const void* buffer, unsigned length) = 0;
    virtual int write(const std::string& text) = 0;
    virtual int write(const char* text) = 0;
    virtual int write(unsigned char value) = 0;
    virtual int write(unsigned short value) = 0;
    virtual int write(unsigned int value) = 0;
    virtual int write(unsigned long value) = 0;
    virtual int write(signed char value) = 0;
    virtual int write(short value) = 0;
    virtual int write(int value) = 0;
    virtual int write(long value) = 0;

    void setAnyAddr(unsigned short port);
    // A dotted address, else an IPv4 host name; -1 for null, std::invalid_argument
    // when neither works.
    int setAddrByIp(const char* address, unsigned short port);
    int setAddrByHost(const char* name, unsigned port);
    int bind();
    // Local port in host order (the local address is stored as addr).
    unsigned short getPort();
    int close();

    static long getMaxNetRmem();
    static long getMaxNetWmem();

    int setOption(int level, int name, const void* value, int length);
    int getOption(int level, int name, void* value, int* length);
    int setRecvTimeout(unsigned seconds, unsigned milliseconds);
    int setSendTimeout(unsigned seconds, unsigned milliseconds);

    int fd;
    sockaddr_in addr;
    socklen_t addrLen;

protected:
    // Opens the socket and sizes its buffers; throws std::system_error and
    // leaves no socket behind on failure.
    void openSocket(int type, int protocol, unsigned receiveTimeoutMicroseconds, unsigned maxBuffer);
};

// Resolves a dotted address or IPv4 host name; std::invalid_argument otherwise.
in_addr resolveIpv4(const char* address);
} // namespace KtxUtils
