/*
 * Exercises the UDP and TCP transports and the command sender against real sockets on loopback
 * addresses. Plain UDP peers play the board or a foreign host. A SenderFixture ties a CmdSender to
 * its frame and to a board peer, and request() sends one command and captures the sender's source
 * address so the board can answer it. TCP tests start a TcpServer whose worker thread accepts one
 * connection and runs a script while the test thread drives the client. File transfers carry an
 * 8-byte big-endian size, built by raw64, and then the content, and they land in a TempFolder that
 * is deleted afterwards.
 */
#include "KtxUtils/CmdSender.h"
#include "KtxUtils/TransportTcp.h"
#include "KtxUtils/TransportUdp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// A plain UDP socket playing the board (or a spoofer) on a loopback address.
struct Peer
{
    // Binding to port 0 lets the kernel pick a free port, and getsockname then writes the chosen
    // port back into where, which port() reports. The two-second receive timeout keeps receive
    // from blocking a failing test forever.
    explicit Peer(const char* address, uint16_t port = 0)
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &where.sin_addr);
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
            throw std::runtime_error("bind failed");
        socklen_t length = sizeof where;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
        timeval wait{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Peer() { ::close(fd); }
    uint16_t port() const { return ntohs(where.sin_port); }
    // Returns one whole datagram, or "<nothing>" when recvfrom fails, for instance after the
    // two-second timeout. When from is given it receives the sender's address, so a reply can be
    // aimed back at it.
    std::string receive(sockaddr_in* from = nullptr)
    {
        char buffer[4096];
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t got = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (from != nullptr)
            *from = sender;
        return got < 0 ? std::string("<nothing>") : std::string(buffer, static_cast<size_t>(got));
    }
    void sendTo(const sockaddr_in& to, const std::string& bytes)
    {
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    int fd;
    sockaddr_in where{};
};

// Reads back the address the kernel gave a socket the test did not bind itself, which is how a
// test learns a transport's ephemeral port.
sockaddr_in localOf(int fd)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    return local;
}

// board is declared before sender, so it is constructed first and board.port() already holds the
// kernel-chosen port when sender is built. Swapping the two fields would make sender read a Peer
// that is not yet constructed.
struct SenderFixture
{
    explicit SenderFixture(const char* boardAddress)
        : board(boardAddress),
          sender(boardAddress, board.port())
    {
        // The frame must be initialised and attached before Send or WaitResp is called. Without a
        // frame those calls return -10, as WithoutAFrameNothingIsSentOrReceived shows.
        KtxUtils::initFrame(frame);
        sender.frame = &frame;
        KtxUtils::setCommand(frame, ServiceBoardCommand::GetVersion);
    }
    // Sends the request; returns where the board saw it come from.
    sockaddr_in request()
    {
        // After WaitResp, frame.length holds the previous reply's payload length. It is zeroed so
        // that each request starts from the same frame, and the send is then expected to report 4
        // bytes.
        frame.length = 0;
        EXPECT_EQ(sender.Send(), 4);
        sockaddr_in from{};
        // The source address the board sees is the sender's ephemeral port, the only place a reply
        // can be sent back to.
        board.receive(&from);
        return from;
    }
    Peer board;
    KtxUtils::CmdSender sender;
    ServiceBoardCommandFrame frame;
};
} // namespace

