#include "KtxUtils/CmdSender.h"
#include "KtxUtils/Serializer.h"

#include "Qor/StandIns/ServiceBoard/ArchiveContent.h"
#include "Qor/StandIns/ServiceBoard/CommandHandlers.h"
#include "Qor/StandIns/ServiceBoard/Control/ServiceBoardStandIn.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using Qor::StandIns::ServiceBoard::ServiceBoardStandIn;
namespace Board = Qor::StandIns::ServiceBoard;

namespace
{
// A file that cannot be opened gives an empty string, because nothing is copied out of an unopened
// buffer.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The updater's side of the exchange: one frame, one sender, raw payloads.
struct UpdaterLink
{
    // The sender keeps the address of this object's frame, so a copy of the link would still send
    // through the original's frame.
    explicit UpdaterLink(const ServiceBoardStandIn& board)
        : sender(board.address().c_str(), board.port())
    {
        KtxUtils::initFrame(frame);
        sender.frame = &frame;
    }
    // Sends one command; returns the reply status, or -1 without a reply.
    int exchange(ServiceBoardCommand command, const std::string& payload)
    {
        // The frame is reset before each command, so nothing from the previous request or reply
        // carries over into this one.
        KtxUtils::initFrame(frame);
        KtxUtils::setCommand(frame, command);
        // The payload goes into the frame's request area through the serializer, and the written
        // length becomes the frame's length.
        KtxUtils::CSerializer writer(frame.requestPayload, ServiceBoardCommandFrame::RequestPayloadSize, 0);
        writer.push(payload.data(), static_cast<unsigned>(payload.size()));
        frame.length = writer.length;
        // A failed send, or a WaitResp below 1 such as no reply within the receive timeout, maps
        // to -1; tests use -1 to spot a silenced or lost reply.
        if (sender.Send() < 0 || sender.WaitResp() < 1)
            return -1;
        // The status is the first byte of the reply that the sender wrote back into the frame.
        return frame.response[0];
    }
    // One data block of a transfer; returns the reply status.
    int sendBlock(bool first, size_t offset, const std::string& block)
    {
        // The block header is eight bytes: a zero byte, the first-block flag, the block size as a
        // short and the byte offset as an unsigned int, with the data following; a 1400-byte block
        // fits the short.
        unsigned char head[8];
        KtxUtils::CSerializer writer(head, sizeof head, 0);
        writer.push(static_cast<unsigned char>(0));
        writer.push(static_cast<unsigned char>(first));
        writer.push(static_cast<short>(block.size()));
        writer.push(static_cast<unsigned int>(offset));
        return exchange(ServiceBoardCommand::Update, std::string(reinterpret_cast<char*>(head), 8) + block);
    }
    // Sends a file as the updater does: 1400-byte blocks, the last one shorter.
    std::vector<int> sendBlocks(const std::string& content)
    {
        // Every block is sent, even an empty one. For example, 3000 bytes go as 1400, 1400 and
        // 200; 2800 bytes go as 1400, 1400 and an empty block; and 0 bytes go as one empty block.
        std::vector<int> statuses;
        for (size_t offset = 0, first = 1;; first = 0)
        {
            const std::string block = content.substr(offset, 1400);
            const int status = sendBlock(first != 0, offset, block);
            statuses.push_back(status);
            // The loop stops at the first non-zero status, so a nack is always the last entry.
            if (status != 0)
                return statuses;
            // Only a block shorter than 1400 ends the transfer, which is why a size that is a
            // multiple of 1400 needs a closing empty block.
            offset += block.size();
            if (block.size() < 1400)
                return statuses;
        }
    }
    KtxUtils::CmdSender sender;
    ServiceBoardCommandFrame frame;
};

struct UpdateFolder
{
    UpdateFolder()
    {
        // mkdtemp fills in the X's in place, so the template must be a writable array rather than
        // a string literal.
        char name[] = "/tmp/board-update-XXXXXX";
        path = ::mkdtemp(name);
    }
    // Removes the folder together with whatever the board wrote into it.
    ~UpdateFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file() const { return path + "/update.bin"; }
    std::string path;
};

std::string content(size_t size)
{
    std::string bytes(size, '\0');
    // Bytes depend on their position: byte i and byte i+1400 differ by 24 in the i*13 term. A
    // block written at the wrong offset therefore changes the file and fails the comparison.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13) ^ (i >> 7));
    return bytes;
}

sockaddr_in socketAddress(const std::string& address, uint16_t port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
    return where;
}

// A socket of that type bound to address:port, with the reuse options; -1
// with errno when the bind fails.
int boundSocket(int type, const std::string& address, uint16_t port, bool reuseAddress, bool reusePort)
{
    // SOCK_CLOEXEC keeps the descriptor from being inherited by any program that is exec'd later.
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Both reuse options are set before bind, because bind is where they decide whether the
    // address may be shared.
    if (fd < 0 || (reuseAddress && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) ||
        (reusePort && ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0))
        return -1;
    const sockaddr_in where = socketAddress(address, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0)
    {
        // close may overwrite errno, so bind's error is saved and restored for the caller; bindAs
        // turns that errno into the child's exit status.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// This exit status is set apart from the errno values bind reports on Linux, so it marks a child
// that could not become the user.
constexpr int CannotBecomeUser = 200;

// Tries that bind as that user in a child process: 0 when it was bound, else
// its errno (or CannotBecomeUser).
int bindAs(uid_t user, int type, const std::string& address, uint16_t port, bool reuseAddress, bool reusePort)
{
    // The bind runs in a forked child, so switching to another user leaves the test process
    // unchanged for the next rows.
    const pid_t child = ::fork();
    if (child == 0)
    {
        // Supplementary groups and the group are changed before the user, because after setuid the
        // child could no longer change them, and the geteuid check confirms the switch. User 0
        // skips the switch and binds as the test's own user.
        if (user != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0 || ::geteuid() != user))
            ::_exit(CannotBecomeUser);
        ::_exit(boundSocket(type, address, port, reuseAddress, reusePort) >= 0 ? 0 : errno);
    }
    int status = 0;
    // A failed fork or wait, or a child killed by a signal, gives -1, which no row expects.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Threads of a process, the main one included.
size_t taskCount(pid_t pid)
{
    // Each thread has an entry under /proc/<pid>/task; a directory that cannot be opened counts as
    // zero threads.
    DIR* const tasks = ::opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    size_t count = 0;
    while (const dirent* entry = tasks != nullptr ? ::readdir(tasks) : nullptr)
        count += entry->d_name[0] != '.';
    if (tasks != nullptr)
        ::closedir(tasks);
    return count;
}

// GetTar's payload for a board path.
std::string getTarRequest(const std::string& path)
{
    unsigned char head[8];
    KtxUtils::CSerializer writer(head, sizeof head, 0);
    writer.push(static_cast<unsigned char>(2));
    for (int i = 0; i < 3; ++i)
        writer.push(static_cast<unsigned char>(0));
    // For /data/Logs the head is 2, three zero bytes and then 11, which is the 10 characters plus
    // the NUL appended after the path.
    writer.push(static_cast<unsigned int>(path.size() + 1));
    return std::string(reinterpret_cast<char*>(head), sizeof head) + path + std::string(1, '\0');
}

// Everything one connection to the archive port brings, until the board closes it.
std::string pullArchive(const ServiceBoardStandIn& board)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Only keeps a broken test from hanging on a connection nobody accepts.
    const timeval bound{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    const sockaddr_in where = socketAddress(board.address(), board.tcpPort());
    std::string stream;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0)
    {
        char chunk[4096];
        ssize_t got = 0;
        // Reads until the board closes the connection (recv returns 0), or until an error or the
        // 30-second timeout ends the loop.
        while ((got = ::recv(fd, chunk, sizeof chunk, 0)) > 0)
            stream.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    return stream;
}

// The stream of one archive: its size on 8 bytes, big-endian, then its bytes.
std::string archiveStream(const std::string& path, uint64_t size)
{
    std::string stream(8, '\0');
    // For 3000 bytes the head is 00 00 00 00 00 00 0B B8, with the highest byte first.
    for (int i = 0; i < 8; ++i)
        stream[i] = static_cast<char>(size >> (8 * (7 - i)));
    // The expected content comes from Board::archiveBytes for the same path and size.
    return stream + Board::archiveBytes(path, size);
}
} // namespace

TEST(ServiceBoardStandInTest, UpdateBlocksAreReassembledAndJournaled)
{
    UpdateFolder folder;
    ServiceBoardStandIn board("127.0.3.201", 1979, folder.file());
    UpdaterLink link(board);
    struct
    {
        size_t size;
        size_t blocks;
    } rows[] = {{3000, 3}, {2800, 3}, {0, 1}, {1399, 1}};
    for (const auto& row : rows)
    {
        const std::string file = content(row.size);
        const std::vector<int> statuses = link.sendBlocks(file);
        EXPECT_EQ(statuses, std::vector<int>(row.blocks, 0)) << row.size;
        // The file is compared after every transfer, so each transfer must replace the previous
        // file rather than extend it.
        EXPECT_EQ(readFile(folder.file()), file) << row.size;
        EXPECT_EQ(board.control("update"),
                  "ok blocks=" + std::to_string(row.blocks) + " bytes=" + std::to_string(row.size) + " applied=0 path=")
            << row.size;
    }
    const auto journal = board.journal();
    // Eight entries are the 3 + 3 + 1 + 1 blocks of the four transfers, one journal entry per
    // request.
    ASSERT_EQ(journal.size(), 8u);
    EXPECT_EQ(journal[2].bytes.substr(0, 12), std::string("\x00\x0f\x00\x00\x00\x00\x00\xc8\x00\x00\x0a\xf0", 12))
        << "third block of 3000 bytes: 200 bytes at offset 2800";
    EXPECT_EQ(journal[0].source.rfind("127.0.0.1:", 0), 0u);

    // A lone 1 byte is the apply request. The next payload starts with 2 and carries the path,
    // which then shows in the report's path field.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);
    const std::string path = "/data/update.zupd";
    EXPECT_EQ(
        link.exchange(ServiceBoardCommand::Update, std::string("\x02\x00\x00\x11", 4) + path + std::string(1, '\0')),
        0);
    // The counts still describe the last transfer (1399 bytes in one block), because the apply and
    // path requests are not counted as blocks.
    EXPECT_EQ(board.control("update"), "ok blocks=1 bytes=1399 applied=1 path=" + path);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Reboot, ""), 0);
    EXPECT_EQ(board.journal().back().bytes, std::string("\x00\x0b\x00\x00", 4));
}

