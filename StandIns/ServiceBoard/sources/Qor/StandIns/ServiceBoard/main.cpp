// Stand-in service board: answers the board's UDP commands, streams archives
// over TCP, and takes scripted faults and journal reads on a control channel.

#include "Qor/StandIns/ServiceBoard/ArchiveContent.h"
#include "Qor/StandIns/ServiceBoard/BoardState.h"
#include "Qor/StandIns/ServiceBoard/CommandHandlers.h"
#include "Qor/StandIns/ServiceBoard/ControlChannel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Qor::StandIns::ServiceBoard;
using Clock = std::chrono::steady_clock;

namespace
{
// Larger than any IPv4 UDP payload, so recvfrom never cuts a datagram short.
constexpr size_t MaxDatagram = 65536;
// An Overlong-shaped reply is padded with zero bytes, or cut, to this size.
constexpr size_t OverlongSize = 3000;
// A control client whose buffered, unterminated input already exceeds this many bytes is
// disconnected on its next read.
constexpr size_t MaxControlLine = 4096;
// How long an archive stream waits for its connection before it ends without sending anything.
constexpr int AcceptWaitMilliseconds = 10000;
// Upper bound on how long a Stall fault keeps a connection silent.
constexpr int StallHoldMilliseconds = 120000;
// Largest mmap threshold glibc takes on 64-bit systems.
constexpr int HeapBlockLimit = 32 << 20;

// Self-pipe: the signal handler writes to end 1 and Board::run polls end 0, so a signal ends the
// loop between requests.
int stopPipe[2] = {-1, -1};

extern "C" void onStop(int)
{
    // Only write is used here, as it may be called from a signal handler; its result is ignored,
    // since bytes already in the pipe still wake the loop.
    const char byte = 0;
    (void)!::write(stopPipe[1], &byte, 1);
}

constexpr const char* Usage = "usage: service-board-standin [--address 127.0.0.1] [--port 1979] [--tcp-port 0]\n"
                              "                             [--control-port 0|none] "
                              "[--update-file service-board-update.bin]\n";

struct Options
{
    bool help = false;
    std::string address = "127.0.0.1";
    uint16_t port = 1979;
    uint16_t tcpPort = 0;
    uint16_t controlPort = 0;
    bool control = true; // false: "--control-port none", no control channel
    std::string updateFile = "service-board-update.bin";
};

// Takes decimal text only and rejects trailing characters: "1979" gives 1979, while "19x" and
// "70000" throw. "-1" wraps to a huge value in stoul and fails the range check. Port 0 passes and
// lets the kernel choose.
uint16_t portNumber(const std::string& text)
{
    size_t used = 0;
    const unsigned long value = std::stoul(text, &used, 10);
    if (used != text.size() || value > 65535)
        throw std::invalid_argument("bad port " + text);
    return static_cast<uint16_t>(value);
}

// "--help" returns at once wherever it stands, so options after it are never checked. Every other
// option needs a value, and a repeated option keeps its last value.
Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        if (name == "--help")
        {
            options.help = true;
            return options;
        }
        if (i + 1 >= argc)
            throw std::invalid_argument("missing value after " + name);
        const std::string value = argv[++i];
        if (name == "--address")
            options.address = value;
        else if (name == "--port")
            options.port = portNumber(value);
        else if (name == "--tcp-port")
            options.tcpPort = portNumber(value);
        else if (name == "--control-port" && value == "none")
            options.control = false;
        else if (name == "--control-port")
            options.controlPort = portNumber(value);
        else if (name == "--update-file")
            options.updateFile = value;
        else
            throw std::invalid_argument("unknown option " + name);
    }
    return options;
}

// inet_pton accepts only numeric IPv4 text, so a host name throws.
sockaddr_in socketAddress(const std::string& address, uint16_t port)
{
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &result.sin_addr) != 1)
        throw std::invalid_argument("bad address " + address);
    return result;
}