TEST(UdpTransportTest, TypedReadsAndWritesAreBigEndianDatagrams)
{
    Peer peer("127.0.3.10");
    KtxUtils::CTransportUdp udp(2000000, 1048576);
    udp.setAddrByIp("127.0.3.10", peer.port());
    // Strings go out with their terminating NUL, so "AB" becomes a 3-byte datagram.
    EXPECT_EQ(udp.write(std::string("AB")), 3);
    EXPECT_EQ(peer.receive(), std::string("AB\0", 3));
    // Integers are sent big-endian, so 0x1234 arrives as the byte 0x12 and then 0x34.
    EXPECT_EQ(udp.write(static_cast<unsigned short>(0x1234)), 2);
    EXPECT_EQ(peer.receive(), "\x12\x34");
    // A null C string sends nothing and returns -1.
    EXPECT_EQ(udp.write(static_cast<const char*>(nullptr)), -1);

    // The peer needs the transport's own port to reach it, so that port is read from the socket
    // and paired with a loopback address.
    const sockaddr_in self = localOf(udp.fd);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = self.sin_port;
    ::inet_pton(AF_INET, "127.0.3.10", &to.sin_addr);
    peer.sendTo(to, "\xAB\xCD\x01\x02\x03\x04\x05\x06\x07\x08");
    unsigned short value = 0;
    // Only the first two bytes fill the value, and 0xAB, 0xCD read big-endian give 0xABCD, yet the
    // return value is the full datagram length of 10.
    EXPECT_EQ(udp.read(&value), 10) << "the whole datagram is counted";
    EXPECT_EQ(value, 0xABCD);
    peer.sendTo(to, "\x01\x02");
    unsigned int wide = 7;
    // A 2-byte datagram cannot fill a 4-byte unsigned int, so read returns -1 and the old value 7
    // is left untouched.
    EXPECT_EQ(udp.read(&wide), -1) << "a datagram shorter than the type";
    EXPECT_EQ(wide, 7u);
}

TEST(UdpTransportTest, AddressesParseOrResolveAndNothingIsBroadcast)
{
    KtxUtils::CTransportUdp udp(0, 1048576);
    // A null address is reported as -1, while a malformed dotted quad or a name that does not
    // resolve throws. The .invalid top-level name is reserved and never resolves.
    EXPECT_EQ(udp.setAddrByIp(nullptr, 1), -1);
    EXPECT_THROW(udp.setAddrByIp("999.1.1.1", 1979), std::invalid_argument);
    EXPECT_THROW(udp.setAddrByIp("no-such-board.invalid", 1979), std::invalid_argument);
    ASSERT_EQ(udp.setAddrByIp("localhost", 1979), 0);
    EXPECT_EQ(ntohl(udp.addr.sin_addr.s_addr), INADDR_LOOPBACK);
    EXPECT_EQ(ntohs(udp.addr.sin_port), 1979);
    // setAddrByHost reports the same unresolvable name with -1 rather than an exception.
    EXPECT_EQ(udp.setAddrByHost("no-such-board.invalid", 1), -1);
    int broadcast = 1;
    int length = sizeof broadcast;
    // SO_BROADCAST reads back as 0, so the kernel refuses sends to a broadcast address from this
    // socket.
    ASSERT_EQ(udp.getOption(SOL_SOCKET, SO_BROADCAST, &broadcast, &length), 0);
    EXPECT_EQ(broadcast, 0);
    try
    {
        // The error message names setAddrByIp, so CmdSender's constructor passes its address
        // through that call and a null address surfaces as that call's exception.
        KtxUtils::CmdSender sender(nullptr, 1979);
        FAIL();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "setAddrByIp ipAddr is null");
    }
}

TEST(CmdSenderTest, WithoutAFrameNothingIsSentOrReceived)
{
    Peer board("127.0.3.11");
    KtxUtils::CmdSender sender("127.0.3.11", board.port());
    EXPECT_EQ(sender.Send(), -10);
    EXPECT_EQ(sender.WaitResp(), -10);
    char out[4];
    EXPECT_EQ(sender.RespData(out, 4, 0), -10);
    std::string text;
    EXPECT_EQ(sender.RespData(text, 0), -10);
}