TEST(ServiceBoardStandInTest, NackAtBlockNStopsTheTransfer)
{
    UpdateFolder folder;
    ServiceBoardStandIn board("127.0.3.202", 1979, folder.file());
    // Status 9 is scripted for block 2, so sendBlocks stops after that reply with two statuses.
    board.control("nack-block 2 9");
    UpdaterLink link(board);
    EXPECT_EQ(link.sendBlocks(content(5000)), (std::vector<int>{0, 9}));
    board.control("clear");
    // After clear, 5000 bytes go as 1400, 1400, 1400 and 800: four blocks, all answered with 0.
    EXPECT_EQ(link.sendBlocks(content(5000)), (std::vector<int>{0, 0, 0, 0}));
}

// The update file stays open during a transfer: blocks are on disk as they
// arrive, and a new first block starts the file anew, even after an
// interrupted transfer or with the file removed in between.
TEST(ServiceBoardStandInTest, EachTransferWritesItsOwnFile)
{
    UpdateFolder folder;
    ServiceBoardStandIn board("127.0.3.206", 1979, folder.file());
    UpdaterLink link(board);
    const std::string big = content(5000);
    EXPECT_EQ(link.sendBlock(true, 0, big.substr(0, 1400)), 0);
    EXPECT_EQ(link.sendBlock(false, 1400, big.substr(1400, 1400)), 0);
    // The file already holds both blocks while the transfer is still open, so each block is
    // written as it arrives.
    EXPECT_EQ(readFile(folder.file()), big.substr(0, 2800)) << "interrupted after two blocks";

    const std::string small(1500, 'n');
    // 1500 bytes go as 1400 and 100. The file holds exactly those bytes, so the new first block
    // truncated the 2800 bytes left from before.
    EXPECT_EQ(link.sendBlocks(small), (std::vector<int>{0, 0}));
    EXPECT_EQ(readFile(folder.file()), small);

    for (bool applied : {false, true})
    {
        SCOPED_TRACE(applied);
        EXPECT_EQ(link.sendBlock(true, 0, big.substr(0, 1400)), 0);
        if (applied)
        {
            EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);
        }
        // Removing the file in the middle of a transfer checks that a new first block creates the
        // file again rather than writing to the deleted one.
        ASSERT_EQ(::unlink(folder.file().c_str()), 0);
        EXPECT_EQ(link.sendBlocks(small), (std::vector<int>{0, 0}));
        EXPECT_EQ(readFile(folder.file()), small);
    }
    // The report shows the last 1500-byte transfer, and applied shows the apply sent in the loop's
    // second pass.
    EXPECT_EQ(board.control("update"), "ok blocks=2 bytes=1500 applied=1 path=");
}