// A TCP listener takes SO_REUSEADDR, to bind again past TIME_WAIT (a
// listening port is still never shared), and never blocks in accept. A UDP
// socket takes no reuse option: its address and port are the board's alone.
int boundSocket(int type, const sockaddr_in& where)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC | (type == SOCK_STREAM ? SOCK_NONBLOCK : 0), 0);
    const int on = 1;
    if (fd >= 0 && type == SOCK_STREAM)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const char* failed = nullptr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0)
        failed = "cannot bind: ";
    else if (type == SOCK_STREAM && ::listen(fd, 8) != 0)
        failed = "cannot listen: ";
    if (failed == nullptr)
        return fd;
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    throw std::runtime_error(failed + std::string(std::strerror(error)));
}

// Gives the port the kernel assigned, which turns a requested port of 0 into the number printed on
// the ready line.
uint16_t localPort(int fd)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    return ntohs(local.sin_port);
}

std::string describe(const sockaddr_in& peer)
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(peer.sin_port));
}

// Loops over partial sends; MSG_NOSIGNAL turns a closed peer into a false return instead of
// SIGPIPE. Returns false on the first error or zero-byte send, possibly after part of the data
// went out.
bool sendAll(int fd, const char* data, size_t length)
{
    while (length > 0)
    {
        const ssize_t sent = ::send(fd, data, length, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        length -= static_cast<size_t>(sent);
    }
    return true;
}

// Streams one archive on the next accepted connection, as the fault says.
void streamArchive(int listener, std::string boardPath, ArchiveFault fault, uint64_t size)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(AcceptWaitMilliseconds);
    int connection = -1;
    // Every waiting stream wakes for a connection; those that miss it wait on.
    while (connection < 0)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{listener, POLLIN, 0};
        if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) < 0)
            return;
        connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    }
    // announced goes into the header and sent is how many content bytes follow; the fault mode
    // sets both.
    uint64_t announced = size;
    uint64_t sent = size;
    switch (fault.mode)
    {
    case ArchiveFault::Mode::Normal:
        break;
    case ArchiveFault::Mode::EarlyClose:
        // EarlyClose: the header tells the full size but only fault.bytes, at most size, follow.
        // For example, size 1000 with bytes 300 sends header 1000 and then 300 bytes.
        sent = std::min(fault.bytes, size);
        break;
    case ArchiveFault::Mode::Oversize:
        // Oversize: the header announces 5 << 30 bytes while at most 4096 follow.
        announced = (5ull << 30);
        sent = std::min<uint64_t>(size, 4096);
        break;
    case ArchiveFault::Mode::Stall:
        sent = std::min(fault.bytes, size);
        break;
    // Extra: header and content are the true size, and fault.bytes of 'X' are sent after them.
    case ArchiveFault::Mode::Extra:
        break;
    case ArchiveFault::Mode::Zero:
        announced = 0;
        sent = 0;
        break;
    }
    unsigned char header[8];
    // Big-endian 8-byte length: announced 4096 gives 00 00 00 00 00 00 10 00.
    for (int i = 0; i < 8; ++i)
        header[i] = static_cast<unsigned char>(announced >> (8 * (7 - i)));
    const std::string content = archiveBytes(boardPath, sent);
    bool ok = sendAll(connection, reinterpret_cast<const char*>(header), sizeof header) &&
              sendAll(connection, content.data(), content.size());
    if (ok && fault.mode == ArchiveFault::Mode::Extra)
    {
        const std::string extra(static_cast<size_t>(fault.bytes), 'X');
        sendAll(connection, extra.data(), extra.size());
    }
    if (ok && fault.mode == ArchiveFault::Mode::Stall)
    {
        // Hold the connection open and silent until the peer gives up.
        pollfd peer{connection, POLLIN, 0};
        ::poll(&peer, 1, StallHoldMilliseconds);
    }
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

