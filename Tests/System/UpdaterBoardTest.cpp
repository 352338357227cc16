// The updater over the service board's UDP commands, as a process against the
// stand-in board (and, for per-block replies, a scripted board in the test).
#include "UpdaterSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace
{

using namespace QorUpdaterTest;

// The block payload size the updater is expected to use. Every full data block in the journal is
// this long.
constexpr size_t HwProtoBlock = 1400;

// Reads size bytes from position at, most significant first, so the bytes 0x05 0x78 give 1400. The
// caller must make sure at + size is within bytes.
uint32_t BigEndian(const std::string& bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The fields of one data request as DataBlocks reads them: the first-block byte, the payload
// length and the file offset.
struct Block
{
    unsigned first;
    unsigned length;
    uint32_t offset;
    bool operator==(const Block& o) const { return first == o.first && length == o.length && offset == o.offset; }
};

// Lets gtest print Blocks in failure messages, for example {0,200,2800}.
std::ostream& operator<<(std::ostream& out, const Block& b)
{
    return out << "{" << b.first << "," << b.length << "," << b.offset << "}";
}

// Only mode-0 update requests of at least 12 bytes are data blocks. Byte 5 is read as the first
// flag, bytes 6 and 7 as the length, and bytes 8 to 11 as the offset, so the 12-byte minimum keeps
// every read in range.
std::vector<Block> DataBlocks(const std::vector<BoardRequest>& journal)
{
    std::vector<Block> blocks;
    for (const auto& r : journal)
        if (r.IsUpdate() && r.Mode() == 0 && r.bytes.size() >= 12)
            blocks.push_back(
                {static_cast<unsigned char>(r.bytes[5]), BigEndian(r.bytes, 6, 2), BigEndian(r.bytes, 8, 4)});
    return blocks;
}

size_t Count(const std::vector<BoardRequest>& journal, unsigned char mode)
{
    size_t n = 0;
    for (const auto& r : journal)
        n += r.IsUpdate() && r.Mode() == mode;
    return n;
}

class UpdaterBoardTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the folder exists before syslog and the two
    // paths use it.
    TempFolder folder;
    SyslogCapture syslog{folder.path};
    fs::path received = folder.path / "received.bin";
    fs::path image = folder.path / "image.bin";
};

TEST_F(UpdaterBoardTest, BlockTransferReassemblesTheFileThenApplies)
{
    BoardStandIn board("127.0.5.10", received);
    const struct
    {
        size_t size;
        std::vector<Block> blocks;
    } cases[] = {
        {0, {{1, 0, 0}}},
        {1, {{1, 1, 0}}},
        {1400, {{1, 1400, 0}, {0, 0, 1400}}},
        {2800, {{1, 1400, 0}, {0, 1400, 1400}, {0, 0, 2800}}},
        {3000, {{1, 1400, 0}, {0, 1400, 1400}, {0, 200, 2800}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        board.Control("journal-clear");
        // The old received file is removed so each case's comparison sees only that run's bytes.
        fs::remove(received);
        const std::string content = Pattern(c.size);
        WriteFile(image, content);
        const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.10", "--port", std::to_string(board.Port()),
                                     "--updatefile", image.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("BoardUpdate Done!\n"), std::string::npos) << run.output;
        const auto journal = board.Journal();
        EXPECT_EQ(DataBlocks(journal), c.blocks);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back().bytes, std::string("\x00\x0F\x00\x00\x01", 5)); // apply, after the last block
        // Block transfer sends no request of mode 2.
        EXPECT_EQ(Count(journal, 2), 0u);
        EXPECT_EQ(ReadFile(received), content);
    }
}

TEST_F(UpdaterBoardTest, ShowsSizeAndSpinnerUnlessQuiet)
{
    BoardStandIn board("127.0.5.16", received);
    WriteFile(image, Pattern(5000000));
    const std::vector<std::string> args{
        "--hwproto", "--ip", "127.0.5.16", "--port", std::to_string(board.Port()), "--updatefile", image.string()};
    auto run = RunUpdater(args);
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 tests that the output starts with the text. 5000000 bytes are 4 whole
    // MiB and, in whole numbers, 3571 blocks of 1400. Each spinner step moves the cursor one
    // column left and draws the next character.
    EXPECT_EQ(run.output.rfind("TxSize: 4 Mio\nNbBlock: 3571\n\x1b[1D|\x1b[1D/\x1b[1D-\x1b[1D\\\x1b[1D|", 0), 0u)
        << run.output.substr(0, 80);
    EXPECT_EQ(ReadFile(received), Pattern(5000000));

    auto quietArgs = args;
    quietArgs.push_back("--quiet");
    run = RunUpdater(quietArgs);
    EXPECT_EQ(run.exitCode, 0);
    // --quiet removes the size lines and the spinner, leaving no output at all on success.
    EXPECT_EQ(run.output, "");
}

// A file that arrives in pieces (a pipe) still goes in whole blocks: only the
// end of the file makes a block short.
TEST_F(UpdaterBoardTest, PipedFileIsSentWhole)
{
    BoardStandIn board("127.0.5.18", received);
    const fs::path pipe = folder.path / "image.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string content = Pattern(3000);
    // The writer sends 1000 bytes, pauses 200 ms and then sends the rest, so the updater's first
    // read returns less than a block.
    std::thread writer(
        [&]
        {
            const int fd = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
            (void)!write(fd, content.data(), 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            (void)!write(fd, content.data() + 1000, content.size() - 1000);
            close(fd);
        });
    const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.18", "--port", std::to_string(board.Port()),
                                 "--updatefile", pipe.string(), "--quiet"});
    // Releases the writer should the updater never have opened the pipe.
    const int unblock = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    close(unblock);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(DataBlocks(board.Journal()), (std::vector<Block>{{1, 1400, 0}, {0, 1400, 1400}, {0, 200, 2800}}));
    EXPECT_EQ(ReadFile(received), content);
}