TEST(ServiceBoardStandInTest, FaultsShapeTimeAndSilenceReplies)
{
    ServiceBoardStandIn board("127.0.3.203");
    UpdaterLink link(board);
    // A one-second receive timeout makes silenced replies return -1 quickly, while the 400 ms
    // delay stays below it.
    link.sender.setRecvTimeout(1, 0);
    board.control("fault GetVersion delay 400");
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(400));
    board.control("fault GetVersion silence");
    // With silence the board sends no reply, so WaitResp runs into the timeout.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), -1);
    board.control("fault GetVersion normal");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    board.control("fault Update status 4");
    // status 4 replaces the status the board gives Update requests.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 4);
    board.control("reply-from 127.0.3.204");
    // Replies now come from another address, so the exchange ends as if the reply had been
    // silenced.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), -1) << "the sender only hears the board";
    board.control("clear");

    EXPECT_EQ(link.exchange(static_cast<ServiceBoardCommand>(0x8077), ""), 0xFF) << "unknown command";
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetCounters, std::string(1, '\x05')), 0xFE) << "short payload";
    // A four-byte SetDateTime payload is also too short and gets 0xFE.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::SetDateTime, "2024"), 0xFE);

    // Malformed control strings throw rather than being ignored, so a mistyped command fails the
    // test.
    EXPECT_THROW(board.control("fault NoSuchCommand silence"), std::runtime_error);
    EXPECT_THROW(board.control("archive sideways"), std::runtime_error);
    EXPECT_THROW(board.control("bogus"), std::runtime_error);
}