// The archive streams running, at most MaxArchiveStreams. Shared with their
// detached threads, which may outlive the board.
class StreamSlots
{
public:
    // A failed compare_exchange_weak reloads running, so the limit is checked again before each
    // retry and two callers cannot both take the last slot.
    bool take()
    {
        unsigned running = m_running.load();
        while (running < MaxArchiveStreams)
            if (m_running.compare_exchange_weak(running, running + 1))
                return true;
        return false;
    }
    // Called once per successful take: by the stream thread when it is done, or by startArchive
    // when the thread cannot start.
    void give() { --m_running; }

private:
    std::atomic<unsigned> m_running{0};
};

struct PendingReply
{
    Clock::time_point due;
    sockaddr_in to;
    std::string bytes;
    std::string fromAddress;
    uint16_t fromPort;
};

struct ControlClient
{
    int fd;
    std::string input;
};

class Board
{
public:
    // A port of 0 in the options lets the kernel choose, and the ready line prints the ports
    // actually bound.
    explicit Board(const Options& options)
        : udp(boundSocket(SOCK_DGRAM, socketAddress(options.address, options.port))),
          archiveListener(boundSocket(SOCK_STREAM, socketAddress(options.address, options.tcpPort))),
          controlListener(
              options.control ? boundSocket(SOCK_STREAM, socketAddress(options.address, options.controlPort)) : -1),
          context{state, UpdateOutput(options.updateFile),
                  [this](const std::string& path) { return startArchive(path); }}
    {
        state.archiveSize = DefaultArchiveSize;
        std::cout << "ready address=" << options.address << " port=" << localPort(udp)
                  << " tcp-port=" << localPort(archiveListener)
                  << " control-port=" << (controlListener >= 0 ? std::to_string(localPort(controlListener)) : "none")
                  << std::endl;
    }