TEST_F(UpdaterBoardTest, RefusedBlockEndsWithoutApplyEvenWhenQuiet)
{
    BoardStandIn board("127.0.5.11", received);
    board.Control("nack-block 2");
    WriteFile(image, Pattern(3000));
    for (bool quiet : {false, true})
    {
        SCOPED_TRACE(quiet);
        board.Control("journal-clear");
        std::vector<std::string> args{
            "--hwproto",    "--ip",         "127.0.5.11", "--port", std::to_string(board.Port()),
            "--updatefile", image.string(), "--reboot"};
        if (quiet)
            args.push_back("--quiet");
        const auto run = RunUpdater(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("(BoardUpdate) failed: NACK @block 2\n"), std::string::npos) << run.output;
        // The "(BoardUpdate) failed" line appears in both runs, while the line starting with
        // "Error," appears only without --quiet.
        EXPECT_EQ(run.output.find("Error, BoardUpdate failed: NACK @block 2\n") != std::string::npos, !quiet)
            << run.output;
        const auto journal = board.Journal();
        EXPECT_EQ(DataBlocks(journal).size(), 2u);
        EXPECT_EQ(journal.size(), 2u) << "no apply and no reboot after a refused block";
    }
    // The failure, logged just before the updater ended, reached syslog too.
    const auto lines = syslog.Lines();
    // One syslog line per run, two in all, and the first run's line is identical to the second's.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<11>ZarnUboUpdater: (BoardUpdate) failed: NACK @block 2\n");
}

// Replies name no request: a board that answers a block twice could have any
// later reply taken for the answer to the next request, the apply above all,
// so the update fails, before the apply or at its refusal, never "Done!".
TEST_F(UpdaterBoardTest, DuplicateAckNeverStandsForARefusedApply)
{
    BoardStandIn board("127.0.5.19", received);
    // The apply is refused, so a stale acknowledgement taken as the apply's answer would turn into
    // a false "Done!".
    ASSERT_EQ(board.Control("nack-apply")[0], "ok");
    for (size_t size : {3000, 100}) // more blocks after the duplicate; the apply right after it
    {
        SCOPED_TRACE(size);
        board.Control("journal-clear");
        // The fault is set again for each size, since each setting makes the board answer its
        // first block twice.
        ASSERT_EQ(board.Control("fault Update duplicate 1")[0], "ok");
        WriteFile(image, Pattern(size));
        const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.19", "--port", std::to_string(board.Port()),
                                     "--updatefile", image.string(), "--reboot"});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(run.output.find("Done!"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Error, BoardUpdate failed: "), std::string::npos) << run.output;
        const auto journal = board.Journal();
        ASSERT_FALSE(journal.empty());
        // The last request is an update, not a reboot, so --reboot was not acted on after the
        // failure.
        EXPECT_TRUE(journal.back().IsUpdate()) << "no reboot after a failed update";
    }
}