TEST(CmdSenderTest, RepliesAreMeasuredAndEmptyOrOverlongOnesFail)
{
    SenderFixture fixture("127.0.3.12");
    struct Row
    {
        std::string reply;
        int result;
        uint32_t length;
    } rows[] = {
        {std::string(1, '\0'), 1, 0}, {std::string("\0abc", 4), 4, 3},       {std::string("\x05", 1), 1, 0},
        {std::string(), -1, 0},       {std::string(2048, '\0'), 2048, 2047}, {std::string(3000, '\0'), -1, 0},
    };
    // Each row sends a request, answers it and checks WaitResp's count and the payload length. The
    // first byte is the status and the rest is payload. So "\0abc" gives 4 received and length 3,
    // a lone status byte of 5 still counts as 1 received with length 0, and 2048 bytes give length
    // 2047. An empty datagram and a 3000-byte one both return -1 and leave length at 0.
    for (const Row& row : rows)
    {
        const sockaddr_in from = fixture.request();
        fixture.board.sendTo(from, row.reply);
        EXPECT_EQ(fixture.sender.WaitResp(), row.result) << row.reply.size();
        EXPECT_EQ(fixture.frame.length, row.length) << row.reply.size();
    }
}

TEST(CmdSenderTest, RespDataNeverCopiesPastTheReplyOrTheCaller)
{
    SenderFixture fixture("127.0.3.13");
    // "\0hello" is a status byte followed by a 5-byte payload, and RespData offsets count from the
    // start of that payload.
    fixture.board.sendTo(fixture.request(), std::string("\0hello", 6));
    ASSERT_EQ(fixture.sender.WaitResp(), 6);
    char out[8] = {};
    // Offset 1 with count 3 copies "ell".
    EXPECT_EQ(fixture.sender.RespData(out, 3, 1), 3);
    EXPECT_EQ(std::string(out, 3), "ell");
    // From offset 4 only "o" remains, so the copy is clipped to 1 byte. An offset past the end and
    // a null buffer both copy 0 bytes.
    EXPECT_EQ(fixture.sender.RespData(out, 8, 4), 1);
    EXPECT_EQ(fixture.sender.RespData(out, 8, 9), 0);
    EXPECT_EQ(fixture.sender.RespData(nullptr, 8, 0), 0);
    std::string text = "!";
    // The string overload copies from offset 2 to the end, giving "llo", places it ahead of what
    // text already held and returns 3.
    EXPECT_EQ(fixture.sender.RespData(text, 2), 3);
    EXPECT_EQ(text, "llo!");
}

TEST(CmdSenderTest, SpoofedReplyIsIgnoredAndNeverRedirectsRequests)
{
    SenderFixture fixture("127.0.3.14");
    Peer spoofer("127.0.0.3");
    // A short timeout keeps each rejected wait brief.
    fixture.sender.setRecvTimeout(0, 500);
    const sockaddr_in from = fixture.request();
    spoofer.sendTo(from, std::string(1, '\0'));
    EXPECT_EQ(fixture.sender.WaitResp(), -1) << "a reply from another host is no reply";

    // Matching the board's port is not enough, because the source must match both the address and
    // the port.
    Peer samePortElsewhere("127.0.3.15", fixture.board.port());
    samePortElsewhere.sendTo(from, std::string(1, '\0'));
    EXPECT_EQ(fixture.sender.WaitResp(), -1);

    // The request goes out from the same socket, so from still names the sender's port. The
    // spoofed datagrams left the board as the only source the sender accepts.
    fixture.request();
    fixture.board.sendTo(from, std::string(1, '\0'));
    EXPECT_EQ(fixture.sender.WaitResp(), 1);
}

TEST(CmdSenderTest, SilentBoardFailsWithinTheTimeOut)
{
    SenderFixture fixture("127.0.3.16");
    fixture.sender.setRecvTimeout(0, 300);
    fixture.request();
    const auto begin = std::chrono::steady_clock::now();
    // With no reply, WaitResp fails once the receive timeout expires and leaves errno from the
    // timed-out receive.
    EXPECT_EQ(fixture.sender.WaitResp(), -1);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
    // The 4-second bound only confirms that the short timeout was applied, not its exact length.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(4));
    // The failed wait leaves both the status byte and the payload length at 0.
    EXPECT_EQ(*fixture.frame.status, 0);
    EXPECT_EQ(fixture.frame.length, 0u);
}