    void run()
    {
        for (;;)
        {
            // poll ignores a negative fd, so without a control channel slot 2 never fires; control
            // clients always start at slot 3.
            std::vector<pollfd> watched = {{stopPipe[0], POLLIN, 0}, {udp, POLLIN, 0}, {controlListener, POLLIN, 0}};
            for (const ControlClient& client : clients)
                watched.push_back({client.fd, POLLIN, 0});
            ::poll(watched.data(), watched.size(), nextTimeout());
            // A stop byte ends the loop before anything else in this wake is served.
            if (watched[0].revents != 0)
                break;
            // Runs on every wake, including the poll timeout from nextTimeout, so delayed replies
            // leave once due.
            sendDueReplies();
            if (watched[1].revents & POLLIN)
                serveDatagram();
            if (watched[2].revents & POLLIN)
            {
                const int fd = ::accept4(controlListener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0)
                    clients.push_back({fd, {}});
            }
            for (size_t i = 3; i < watched.size(); ++i)
                if (watched[i].revents != 0)
                    serveControl(watched[i].fd);
            // serveControl marks closed clients with fd -1 instead of erasing them, and they are
            // dropped here after the whole watched array was handled.
            clients.remove_if([](const ControlClient& client) { return client.fd < 0; });
        }
    }

private:
    // Called through the context when a command asks for an archive. Fault and size are copied
    // under the lock, so later changes do not touch a stream already started. Returns the archive
    // port to announce, or nullopt when every slot is taken.
    std::optional<uint16_t> startArchive(const std::string& path)
    {
        ArchiveFault fault;
        uint64_t size = 0;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            fault = state.archiveFault;
            size = state.archiveSize;
        }
        if (!streamSlots->take())
        {
            std::cout << "GetTar refused: " << MaxArchiveStreams << " archive streams running" << std::endl;
            return std::nullopt;
        }
        // Streams are detached: a stalled one must not hold up the shutdown.
        // Each gives its slot back as the last thing it does.
        try
        {
            // The lambda holds its own shared_ptr to the slots, so give still works after the
            // board is gone.
            std::thread(
                [slots = streamSlots, listener = archiveListener, path, fault, size]
                {
                    streamArchive(listener, path, fault, size);
                    slots->give();
                })
                .detach();
        }
        catch (...)
        {
            // If the thread cannot start, the slot is returned before the exception goes on.
            streamSlots->give();
            throw;
        }
        return localPort(archiveListener);
    }

    // -1 makes poll wait with no limit while nothing is queued. Otherwise it gives the time until
    // the earliest due reply, clamped at 0: a reply due in 250 ms gives 250, an overdue one gives
    // 0.
    int nextTimeout() const
    {
        if (pending.empty())
            return -1;
        const auto next = std::min_element(pending.begin(), pending.end(),
                                           [](const PendingReply& a, const PendingReply& b) { return a.due < b.due; });
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next->due - Clock::now()).count();
        return static_cast<int>(std::max<long long>(0, wait));
    }

    void serveDatagram()
    {
        sockaddr_in peer{};
        socklen_t peerLength = sizeof peer;
        const ssize_t got =
            ::recvfrom(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
        if (got < 0)
            return;
        const std::string request(datagram.data(), static_cast<size_t>(got));
        CommandFault fault;
        PendingReply reply{Clock::now(), peer, {}, {}, 0};
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            // Every datagram is journalled, silent ones included, before any fault is applied.
            state.record({describe(peer), request});
            const std::string name =
                request.size() >= 2 ? commandName(static_cast<uint8_t>(request[0]), static_cast<uint8_t>(request[1]))
                                    : "";
            const auto found = state.faults.find(name);
            if (found != state.faults.end())
            {
                // The fault is copied before its count is lowered below, so this reply still sees
                // its duplicates value.
                fault = found->second;
                unsigned& duplicates = found->second.duplicates;
                // A count N doubles the next N replies of this command; DuplicateEvery doubles
                // them all and is never lowered. With duplicates 2, this reply and the next are
                // sent twice and the third once.
                if (duplicates != 0 && duplicates != CommandFault::DuplicateEvery)
                    --duplicates;
            }
            reply.fromAddress = state.replyFromAddress;
            reply.fromPort = state.replyFromPort;
        }
        // A silent fault leaves the request journalled but neither carried out nor answered.
        if (fault.silent)
            return;
        Reply answer = handleRequest(context, request, fault);
        // The request is carried out, but answered with the reply another
        // command gets to an empty request.
        if (fault.replyAs >= 0)
            answer = handleRequest(
                context, {static_cast<char>(fault.replyAs >> 8), static_cast<char>(fault.replyAs & 0xFF), 0, 0}, fault);
        // A fault status of 0 or more replaces the handler's status byte; the payload follows
        // either way.
        reply.bytes.assign(1, static_cast<char>(fault.status >= 0 ? fault.status : answer.status));
        reply.bytes += answer.payload;
        // Shapes apply after the status: Empty sends a zero-length datagram, Truncated keeps at
        // most truncateTo bytes, and Overlong pads with zero bytes or cuts to OverlongSize.
        if (fault.shape == CommandFault::Shape::Empty)
            reply.bytes.clear();
        else if (fault.shape == CommandFault::Shape::Truncated)
            reply.bytes.resize(std::min<size_t>(reply.bytes.size(), fault.truncateTo));
        else if (fault.shape == CommandFault::Shape::Overlong)
            reply.bytes.resize(OverlongSize, '\0');
        const int copies = fault.duplicates != 0 ? 2 : 1;
        // A reply is sent at once only with no delay, no reply-from address and an empty queue.
        // Otherwise it is queued, so a reply due now goes out after those already queued and due.
        if (fault.delayMilliseconds == 0 && reply.fromAddress.empty() && pending.empty())
        {
            for (int i = 0; i < copies; ++i)
                sendReply(reply);
            return;
        }
        // Both copies share one due time and leave in the same sendDueReplies pass.
        reply.due += std::chrono::milliseconds(fault.delayMilliseconds);
        for (int i = 0; i < copies; ++i)
            pending.push_back(reply);
        sendDueReplies();
    }

    void sendReply(const PendingReply& reply)
    {
        // A reply-from address gets a fresh socket for each reply, closed after sending. UDP
        // sockets take no reuse option, so binding the board's own address and port fails and the
        // reply is lost.
        int from = udp;
        try
        {
            if (!reply.fromAddress.empty())
                from = boundSocket(SOCK_DGRAM, socketAddress(reply.fromAddress, reply.fromPort));
        }
        catch (const std::exception& error)
        {
            // A reply-from address that cannot be bound loses the reply, not the board.
            std::cerr << "service-board-standin: reply-from " << reply.fromAddress << ": " << error.what() << std::endl;
            return;
        }
        ::sendto(from, reply.bytes.data(), reply.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&reply.to),
                 sizeof reply.to);
        if (from != udp)
            ::close(from);
    }

    // Sends, in queue order, every entry due by now and removes it; entries not yet due stay
    // queued.
    void sendDueReplies()
    {
        const auto now = Clock::now();
        for (auto it = pending.begin(); it != pending.end();)
        {
            if (it->due > now)
            {
                ++it;
                continue;
            }
            sendReply(*it);
            it = pending.erase(it);
        }
    }

    void serveControl(int fd)
    {
        // The client is always found, since fd comes from a watched entry built from clients.
        auto client = std::find_if(clients.begin(), clients.end(), [fd](const ControlClient& c) { return c.fd == fd; });
        char chunk[1024];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        // A read of zero or an error closes the client. The length check runs before appending, so
        // input can exceed MaxControlLine by up to one chunk before the client is dropped.
        if (got <= 0 || client->input.size() > MaxControlLine)
        {
            ::close(fd);
            client->fd = -1;
            return;
        }
        client->input.append(chunk, static_cast<size_t>(got));
        std::string::size_type end;
        // Each complete line is answered in order; a partial line stays buffered for the next
        // read.
        while ((end = client->input.find('\n')) != std::string::npos)
        {
            const std::string line = client->input.substr(0, end);
            client->input.erase(0, end + 1);
            const std::string answer = runControlLine(state, line) + "\n";
            sendAll(fd, answer.data(), answer.size());
        }
    }

    // Declared before context, so it is constructed before the constructor builds context from it.
    BoardState state;
    int udp;
    int archiveListener;
    int controlListener;
    BoardContext context;
    // Shared with the detached stream threads, which hold their own reference.
    std::shared_ptr<StreamSlots> streamSlots = std::make_shared<StreamSlots>();
    // One receive buffer for every datagram, never cleared: only got bytes are read.
    std::vector<char> datagram = std::vector<char>(MaxDatagram);
    // Replies waiting for their due time; each duplicate copy is its own entry.
    std::list<PendingReply> pending;
    std::list<ControlClient> clients;
};
} // namespace

int main(int argc, char** argv)
{
    try
    {
        const Options options = parseOptions(argc, argv);
        if (options.help)
        {
            std::cout << Usage;
            return 0;
        }
        // The pipe exists before the handlers are set, so onStop always writes to an open pipe
        // end.
        if (::pipe2(stopPipe, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        std::signal(SIGTERM, onStop);
        std::signal(SIGINT, onStop);
        // A send to a closed peer then fails with an error instead of ending the process.
        std::signal(SIGPIPE, SIG_IGN);
        // The journal keeps every request, a 10 MiB transfer included. Keep
        // its memory after journal-clear instead of giving it back, so later
        // transfers reuse it instead of page-faulting on every block.
        ::mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        ::mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
        Board board(options);
        board.run();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "service-board-standin: " << error.what() << std::endl;
        // Bad options, bad addresses and failed binds all end the program with status 2.
        return 2;
    }
}