// A board that answers everything twice is refused before the apply, and
// every block it got was sent once, in order: surplus replies never let the
// updater run ahead of the board.
TEST_F(UpdaterBoardTest, EveryAckDuplicatedFailsBeforeTheApply)
{
    BoardStandIn board("127.0.5.20", received);
    ASSERT_EQ(board.Control("fault Update duplicate every")[0], "ok");
    // 1048576 bytes are 748 full blocks plus a last block of 1376. Since every journalled block is
    // a full 1400, the updater stopped before the short one.
    const std::string content = Pattern(1 << 20);
    WriteFile(image, content);
    const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.20", "--port", std::to_string(board.Port()),
                                 "--updatefile", image.string(), "--quiet"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("(BoardUpdate) failed: unexpected reply before "), std::string::npos) << run.output;
    const auto journal = board.Journal();
    EXPECT_EQ(Count(journal, 1), 0u) << "never applied";
    const auto blocks = DataBlocks(journal);
    // Every request the board got is a data block, so no apply slipped in.
    ASSERT_EQ(blocks.size(), journal.size());
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i],
                  (Block{i == 0, static_cast<unsigned>(HwProtoBlock), static_cast<uint32_t>(i * HwProtoBlock)}));
}

// A reply of another command's length is no answer to an update or reboot.
TEST_F(UpdaterBoardTest, ReplyOfAnotherCommandsShapeIsRefused)
{
    BoardStandIn board("127.0.5.21", received);
    WriteFile(image, Pattern(3000));
    const std::vector<std::string> update{"--updatefile", image.string(), "--reboot"};
    const struct
    {
        const char* fault;
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {"fault Update reply-as GetFans", update, "Error, BoardUpdate failed: Bad message\n"},
        {"fault Update reply-as GetVersion", update, "Error, BoardUpdate failed: Bad message\n"},
        {"fault Reboot reply-as GetFans", {"--reboot"}, "Error, Reboot failed: Bad message\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // clear removes the previous case's fault before the next one is set.
        board.Control("clear");
        board.Control("journal-clear");
        ASSERT_EQ(board.Control(c.fault)[0], "ok");
        std::vector<std::string> args{"--hwproto", "--ip", "127.0.5.21", "--port", std::to_string(board.Port())};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunUpdater(args);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Done!"), std::string::npos) << run.output;
        // The first request's reply is refused, so nothing follows it.
        EXPECT_EQ(board.Journal().size(), 1u) << "nothing after the refused reply";
    }
}

TEST_F(UpdaterBoardTest, UpdateThenRebootSendsTheBareHeader)
{
    BoardStandIn board("127.0.5.14", received);
    WriteFile(image, Pattern(10));
    const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.14", "--port", std::to_string(board.Port()),
                                 "--updatefile", image.string(), "--reboot"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("BoardUpdate Done!\nReboot Done!\n"), std::string::npos) << run.output;
    const auto journal = board.Journal();
    // Ten bytes make one block, followed by the apply and the reboot.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[2].bytes, std::string("\x00\x0B\x00\x00", 4));

    board.Control("journal-clear");
    board.Control("fault Reboot status 3");
    const auto refused =
        RunUpdater({"--hwproto", "--ip", "127.0.5.14", "--port", std::to_string(board.Port()), "--reboot"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("Error, Reboot failed: NACK\n"), std::string::npos) << refused.output;
    EXPECT_EQ(board.Journal().size(), 1u);
}

TEST_F(UpdaterBoardTest, MissingFileSendsNothing)
{
    BoardStandIn board("127.0.5.13", received);
    const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.13", "--port", std::to_string(board.Port()),
                                 "--updatefile", (folder.path / "missing.bin").string(), "--reboot"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Error, BoardUpdate failed: No such file or directory"), std::string::npos) << run.output;
    // The file cannot be opened, so the updater sends nothing, not even the reboot.
    EXPECT_TRUE(board.Journal().empty());
}

TEST_F(UpdaterBoardTest, RepliesFromAnotherAddressAreIgnored)
{
    BoardStandIn board("127.0.5.15", received);
    board.Control("reply-from 127.0.0.3 0");
    WriteFile(image, Pattern(100));
    const auto started = std::chrono::steady_clock::now();
    const auto run = RunUpdater(
        {"--hwproto", "--ip", "127.0.5.15", "--port", std::to_string(board.Port()), "--updatefile", image.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("(BoardUpdate) failed: "), std::string::npos) << run.output;
    // Only the first block reaches the board, since its reply is never taken as an answer.
    EXPECT_EQ(board.Journal().size(), 1u) << "the first block's reply never counted";
    // The failure must come from the updater's own wait, well within 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

// A board in the test: answers each request as told, optionally after a
// refusal sent from 127.0.0.3, which must not count.
class ScriptedBoard
{
public:
    enum class Answer
    {
        // Ack is one zero byte, Nack one byte of value 1, Empty a zero-length datagram, and Silent
        // sends nothing.
        Ack,
        Nack,
        Silent,
        Empty
    };

    // The socket is bound before the thread starts, so Serve never sees an unset descriptor.
    ScriptedBoard(const char* address, std::function<Answer(int)> script, bool spoofFirst)
        : m_script(std::move(script)),
          m_spoof(spoofFirst)
    {
        m_fd = Bound(address);
        sockaddr_in local{};
        socklen_t length = sizeof local;
        // Bound leaves the port at zero, so the system picks one, and getsockname reads it back
        // for Port().
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length);
        m_port = ntohs(local.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // Serve polls with a 50 ms timeout, so it sees the stop flag soon. The socket is closed only
    // after join, so Serve never uses a closed descriptor.
    ~ScriptedBoard()
    {
        m_stop = true;
        m_thread.join();
        close(m_fd);
    }
    unsigned short Port() const { return m_port; }
    // Returns a copy taken under the lock, since Serve appends from its own thread.
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    static int Bound(const char* address)
    {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        inet_pton(AF_INET, address, &where.sin_addr);
        // An address this machine does not have makes bind fail, and the constructor then throws.
        if (bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
            throw std::runtime_error("bind failed");
        return fd;
    }
    void Serve()
    {
        const int spoofer = Bound("127.0.0.3");
        while (!m_stop)
        {
            pollfd wait{m_fd, POLLIN, 0};
            // A timeout or an error just loops back to check the stop flag.
            if (poll(&wait, 1, 50) != 1)
                continue;
            char buffer[4096];
            sockaddr_in peer{};
            socklen_t length = sizeof peer;
            const ssize_t n = recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &length);
            if (n < 0)
                continue;
            int index;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.emplace_back(buffer, static_cast<size_t>(n));
                // index counts from 1, so script(2) decides the answer to the second request.
                index = static_cast<int>(m_requests.size());
            }
            const char nack = 1, ack = 0;
            // The spoofed refusal goes out before the real answer, so the updater sees it first
            // and must drop it by its source address.
            if (m_spoof)
                sendto(spoofer, &nack, 1, 0, reinterpret_cast<sockaddr*>(&peer), length);
            switch (m_script(index))
            {
            case Answer::Ack:
                sendto(m_fd, &ack, 1, 0, reinterpret_cast<sockaddr*>(&peer), length);
                break;
            case Answer::Nack:
                sendto(m_fd, &nack, 1, 0, reinterpret_cast<sockaddr*>(&peer), length);
                break;
            case Answer::Empty:
                sendto(m_fd, &ack, 0, 0, reinterpret_cast<sockaddr*>(&peer), length);
                break;
            case Answer::Silent:
                break;
            }
        }
        close(spoofer);
    }

    std::function<Answer(int)> m_script;
    bool m_spoof;
    int m_fd = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

TEST_F(UpdaterBoardTest, SecondBlockFailuresEndWithoutApply)
{
    using Answer = ScriptedBoard::Answer;
    const struct
    {
        const char* name;
        Answer second;
        const char* reason;
    } cases[] = {
        {"nack", Answer::Nack, "NACK @block 2"},
        {"silence", Answer::Silent, "Resource temporarily unavailable"},
        {"empty reply", Answer::Empty, "Bad message"},
    };
    WriteFile(image, Pattern(3000));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedBoard board(
            "127.0.5.12", [&](int i) { return i == 2 ? c.second : Answer::Ack; }, false);
        const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.12", "--port", std::to_string(board.Port()),
                                     "--updatefile", image.string(), "--reboot"});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("(BoardUpdate) failed: ")), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        // The updater sends nothing more after the second block fails.
        EXPECT_EQ(board.Requests().size(), 2u) << "nothing after the failed block";
    }
}