// Replies name no request: whatever is still waiting when a request goes out
// answers an earlier one and is dropped, never read as the new reply.
TEST(CmdSenderTest, WaitingRepliesAreDroppedBeforeARequestAndCounted)
{
    SenderFixture fixture("127.0.3.17");
    // expectReply(0, 0) makes any reply that carries a payload an error, as the EBADMSG check
    // below shows.
    fixture.sender.expectReply(0, 0);
    sockaddr_in from = fixture.request();
    fixture.board.sendTo(from, std::string(1, '\0'));
    ASSERT_EQ(fixture.sender.WaitResp(), 1);
    // A duplicate ACK, a refusal and a reply of another command's length.
    for (const std::string& late : {std::string(1, '\0'), std::string("\x01"), std::string("\0abc", 4)})
        fixture.board.sendTo(from, late);
    // The pause lets all three late datagrams reach the socket queue before the next request. The
    // request is what drops them.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    from = fixture.request();
    // request() has already dropped the three queued datagrams, so dropped reads 3 before any
    // wait.
    EXPECT_EQ(fixture.sender.dropped, 3u);
    fixture.sender.setRecvTimeout(0, 300);
    EXPECT_EQ(fixture.sender.WaitResp(), -1) << "nothing answered the new request yet";

    fixture.board.sendTo(from, std::string("\0abc", 4));
    // The four-byte reply carries a 3-byte payload where expectReply(0, 0) allows none. It is
    // rejected with errno EBADMSG, and length stays 0.
    EXPECT_EQ(fixture.sender.WaitResp(), -1) << "a payload where none is expected";
    EXPECT_EQ(errno, EBADMSG);
    EXPECT_EQ(fixture.frame.length, 0u);
    // With expectReply(3, 3) the same reply is accepted, with 4 bytes received and a length of 3.
    fixture.sender.expectReply(3, 3);
    from = fixture.request();
    fixture.board.sendTo(from, std::string("\0abc", 4));
    EXPECT_EQ(fixture.sender.WaitResp(), 4);
    EXPECT_EQ(fixture.frame.length, 3u);
}

TEST(CmdSenderTest, SettleDropsLateRepliesUntilTheLinkIsQuiet)
{
    SenderFixture fixture("127.0.3.18");
    const auto begin = std::chrono::steady_clock::now();
    // With no request outstanding, Settle is expected to return well inside 5 seconds rather than
    // use up its 10000 argument.
    fixture.sender.Settle(10000);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5)) << "nothing owed before a request";

    const sockaddr_in from = fixture.request();
    fixture.board.sendTo(from, std::string(1, '\0'));
    ASSERT_EQ(fixture.sender.WaitResp(), 1);
    // The thread sends a duplicate ACK after 50 ms and another datagram 50 ms later, both after
    // WaitResp has already succeeded.
    std::thread late(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            fixture.board.sendTo(from, std::string(1, '\0'));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            fixture.board.sendTo(from, std::string("\x02"));
        });
    fixture.sender.Settle(2000);
    // Joining before the check guarantees both sends happened, and both must have been dropped and
    // counted by Settle while it was still receiving.
    late.join();
    EXPECT_EQ(fixture.sender.dropped, 2u);
}

