/*
 * Implements the TCP transport, either on a fresh socket for connecting or listening, or on a
 * descriptor handed out by waitClient. Raw reads and writes make a single recv or send. Typed
 * values become big-endian bytes and move whole: reads go through readFully, which polls for up to
 * the stall time before each non-blocking recv, and writes go through sendAll, which retries short
 * or would-block sends. sendFile and recvFile build on these, sending a typed size first and then
 * the file bytes in pieces. recvFile writes into a temporary file that is renamed onto the target
 * only after every announced byte has arrived.
 */
#include "KtxUtils/TransportTcp.h"

#include "KtxUtils/BigEndian.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace KtxUtils
{
namespace
{
// Files are read 4096 bytes at a time for sending, while a reception asks recv for up to 524288
// bytes per call.
constexpr unsigned SendPiece = 4096;
constexpr unsigned ReceivePiece = 524288;

// Defaults to the current errno, so it must be called before anything that can change errno.
[[noreturn]] void throwErrno(const std::string& text, int error = errno)
{
    throw std::system_error(error, std::generic_category(), text);
}

// A descriptor closed on every way out.
struct FileGuard
{
    int fd = -1;
    ~FileGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The temporary file of a reception, removed unless it was renamed into place.
struct TemporaryFile
{
    // Set only after mkostemp succeeds, so an empty path means there is nothing to remove.
    std::string path;
    FileGuard file;
    // recvFile sets this after the rename; otherwise the destructor would unlink the temporary
    // path after the file had moved.
    bool kept = false;
    ~TemporaryFile()
    {
        if (!kept && !path.empty())
            ::unlink(path.c_str());
    }
};

// "/a/b" gives "/a", "/b" gives "/" and "b" gives ".", so appending "/" always yields a usable
// folder prefix.
std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Loops because write may store fewer bytes than asked; EINTR retries, and any other error throws.
void writeAll(int file, const unsigned char* data, size_t length)
{
    while (length > 0)
    {
        const ssize_t written = ::write(file, data, length);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            throwErrno("write failed");
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
}
} // namespace

void emptyCallback(unsigned, unsigned) {}

CTransportTcp::CTransportTcp(unsigned receiveTimeoutMicroseconds, unsigned maxBuffer)
    : sendFlags(MSG_NOSIGNAL),
      recvFlags(0)
{
    // MSG_NOSIGNAL in sendFlags makes a send to a closed peer fail with EPIPE instead of raising
    // SIGPIPE.
    openSocket(SOCK_STREAM, IPPROTO_TCP, receiveTimeoutMicroseconds, maxBuffer);
}

CTransportTcp::CTransportTcp(int descriptor, sockaddr_in address)
    : sendFlags(MSG_NOSIGNAL),
      recvFlags(0)
{
    // Takes over an already-connected descriptor; no options or buffer sizes are applied to it.
    fd = descriptor;
    addr = address;
}

CTransportTcp* CTransportTcp::waitClient(int backlog, bool blocking)
{
    if (::listen(fd, backlog) != 0)
        throwErrno("listen");
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    const int accepted =
        ::accept4(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK));
    if (accepted < 0)
        throwErrno("accept");
    // The listening object's addr is overwritten with the peer address as well as being copied
    // into the returned transport.
    addr = peer;
    return new CTransportTcp(accepted, peer);
}

int CTransportTcp::connectSrv()
{
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 ? 0 : -1;
}

int CTransportTcp::waitReadable()
{
    for (;;)
    {
        pollfd socket{fd, POLLIN, 0};
        // stallMilliseconds is cast to int for poll, and a signal restarts the full wait.
        const int ready = ::poll(&socket, 1, static_cast<int>(stallMilliseconds));
        if (ready < 0 && errno == EINTR)
            continue;
        // Maps poll's result to 1 ready, 0 time-out and -1 error.
        return ready < 0 ? -1 : (ready == 0 ? 0 : 1);
    }
}

int CTransportTcp::readFully(unsigned char* buffer, unsigned length)
{
    unsigned done = 0;
    while (done < length)
    {
        const int ready = waitReadable();
        if (ready <= 0)
        {
            // A time-out is reported through errno as ETIMEDOUT, so callers can tell why -1 came
            // back.
            if (ready == 0)
                errno = ETIMEDOUT;
            return -1;
        }
        // MSG_DONTWAIT keeps recv from blocking past the poll; bytes already copied stay counted,
        // so a 4-byte value arriving as 1 then 3 bytes finishes on the second pass.
        const ssize_t got = ::recv(fd, buffer + done, length - done, MSG_DONTWAIT);
        // Zero from recv means the peer closed before the value was complete.
        if (got == 0)
        {
            errno = ECONNRESET;
            return -1;
        }
        if (got < 0)
        {
            // A wake-up with no data after poll goes back to waiting.
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return -1;
        }
        done += static_cast<unsigned>(got);
    }
    return static_cast<int>(done);
}

int CTransportTcp::sendAll(const unsigned char* buffer, unsigned length)
{
    unsigned done = 0;
    while (done < length)
    {
        const ssize_t sent = ::send(fd, buffer + done, length - done, sendFlags);
        if (sent < 0)
        {
            if (errno == EINTR)
                continue;
            // A would-block send, as on a socket accepted with SOCK_NONBLOCK, is retried after a 1
            // ms sleep with no limit on how long.
            if (errno == EAGAIN || errno == EWOULDBLOCK)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            return -1;
        }
        done += static_cast<unsigned>(sent);
    }
    return static_cast<int>(done);
}

int CTransportTcp::read(void* buffer, unsigned length)
{
    if (buffer == nullptr)
        return -1;
    // Unlike the typed reads, this is one recv call with no flags: it may return fewer bytes than
    // asked or 0 when the peer closed, and recvFlags is not applied.
    return static_cast<int>(::recv(fd, buffer, length, 0));
}

template <typename T>
int CTransportTcp::readValue(T* value)
{
    if (value == nullptr)
        return -1;
    unsigned char bytes[sizeof(T)];
    // Returns -1 on any shortfall, leaving *value untouched.
    if (readFully(bytes, sizeof bytes) < 0)
        return -1;
    *value = loadBigEndian<T>(bytes);
    return static_cast<int>(sizeof(T));
}

int CTransportTcp::read(unsigned char* value)
{
    return readValue(value);
}
int CTransportTcp::read(unsigned short* value)
{
    return readValue(value);
}
int CTransportTcp::read(unsigned int* value)
{
    return readValue(value);
}
int CTransportTcp::read(unsigned long* value)
{
    return readValue(value);
}
int CTransportTcp::read(signed char* value)
{
    return readValue(value);
}
int CTransportTcp::read(short* value)
{
    return readValue(value);
}
int CTransportTcp::read(int* value)
{
    return readValue(value);
}
int CTransportTcp::read(long* value)
{
    return readValue(value);
}

int CTransportTcp::write(const void* buffer, unsigned length)
{
    if (buffer == nullptr)
        return -1;
    return static_cast<int>(::send(fd, buffer, length, sendFlags));
}

int CTransportTcp::write(const std::string& text)
{
    // The terminating null is sent too, so "ok" goes out as 3 bytes, and a single send may send
    // less.
    return write(text.c_str(), static_cast<unsigned>(text.size() + 1));
}

int CTransportTcp::write(const char* text)
{
    if (text == nullptr)
        return -1;
    return write(static_cast<const void*>(text), static_cast<unsigned>(std::strlen(text) + 1));
}

template <typename T>
int CTransportTcp::writeValue(T value)
{
    unsigned char bytes[sizeof(T)];
    storeBigEndian(value, bytes);
    // Unlike write(buffer, length), typed writes loop until every byte is sent.
    return sendAll(bytes, sizeof bytes);
}

int CTransportTcp::write(unsigned char value)
{
    return writeValue(value);
}
int CTransportTcp::write(unsigned short value)
{
    return writeValue(value);
}
int CTransportTcp::write(unsigned int value)
{
    return writeValue(value);
}
int CTransportTcp::write(unsigned long value)
{
    return writeValue(value);
}
int CTransportTcp::write(signed char value)
{
    return writeValue(value);
}
int CTransportTcp::write(short value)
{
    return writeValue(value);
}
int CTransportTcp::write(int value)
{
    return writeValue(value);
}
int CTransportTcp::write(long value)
{
    return writeValue(value);
}

void CTransportTcp::sendFile(const char* fileName, Progress progress)
{
    if (fileName == nullptr)
        throw std::invalid_argument("Invalid fileName");
    // A null callback is replaced so the loops below can call progress unconditionally.
    if (progress == nullptr)
        progress = emptyCallback;
    FileGuard file;
    file.fd = ::open(fileName, O_RDONLY | O_CLOEXEC);
    if (file.fd < 0)
        throwErrno(std::string("open file [") + fileName + "] failed");
    struct stat status
    {
    };
    if (::fstat(file.fd, &status) != 0)
        throwErrno("stat failed");
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    // The size goes out as a typed unsigned long in big-endian order before any file bytes.
    if (write(static_cast<unsigned long>(size)) == -1)
        throwErrno("cannot send fileSize");
    // An empty file still reports progress once, with 0 of 0.
    if (size == 0)
    {
        progress(0, 0);
        return;
    }
    unsigned char piece[SendPiece];
    uint64_t sent = 0;
    while (sent < size)
    {
        // The last piece is cut to what remains: a 10000-byte file goes out as 4096, 4096 and
        // 1808.
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(SendPiece, size - sent));
        const ssize_t got = ::read(file.fd, piece, wanted);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            throwErrno("read failed");
        }
        // Reaching end-of-file before size bytes means the file got shorter after fstat.
        if (got == 0)
            throw std::runtime_error("file shrank while sending");
        if (sendAll(piece, static_cast<unsigned>(got)) < 0)
            throwErrno("send failed");
        sent += static_cast<uint64_t>(got);
        // Progress values are cast to unsigned, the type of the callback's parameters.
        progress(static_cast<unsigned>(sent), static_cast<unsigned>(size));
    }
}

