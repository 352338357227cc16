#include "KtxUtils/CmdSender.h"
#include "KtxUtils/Serializer.h"

#include "Qor/StandIns/ServiceBoard/Control/ServiceBoardStandIn.h"

#include <gtest/gtest.h>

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

namespace
{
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
    explicit UpdaterLink(const ServiceBoardStandIn& board)
        : sender(board.address().c_str(), board.port())
    {
        KtxUtils::initFrame(frame);
        sender.frame = &frame;
    }
    // Sends one command; returns the reply status, or -1 without a reply.
    int exchange(ServiceBoardCommand command, const std::string& payload)
    {
        KtxUtils::initFrame(frame);
        KtxUtils::setCommand(frame, command);
        KtxUtils::CSerializer writer(frame.requestPayload, ServiceBoardCommandFrame::RequestPayloadSize, 0);
        writer.push(payload.data(), static_cast<unsigned>(payload.size()));
        frame.length = writer.length;
        if (sender.Send() < 0 || sender.WaitResp() < 1)
            return -1;
        return frame.response[0];
    }
    // One data block of a transfer; returns the reply status.
    int sendBlock(bool first, size_t offset, const std::string& block)
    {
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
        std::vector<int> statuses;
        for (size_t offset = 0, first = 1;; first = 0)
        {
            const std::string block = content.substr(offset, 1400);
            const int status = sendBlock(first != 0, offset, block);
            statuses.push_back(status);
            if (status != 0)
                return statuses;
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
        char name[] = "/tmp/board-update-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~UpdateFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file() const { return path + "/update.bin"; }
    std::string path;
};

std::string content(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13) ^ (i >> 7));
    return bytes;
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
        EXPECT_EQ(readFile(folder.file()), file) << row.size;
        EXPECT_EQ(board.control("update"),
                  "ok blocks=" + std::to_string(row.blocks) + " bytes=" + std::to_string(row.size) + " applied=0 path=")
            << row.size;
    }
    const auto journal = board.journal();
    ASSERT_EQ(journal.size(), 8u);
    EXPECT_EQ(journal[2].bytes.substr(0, 12), std::string("\x00\x0f\x00\x00\x00\x00\x00\xc8\x00\x00\x0a\xf0", 12))
        << "third block of 3000 bytes: 200 bytes at offset 2800";
    EXPECT_EQ(journal[0].source.rfind("127.0.0.1:", 0), 0u);

    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);
    const std::string path = "/data/update.zupd";
    EXPECT_EQ(
        link.exchange(ServiceBoardCommand::Update, std::string("\x02\x00\x00\x11", 4) + path + std::string(1, '\0')),
        0);
    EXPECT_EQ(board.control("update"), "ok blocks=1 bytes=1399 applied=1 path=" + path);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Reboot, ""), 0);
    EXPECT_EQ(board.journal().back().bytes, std::string("\x00\x0b\x00\x00", 4));
}

TEST(ServiceBoardStandInTest, NackAtBlockNStopsTheTransfer)
{
    UpdateFolder folder;
    ServiceBoardStandIn board("127.0.3.202", 1979, folder.file());
    board.control("nack-block 2 9");
    UpdaterLink link(board);
    EXPECT_EQ(link.sendBlocks(content(5000)), (std::vector<int>{0, 9}));
    board.control("clear");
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
    EXPECT_EQ(readFile(folder.file()), big.substr(0, 2800)) << "interrupted after two blocks";

    const std::string small(1500, 'n');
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
        ASSERT_EQ(::unlink(folder.file().c_str()), 0);
        EXPECT_EQ(link.sendBlocks(small), (std::vector<int>{0, 0}));
        EXPECT_EQ(readFile(folder.file()), small);
    }
    EXPECT_EQ(board.control("update"), "ok blocks=2 bytes=1500 applied=1 path=");
}

TEST(ServiceBoardStandInTest, FaultsShapeTimeAndSilenceReplies)
{
    ServiceBoardStandIn board("127.0.3.203");
    UpdaterLink link(board);
    link.sender.setRecvTimeout(1, 0);
    board.control("fault GetVersion delay 400");
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(400));
    board.control("fault GetVersion silence");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), -1);
    board.control("fault GetVersion normal");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    board.control("fault Update status 4");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 4);
    board.control("reply-from 127.0.3.204");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), -1) << "the sender only hears the board";
    board.control("clear");

    EXPECT_EQ(link.exchange(static_cast<ServiceBoardCommand>(0x8077), ""), 0xFF) << "unknown command";
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetCounters, std::string(1, '\x05')), 0xFE) << "short payload";
    EXPECT_EQ(link.exchange(ServiceBoardCommand::SetDateTime, "2024"), 0xFE);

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
    for (int copies : {2, 2, 1})
    {
        EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
        EXPECT_EQ(link.sender.WaitResp() > 0, copies == 2) << "a second copy of the same reply";
    }

    board.control("fault Update reply-as GetFans");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);
    EXPECT_EQ(link.frame.length, 4u) << "the two fan speeds";
    board.control("clear");

    board.control("nack-apply 7");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 7);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string("\x02\x00\x00\x01p\0", 6)), 7);
    EXPECT_EQ(board.control("update"), "ok blocks=0 bytes=0 applied=1 path=") << "only the fan-shaped apply counted";
    board.control("nack-apply 0");
    EXPECT_EQ(link.exchange(ServiceBoardCommand::Update, std::string(1, '\x01')), 0);

    for (const char* bad : {"fault GetVersion duplicate 0", "fault GetVersion duplicate",
                            "fault Update reply-as Nothing", "nack-apply 300"})
        EXPECT_THROW(board.control(bad), std::runtime_error) << bad;
}

TEST(ServiceBoardStandInTest, GarbageNeverStopsTheBoard)
{
    ServiceBoardStandIn board("127.0.3.205");
    UpdaterLink link(board);
    std::mt19937 random(15);
    const int socket = link.sender.fd;
    for (int i = 0; i < 300; ++i)
    {
        std::string datagram(random() % 64, '\0');
        for (char& byte : datagram)
            byte = static_cast<char>(random());
        if (!datagram.empty() && i % 2 == 0)
            datagram[0] = static_cast<char>(i % 4 == 0 ? 0x00 : 0x80);
        ::send(socket, datagram.data(), datagram.size(), 0);
        char reply[4096];
        ::recv(socket, reply, sizeof reply, 0);
    }
    link.sender.setRecvTimeout(2, 0);
    EXPECT_EQ(link.exchange(ServiceBoardCommand::GetVersion, ""), 0);
    EXPECT_EQ(board.journal().size(), 301u);
}