namespace
{
// A one-connection TCP server on a loopback address running a script.
class TcpServer
{
public:
    // The listener binds to port 0 on its own address and reports the kernel's choice through
    // getPort.
    TcpServer(const char* address, std::function<void(KtxUtils::CTransportTcp&)> script)
        : listener(0, 1048576)
    {
        listener.setAddrByIp(address, 0);
        const int on = 1;
        listener.setOption(SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (listener.bind() != 0)
            throw std::runtime_error("bind failed");
        port = listener.getPort();
        ::listen(listener.fd, 1); // before any client connects
        // The worker accepts one connection and runs the script on it. The accepted transport is
        // owned by a unique_ptr and released when the script returns, which the tests treat as the
        // server closing the connection.
        worker = std::thread(
            [this, script]
            {
                std::unique_ptr<KtxUtils::CTransportTcp> client(listener.waitClient(1, true));
                script(*client);
            });
    }
    // The destructor joins, so a TcpServer cannot go out of scope before its script finishes. A
    // test that joins worker itself must leave a joinable thread in its place.
    ~TcpServer() { worker.join(); }
    KtxUtils::CTransportTcp listener;
    uint16_t port = 0;
    std::thread worker;
};

// Writes value as 8 big-endian bytes, most significant first. For example, 10000 is 0x2710, which
// gives six zero bytes and then 0x27, 0x10.
std::string raw64(uint64_t value)
{
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * (7 - i)));
    return bytes;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkdtemp fills in the XXXXXX inside the local buffer, so path copies the created name. The
// destructor removes the folder with everything in it.
struct TempFolder
{
    TempFolder()
    {
        char name[] = "/tmp/ktx-transport-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~TempFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    // Lists every entry, hidden ones included, one name per line, so an empty folder gives an
    // empty string.
    std::string entries() const
    {
        std::string names;
        for (const char* command : {"ls -A '"})
        {
            FILE* pipe = ::popen((command + path + "'").c_str(), "r");
            char line[256];
            while (std::fgets(line, sizeof line, pipe) != nullptr)
                names += line;
            ::pclose(pipe);
        }
        return names;
    }
    std::string path;
};

// Progress callbacks are plain function pointers that cannot capture state, so recorded calls go
// into a global that each test clears first.
std::vector<std::pair<unsigned, unsigned>> progressCalls;
void recordProgress(unsigned done, unsigned total)
{
    progressCalls.emplace_back(done, total);
}
} // namespace

TEST(TcpFileStreamTest, SendFileSendsSizeThenPiecesWithProgress)
{
    TempFolder folder;
    const std::string source = folder.path + "/source.bin";
    std::string content(10000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7);
    std::ofstream(source, std::ios::binary) << content;

    std::string received;
    TcpServer server("127.0.3.20",
                     [&received](KtxUtils::CTransportTcp& peer)
                     {
                         char chunk[4096];
                         ssize_t got;
                         // The server reads until recv returns 0, that is, until the client
                         // closes, so received holds the whole stream.
                         while ((got = ::recv(peer.fd, chunk, sizeof chunk, 0)) > 0)
                             received.append(chunk, static_cast<size_t>(got));
                     });
    {
        // The client lives in an inner scope, so the connection closes when it goes out of scope
        // and the server's read loop ends.
        KtxUtils::CTransportTcp client(0, 1048576);
        client.setAddrByIp("127.0.3.20", server.port);
        ASSERT_EQ(client.connectSrv(), 0);
        progressCalls.clear();
        client.sendFile(source.c_str(), recordProgress);
        // A missing file throws system_error and a null path throws invalid_argument. The exact
        // comparison of received shows that neither call added bytes to the stream.
        EXPECT_THROW(client.sendFile((folder.path + "/missing").c_str(), nullptr), std::system_error);
        EXPECT_THROW(client.sendFile(nullptr, nullptr), std::invalid_argument);
    }
    // Joining here makes received safe to read. The worker is then replaced by an empty thread
    // because the destructor joins again, and joining a thread that is no longer joinable throws.
    server.worker.join();
    server.worker = std::thread([] {});
    EXPECT_EQ(received, raw64(10000) + content);
    // Progress is reported after each 4096-byte piece with the running total: 4096, 8192, and then
    // the last 1808 bytes bring it to 10000.
    const std::vector<std::pair<unsigned, unsigned>> expected = {{4096, 10000}, {8192, 10000}, {10000, 10000}};
    EXPECT_EQ(progressCalls, expected);
}

namespace
{
// One recvFile scenario: the bytes the server writes, how long it then stays silent, and what the
// client should end up with.
struct ReceiveCase
{
    const char* name;
    std::string stream;    // what the server sends before closing
    int stallMilliseconds; // then it stays silent this long before closing
    bool succeeds;
    std::string fileContent; // on success
};
} // namespace

TEST(TcpFileStreamTest, RecvFileTakesExactlyTheAnnouncedSizeOrRemovesThePartialFile)
{
    const std::string body(70000, 'k');
    // Only the announced size is written, so "12345EXTRA" after a size of 5 yields "12345". The
    // failing cases are a close 1000 bytes into 70000, a close after 3 of the 8 size bytes, a size
    // of 4 GiB plus one, and 2 of 10 bytes followed by 1500 ms of silence.
    const std::vector<ReceiveCase> cases = {
        {"whole file", raw64(body.size()) + body, 0, true, body},
        {"extra bytes are left unread", raw64(5) + "12345EXTRA", 0, true, "12345"},
        {"size 0", raw64(0), 0, true, ""},
        {"early close", raw64(body.size()) + body.substr(0, 1000), 0, false, ""},
        {"close inside the size", std::string("\0\0\0", 3), 0, false, ""},
        {"oversized size", raw64((4ull << 30) + 1) + "abc", 0, false, ""},
        {"stall", raw64(10) + "12", 1500, false, ""},
    };
    int index = 0;
    for (const ReceiveCase& row : cases)
    {
        TempFolder folder;
        const std::string target = folder.path + "/zarn_Logs.tar.gz";
        const std::string address = "127.0.3." + std::to_string(21 + index++);
        TcpServer server(address.c_str(),
                         [&row](KtxUtils::CTransportTcp& peer)
                         {
                             ::send(peer.fd, row.stream.data(), row.stream.size(), MSG_NOSIGNAL);
                             // The silence happens before the script returns, so the connection
                             // stays open but quiet for that long.
                             std::this_thread::sleep_for(std::chrono::milliseconds(row.stallMilliseconds));
                         });
        // client is declared after server, so it is destroyed first, and the server's destructor
        // then waits out any remaining stall.
        KtxUtils::CTransportTcp client(0, 1048576);
        // The stall timeout of 500 is shorter than the 1500 ms silence of the stall case, which
        // makes that case fail instead of waiting for the close.
        client.setStallTimeout(500);
        client.setAddrByIp(address.c_str(), server.port);
        ASSERT_EQ(client.connectSrv(), 0) << row.name;
        bool succeeded = true;
        try
        {
            client.recvFile(target.c_str(), nullptr);
        }
        catch (const std::exception&)
        {
            succeeded = false;
        }
        EXPECT_EQ(succeeded, row.succeeds) << row.name;
        if (row.succeeds)
        {
            EXPECT_EQ(readFile(target), row.fileContent) << row.name;
            struct stat status
            {
            };
            ASSERT_EQ(::stat(target.c_str(), &status), 0);
            // The received file must carry permissions of exactly 0600.
            EXPECT_EQ(status.st_mode & 0777, 0600u) << row.name;
            // The target must be the only entry, so nothing else may be left in the folder.
            EXPECT_EQ(folder.entries(), "zarn_Logs.tar.gz\n") << row.name;
        }
        else
        {
            EXPECT_EQ(folder.entries(), "") << row.name << ": the partial file is removed";
        }
    }
}

TEST(TcpFileStreamTest, PlantedSymlinkAtTheArchiveNameIsNeverFollowed)
{
    TempFolder folder;
    const std::string victim = folder.path + "/victim";
    std::ofstream(victim) << "precious";
    const std::string target = folder.path + "/zarn_Logs.tar.gz";
    // The symlink at the target name points at victim, so recvFile has to replace the link rather
    // than write through it.
    ASSERT_EQ(::symlink(victim.c_str(), target.c_str()), 0);

    TcpServer server("127.0.3.30",
                     [](KtxUtils::CTransportTcp& peer)
                     {
                         const std::string stream = raw64(7) + "archive";
                         ::send(peer.fd, stream.data(), stream.size(), MSG_NOSIGNAL);
                     });
    KtxUtils::CTransportTcp client(0, 1048576);
    client.setAddrByIp("127.0.3.30", server.port);
    ASSERT_EQ(client.connectSrv(), 0);
    client.recvFile(target.c_str(), nullptr);
    EXPECT_EQ(readFile(victim), "precious");
    struct stat status
    {
    };
    // lstat examines the link itself, so S_ISREG proves the symlink was replaced, not followed.
    ASSERT_EQ(::lstat(target.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(readFile(target), "archive");
}

TEST(TcpTransportTest, TypedReadsWaitForTheWholeValue)
{
    TcpServer server("127.0.3.31",
                     [](KtxUtils::CTransportTcp& peer)
                     {
                         ::send(peer.fd, "\x12", 1, MSG_NOSIGNAL);
                         // The value is split across two sends with a pause, so a single recv
                         // would see only the first byte and read has to collect all four.
                         std::this_thread::sleep_for(std::chrono::milliseconds(100));
                         ::send(peer.fd, "\x34\x56\x78", 3, MSG_NOSIGNAL);
                         // The short is written big-endian and read back as -2, so signed values
                         // survive the round trip.
                         peer.write(static_cast<short>(-2));
                     });
    KtxUtils::CTransportTcp client(0, 1048576);
    client.setAddrByIp("127.0.3.31", server.port);
    ASSERT_EQ(client.connectSrv(), 0);
    unsigned int value = 0;
    EXPECT_EQ(client.read(&value), 4);
    EXPECT_EQ(value, 0x12345678u);
    short small = 0;
    EXPECT_EQ(client.read(&small), 2);
    EXPECT_EQ(small, -2);
    long big = 0;
    EXPECT_EQ(client.read(&big), -1) << "the peer closed first";
    // Sends carry MSG_NOSIGNAL from the start, so writing to a closed peer does not raise SIGPIPE.
    EXPECT_EQ(client.getSendFlags(), MSG_NOSIGNAL);
    // Setting and then clearing MSG_PEEK brings the receive flags back to 0.
    client.setRecvFlag(MSG_PEEK);
    client.resetRecvFlag(MSG_PEEK);
    EXPECT_EQ(client.getRecvFlags(), 0);
}

namespace
{
// A global, because the progress callback is a plain function and cannot capture the path.
std::string shrinkingFile;
void shrinkAfterFirstPiece(unsigned done, unsigned)
{
    // After the first 4096-byte piece the file is cut to 5000 bytes, below the 20000 already
    // announced in the size header.
    if (done == 4096)
        ::truncate(shrinkingFile.c_str(), 5000);
}
} // namespace

TEST(TcpFileStreamTest, FileThatShrinksWhileSendingIsAnError)
{
    TempFolder folder;
    shrinkingFile = folder.path + "/shrinking.bin";
    std::ofstream(shrinkingFile, std::ios::binary) << std::string(20000, 's');
    TcpServer server("127.0.3.32",
                     [](KtxUtils::CTransportTcp& peer)
                     {
                         // The server drains everything it receives, so the client's sends never
                         // stall on a full buffer.
                         char chunk[4096];
                         while (::recv(peer.fd, chunk, sizeof chunk, 0) > 0)
                         {
                         }
                     });
    {
        KtxUtils::CTransportTcp client(0, 1048576);
        client.setAddrByIp("127.0.3.32", server.port);
        ASSERT_EQ(client.connectSrv(), 0);
        // Once the file no longer holds the announced bytes, sendFile is expected to throw
        // runtime_error.
        EXPECT_THROW(client.sendFile(shrinkingFile.c_str(), shrinkAfterFirstPiece), std::runtime_error);
    }
}
