#pragma once

#include "KtxUtils/Transport.h"

namespace KtxUtils
{
// UDP transport. Once connectPeer() has run, only datagrams from the peer are
// received and a reply never changes where later datagrams go.
class CTransportUdp : public CTransport
{
public:
    CTransportUdp(unsigned receiveTimeoutMicroseconds, unsigned maxBuffer);

    // Fixes the stored address as the only peer of the socket.
    int connectPeer();

    int read(void* buffer, unsigned length) override;
    int read(unsigned char* value) override;
    int read(unsigned short* value) override;
    int read(unsigned int* value) override;
    int read(unsigned long* value) override;
    int read(signed char* value) override;
    int read(short* value) override;
    int read(int* value) override;
    int read(long* value) override;

    int write(const void* buffer, unsigned length) override;
    int write(const std::string& text) override;
    int write(const char* text) override;
    int write(unsigned char value) override;
    int write(unsigned short value) override;
    int write(unsigned int value) override;
    int write(unsigned long value) override;
    int write(signed char value) override;
    int write(short value) override;
    int write(int value) override;
    int write(long value) override;

protected:
    // One datagram; over-long ones are cut to length (MSG_TRUNC tells the full size).
    int receive(void* buffer, unsigned length, int flags);

private:
    template <typename T>
    int readValue(T* value);
    template <typename T>
    int writeValue(T value);

    bool connected = false;
};
} // namespace KtxUtils