// The faults of a board that breaks the one-request-one-reply order.
TEST(ServiceBoardStandInTest, DuplicatedForeignAndRefusedApplyReplies)
{
    UpdateFolder folder;
    ServiceBoardStandIn board("127.0.3.207", 1979, folder.file());
    UpdaterLink link(board);
    link.sender.setRecvTimeout(1, 0);
    board.control("fault GetVersion duplicate 2");
    // The extra WaitResp catches a second copy of the reply after the first two GetVersion
    // requests, and times out after the third.
    for (int copies : {2, 2, 1})
    {
        EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
        EXPECT_EQ(link.sender.WaitResp() > 0, copies == 2) << "a second copy of the same reply";
    }

    board.control("fault Update reply-as GetFans");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);
    // reply-as answers the Update request with a GetFans reply, and that reply's length ends up in
    // the frame.
    EXPECT_EQ(link.frame.length, 4u) << "the two fan speeds";
    board.control("clear");

    board.control("nack-apply 7");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 7);
    // Both apply forms, the lone 1 and the 2-prefixed path request, get the scripted status 7.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string("\x02\x00\x00\x01p\0", 6)), 7);
    EXPECT_EQ(board.control("update"), "ok blocks=0 bytes=0 applied=1 path=") << "only the fan-shaped apply counted";
    // nack-apply 0 makes apply requests answer 0 again.
    board.control("nack-apply 0");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);

    // A zero or missing duplicate count, an unknown command name and a status that does not fit in
    // a byte all throw.
    for (const char* bad : {"fault GetVersion duplicate 0", "fault GetVersion duplicate",
                            "fault Update reply-as Nothing", "nack-apply 300"})
        EXPECT_THROW(board.control(bad), std::runtime_error) << bad;
}

