#pragma once

#include "KtxUtils/Transport.h"

#include <cstdint>

namespace KtxUtils
{
void emptyCallback(unsigned done, unsigned total);

// TCP transport with the file stream: an 8-byte big-endian size, then the bytes.
class CTransportTcp : public CTransport
{
public:
    using Progress = void (*)(unsigned done, unsigned total);

    // Largest file a stream may announce.
    static constexpr uint64_t MaxFileSize = 4ull << 30;
    static constexpr unsigned DefaultStallMilliseconds = 50000;

    CTransportTcp(unsigned receiveTimeoutMicroseconds, unsigned maxBuffer);
    CTransportTcp(int descriptor, sockaddr_in address);

    // Listens, accepts one connection and returns it (owned by the caller).
    CTransportTcp* waitClient(int backlog, bool blocking);
    int connectSrv();

    int read(void* buffer, unsigned length) override;
    // Typed reads wait until the whole value is there; -1 when the peer
    // closes first or is silent for the stall time.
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

    int getSendFlags() const { return sendFlags; }
    int getRecvFlags() const { return recvFlags; }
    void setSendFlag(int flag) { sendFlags |= flag; }
    void setRecvFlag(int flag) { recvFlags |= flag; }
    void setSendFlags(int flags) { sendFlags = flags; }
    void setRecvFlags(int flags) { recvFlags = flags; }
    void resetSendFlag(int flag) { sendFlags &= ~flag; }
    void resetRecvFlag(int flag) { recvFlags &= ~flag; }
    void resetSendFlags() { sendFlags = 0; }
    void resetRecvFlags() { recvFlags = 0; }

    // Silence after which a file stream or a typed read fails.
    void setStallTimeout(unsigned milliseconds) { stallMilliseconds = milliseconds; }

    // Throws when the file cannot be read whole (it shrinks, or the peer fails).
    void sendFile(const char* fileName, Progress progress);
    // Receives exactly the announced size into a private temporary file in the
    // same folder (mode 0600), then renames it onto fileName; on any failure the
    // partial file is removed and whatever was at fileName is left as it was.
    void recvFile(const char* fileName, Progress progress);

    int sendFlags;
    int recvFlags;

private:
    // Waits for data up to the stall time: 1 ready, 0 silent, -1 error.
    int waitReadable();
    int readFully(unsigned char* buffer, unsigned length);
    int sendAll(const unsigned char* buffer, unsigned length);
    template <typename T>
    int readValue(T* value);
    template <typename T>
    int writeValue(T value);

    unsigned stallMilliseconds = DefaultStallMilliseconds;
};
} // namespace KtxUtils