TEST_F(UpdaterBoardTest, SpoofedRefusalIsIgnored)
{
    using Answer = ScriptedBoard::Answer;
    ScriptedBoard board(
        "127.0.5.17", [](int) { return Answer::Ack; }, true);
    WriteFile(image, Pattern(3000));
    const auto run = RunUpdater({"--hwproto", "--ip", "127.0.5.17", "--port", std::to_string(board.Port()),
                                 "--updatefile", image.string(), "--reboot"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // 3000 bytes make three blocks, plus the apply and the reboot.
    EXPECT_EQ(board.Requests().size(), 5u); // three blocks, apply, reboot
}

TEST_F(UpdaterBoardTest, PathModeAtTheDefaultLoopbackBoard)
{
    // The test needs its own network namespace, because it binds the updater's default address and
    // port.
    if (!EnterPrivateNetwork())
        GTEST_SKIP() << "no private network namespace here";
    // The board's own address and port, which only this namespace uses.
    BoardStandIn board("127.0.0.1", received, 1979);
    const std::string path = "/data/update/UpdateFlash.img";
    const auto run = RunUpdater({"--hwproto", "--updatefile", path, "--reboot"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "BoardUpdate Done!\nReboot Done!\n");
    const auto journal = board.Journal();
    ASSERT_EQ(journal.size(), 2u);
    std::string expected("\x00\x0F\x00\x00\x02\x00\x00", 7);
    // A single length byte, 28 for this path, comes before the path and its NUL terminator.
    expected += static_cast<char>(path.size());
    expected += path + '\0';
    EXPECT_EQ(journal[0].bytes, expected);
    // The board counts no blocks and no apply: path mode carries only the path.
    EXPECT_EQ(board.Control("update")[0], "ok blocks=0 bytes=0 applied=0 path=" + path);

    // A path that cannot fit in one datagram is refused before sending.
    board.Control("journal-clear");
    // A path of 2040 bytes is refused and one of 2039 is sent, so the limit lies between those two
    // lengths.
    const auto tooLong = RunUpdater({"--hwproto", "--updatefile", std::string(2040, 'p')});
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.output.find("path too long"), std::string::npos) << tooLong.output;
    EXPECT_TRUE(board.Journal().empty());
    EXPECT_EQ(RunUpdater({"--hwproto", "--updatefile", std::string(2039, 'p')}).exitCode, 0);
}

TEST_F(UpdaterBoardTest, ExitCodesWithoutAnyBoard)
{
    const struct
    {
        std::vector<std::string> args;
        int exitCode;
        const char* output;
    } cases[] = {
        {{}, 1, "ZarnUBOUpdater\n\t--updatefile  UpdateFlash.img or package.bin\n\t--version\n\t--help\n"},
        {{"--reboot", "--help", "--updatefile", "x"}, 0, "ZarnUBOUpdater\n"},
        {{"--version"},
         0,
         "ZarnUboUpdater     01.00.02 - 20/05/21 - Licence QOR\n"
         "libQorSwitchApi    01.03.00 - 29/03/23 - Licence QOR\n"
         "libKTXUtils        01.05.55 - 15/12/22 - Licence QOR\n"
         "libQorHwLGPL       01.05.07 - 17/10/22 - Licence LGPL\n"},
        {{"--hwproto--updatefile", "/tmp/x"}, 0, ""},
        {{"--hwproto", "--ip", "", "--reboot"},
         1,
         "int main(int, char**) : St9exception , reason is : std::exception\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "no argument" : c.args[0]);
        const auto run = RunUpdater(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // rfind with position 0 is a starts-with test: the output must begin with the expected
        // text.
        EXPECT_EQ(run.output.rfind(c.output, 0), 0u) << run.output;
    }
}

} // namespace