TEST(ServiceBoardStandInTest, GarbageNeverStopsTheBoard)
{
    ServiceBoardStandIn board("127.0.3.205");
    UpdaterLink link(board);
    // The fixed seed makes the 300 datagrams the same on every run.
    std::mt19937 random(15);
    const int socket = link.sender.fd;
    for (int i = 0; i < 300; ++i)
    {
        std::string datagram(random() % 64, '\0');
        for (char& byte : datagram)
            byte = static_cast<char>(random());
        // Every even datagram has its first byte forced, alternating between 0x00 and 0x80.
        if (!datagram.empty() && i % 2 == 0)
            datagram[0] = static_cast<char>(i % 4 == 0 ? 0x00 : 0x80);
        ::send(socket, datagram.data(), datagram.size(), 0);
        // Each send is followed by a receive, so a reply to one datagram is not taken as the
        // answer to the next one or to the final GetVersion.
        char reply[4096];
        ::recv(socket, reply, sizeof reply, 0);
    }
    link.sender.setRecvTimeout(2, 0);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    // The count is 300 garbage datagrams plus the GetVersion, so every datagram has its own
    // journal entry.
    EXPECT_EQ(board.journal().size(), 301u);
}

// The command port is the board's alone: nobody binds it again, root or not,
// with or without the reuse options, so nobody else hears the updater and
// answers in the board's name. A TCP listener's port is not shared either.
TEST(ServiceBoardStandInTest, NoOtherSocketSharesItsPorts)
{
    ServiceBoardStandIn board("127.0.3.208");
    constexpr uid_t Root = 0;
    constexpr uid_t Nobody = 65534;
    const struct
    {
        const char* name;
        uid_t user;
        int type;
        bool reuseAddress;
        bool reusePort;
    } rows[] = {
        {"root, no option", Root, SOCK_DGRAM, false, false},
        {"root, SO_REUSEADDR", Root, SOCK_DGRAM, true, false},
        {"root, SO_REUSEADDR and SO_REUSEPORT", Root, SOCK_DGRAM, true, true},
        {"nobody, SO_REUSEADDR", Nobody, SOCK_DGRAM, true, false},
        {"nobody, SO_REUSEADDR and SO_REUSEPORT", Nobody, SOCK_DGRAM, true, true},
        {"root, SO_REUSEADDR on the archive port", Root, SOCK_STREAM, true, false},
        {"nobody, SO_REUSEADDR on the archive port", Nobody, SOCK_STREAM, true, false},
    };
    // Each child should get EADDRINUSE; a bind that succeeds returns 0 and fails that row.
    for (const auto& row : rows)
    {
        // Datagram rows target the command port and stream rows target the archive port.
        const uint16_t port = row.type == SOCK_DGRAM ? board.port() : board.tcpPort();
        EXPECT_EQ(bindAs(row.user, row.type, board.address(), port, row.reuseAddress, row.reusePort), EADDRINUSE)
            << row.name;
    }
    UpdaterLink link(board);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0) << "the board still hears its requests";

    // Nor does the board share another's port: a reply-from port that is
    // taken loses the reply, not the board.
    const int taken = boundSocket(SOCK_DGRAM, "127.0.3.211", 0, false, false);
    ASSERT_GE(taken, 0);
    // Port 0 lets the kernel pick a free port, and getsockname reads back which one it chose.
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(taken, reinterpret_cast<sockaddr*>(&local), &length);
    // The board is told to reply from the taken port; it cannot bind there, so the reply is lost.
    board.control("reply-from 127.0.3.211 " + std::to_string(ntohs(local.sin_port)));
    link.sender.setRecvTimeout(1, 0);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), -1);
    board.control("reply-from none");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    ::close(taken);

    // A socket that was there first keeps the board from starting.
    const int first = boundSocket(SOCK_DGRAM, "127.0.3.209", 1979, true, false);
    // This socket holds port 1979 on the address, with SO_REUSEADDR set, before the board starts.
    ASSERT_GE(first, 0);
    // Construction throws rather than running without its port.
    EXPECT_THROW(ServiceBoardStandIn("127.0.3.209"), std::runtime_error);
    ::close(first);
}