void CTransportTcp::recvFile(const char* fileName, Progress progress)
{
    if (fileName == nullptr || *fileName == '\0')
        throw std::invalid_argument("Invalid fileName");
    if (progress == nullptr)
        progress = emptyCallback;
    const std::string target = fileName;
    TemporaryFile temporary;
    // The temporary file sits beside the target under a hidden name: "out/file.bin" gives
    // "out/.file.bin.XXXXXX", so the final rename stays within one file system.
    std::string pattern = folderOf(target) + "/." + baseOf(target) + ".XXXXXX";
    // mkostemp replaces the XXXXXX in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    temporary.file.fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (temporary.file.fd < 0)
        throwErrno("open file failed");
    // The path is stored only once the file exists, so a failed mkostemp leaves nothing to unlink.
    temporary.path = name.data();

    unsigned long size = 0;
    if (read(&size) == -1)
        throwErrno("cannot receive fileSize");
    // The size is checked before any data is read, so an oversized announcement fails at once and
    // the temporary file is removed by its destructor.
    if (size > MaxFileSize)
        throw std::runtime_error("announced file size " + std::to_string(size) + " is too large");

    std::vector<unsigned char> buffer(ReceivePiece);
    uint64_t received = 0;
    while (received < size)
    {
        // Each piece waits up to the stall time, so a silent sender fails with ETIMEDOUT instead
        // of blocking forever.
        const int ready = waitReadable();
        if (ready < 0)
            throwErrno("recv failed");
        if (ready == 0)
            throwErrno("file stream stalled", ETIMEDOUT);
        // No more than the remaining size is asked for, so bytes the peer sends after the file
        // stay in the socket for later reads.
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(ReceivePiece, size - received));
        const ssize_t got = ::recv(fd, buffer.data(), wanted, MSG_DONTWAIT);
        if (got == 0)
            throw std::runtime_error("connection closed after " + std::to_string(received) + " of " +
                                     std::to_string(size) + " bytes");
        if (got < 0)
        {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            throwErrno("recv failed");
        }
        writeAll(temporary.file.fd, buffer.data(), static_cast<size_t>(got));
        received += static_cast<uint64_t>(got);
        progress(static_cast<unsigned>(received), static_cast<unsigned>(size));
    }
    // The descriptor is detached from its guard first so that a failing close is not followed by a
    // second one; the result is checked because write errors can surface at close.
    const int file = temporary.file.fd;
    temporary.file.fd = -1;
    if (::close(file) != 0)
        throwErrno("write failed");
    if (::rename(temporary.path.c_str(), target.c_str()) != 0)
        throwErrno("rename failed");
    // From here on the destructor leaves the renamed file in place.
    temporary.kept = true;
}
} // namespace KtxUtils