// A GetTar flood leaves at most MaxArchiveStreams streams waiting for their
// connection, each on its thread; the others are refused and logged, and the
// board goes on answering and streaming.
TEST(ServiceBoardStandInTest, GetTarFloodIsRefusedPastTheStreamBound)
{
    ServiceBoardStandIn board("127.0.3.210");
    // The small archive size keeps each stream to 3000 bytes.
    board.control("archive-size 3000");
    UpdaterLink link(board);
    // The idle board's threads: its main one, and one of the emulator's
    // under emulation.
    const size_t idle = taskCount(board.pid());
    const std::string path = "/data/Logs";
    constexpr int Sent = 200;
    std::vector<int> statuses;
    // All 200 requests are sent before any connection to the archive port, so each accepted
    // request keeps its stream waiting.
    for (int i = 0; i < Sent; ++i)
        statuses.push_back(link.exchange(ServiceBoardCommand::GetTar, getTarRequest(path)));
    EXPECT_LE(taskCount(board.pid()), idle + Board::MaxArchiveStreams) << "the idle ones and one per stream";
    const int streams = static_cast<int>(Board::MaxArchiveStreams);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 0), streams);
    ASSERT_EQ(std::count(statuses.begin(), statuses.end(), Board::StatusBusy), Sent - streams);
    // waitForOutput waits for the refusal lines, which may appear after the replies; the second
    // call, with no wait, checks that there is not one line more.
    EXPECT_TRUE(board.waitForOutput("GetTar refused", static_cast<size_t>(Sent - streams))) << board.output();
    EXPECT_FALSE(
        board.waitForOutput("GetTar refused", static_cast<size_t>(Sent - streams + 1), std::chrono::milliseconds(0)))
        << "one line per refusal";
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);

    // One connection takes one stream; the others still end when their wait
    // for a connection does, and GetTar streams again.
    EXPECT_EQ(pullArchive(board), archiveStream(path, 3000));
    // Allows up to 60 seconds for the unclaimed streams to stop waiting and their threads to end,
    // bringing the board back to its idle thread count.
    ASSERT_TRUE(QorTest::WaitUntil([&] { return taskCount(board.pid()) == idle; }, std::chrono::seconds(60)));
    // With the streams gone, a new GetTar is accepted again.
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetTar, getTarRequest(path)), 0);
    EXPECT_EQ(pullArchive(board), archiveStream(path, 3000));
}
