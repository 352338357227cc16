#include "KtxCmd.h"
#include "Param.h"

#include "Qor/StandIns/ServiceBoard/ArchiveContent.h"
#include "Qor/StandIns/ServiceBoard/Control/ServiceBoardStandIn.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Qor::StandIns::ServiceBoard::ServiceBoardStandIn;

namespace
{
// Lowercase hex, two digits per byte with the high nibble first, so the byte 0x1f becomes "1f".
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes)
        text += std::string{digits[byte >> 4], digits[byte & 0xF]};
    return text;
}

// Runs console entries against a stand-in board on its own address, with
// scripted standard input and captured standard output.
struct BoardSession
{
    // Every KtxCmd entry uses Param::Instance().ip, so pointing it at this board sends their
    // requests here. mkdtemp replaces the XXXXXX in the writable buffer and creates the folder,
    // and that path becomes the folder for pulled archives.
    explicit BoardSession(const std::string& address)
        : board(address)
    {
        Param::Instance().ip = address;
        char name[] = "/tmp/ktx-archives-XXXXXX";
        folder = ::mkdtemp(name);
        KtxCmd::setArchiveFolder(folder);
    }
    // Removes the archive folder together with everything pulled into it.
    ~BoardSession() { std::system(("rm -rf '" + folder + "'").c_str()); }

    // Swaps std::cin and std::cout for string streams around the entry, then restores them and
    // clears the error bits that end of input leaves on std::cin.
    std::string run(const std::function<void()>& entry, const std::string& input = "")
    {
        std::istringstream in(input);
        std::ostringstream out;
        std::streambuf* const oldIn = std::cin.rdbuf(in.rdbuf());
        std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
        entry();
        std::cin.rdbuf(oldIn);
        std::cout.rdbuf(oldOut);
        std::cin.clear();
        return out.str();
    }

    // Returns an empty string when the board has received nothing, so a case that sends nothing
    // can be told apart.
    std::string lastRequest()
    {
        const auto journal = board.journal();
        return journal.empty() ? std::string() : hex(journal.back().bytes);
    }

    ServiceBoardStandIn board;
    std::string folder;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RequestCase
{
    const char* name;
    std::function<void()> entry;
    std::string input;
    std::string request; // hex of the datagram the board received
    std::string printed; // a part of the output
};
} // namespace

TEST(KtxCmdBoardTest, EveryCommandSendsItsExactBytes)
{
    BoardSession session("127.0.3.101");
    // Rows run in order on one session. Each row compares the last datagram in the journal and
    // looks for its printed text anywhere in the output. Date fields are given as day, month,
    // year, hour, minute, second. In the sent text each field is padded to two places with spaces,
    // as in '2024- 3- 5 14: 2: 9', and a terminating zero byte follows.
    const std::vector<RequestCase> cases = {
        {"reboot", KtxCmd::reboot, "", "000b0100", "Send cmd reboot\n\n => ACK\n"},
        {"version", KtxCmd::getVersion, "", "00010000", "Send cmd GetVersion\nKTX board 4.2.7 (stand-in)\n"},
        {"modules", KtxCmd::getModulesVersion, "", "0012000000", "fpga 1.12.0, cpld 0.9.3, mcu 3.1.4\n"},
        {"counters", [] { KtxCmd::getCntCmd(5, 1); }, "", "800600000501", "eth5/1: 5001000 5001001 5001002 "},
        {"date text",
         [] {
             KtxCmd::SendDateTime({5, 3, 2024, 14, 2, 9});
         },
         "", "00150000" + hex(std::string("2024- 3- 5 14: 2: 9\0", 20)),
         "Read Date Time: 5/3/2024 14:2:9\nGenerated Cmd string: 2024- 3- 5 14: 2: 9\n"},
        {"date typed", KtxCmd::SetDateTimeValue, "01/12/2025-23:59:58\n",
         "00150000" + hex(std::string("2025-12- 1 23:59:58\0", 20)), "Done\n"},
        {"enable task", KtxCmd::EnableTask, "0x1F\n", "001700000000001f", "Send cmd EnableTask\n\n => ACK\nDone.\n"},
        {"logger verbose", KtxCmd::SetLoggerVerbose, "", "0019000000000004", ""},
        {"logger info", KtxCmd::SetLoggerInfo, "", "0019000000000003", ""},
        {"temperatures", [] { KtxCmd::CmdGetTemp(KtxCmd::aTemp); }, "", "80010000", ""},
        {"voltages", [] { KtxCmd::CmdGetVoltages(KtxCmd::aVolts); }, "", "80020000", "Temp To Read = 8\n"},
        {"fans fixed", KtxCmd::SetFansSpeed, "300\n100\n", "80030000000100ff0064",
         "Sending fan speed successfully done !"},
        {"fans normal", KtxCmd::SetFanToNormalMode, "", "800300000002",
         "Set fan to normal speedThis set the regulation of fan in normal modeSending fan speed successfully done !"},
        {"fans quiet", KtxCmd::setFanToQuietMode, "", "800300000003", "Set fan to quiet speed"},
        {"fans read", [] { KtxCmd::CmdGetFans(KtxCmd::aFanGet[0], KtxCmd::aFanGet[1]); }, "", "80040000", ""},
        {"serial port", KtxCmd::ServiceRS232, "",
         // Close (sub-command 1, handle 3) is the last of Open, WriteRead, Close.
         "00060000"
         "0001"
         "0003",
         "Service RS232\nrc: 15Hello world !!!\n"},
    };
    for (const RequestCase& row : cases)
    {
        const std::string printed = session.run(row.entry, row.input);
        EXPECT_EQ(session.lastRequest(), row.request) << row.name;
        EXPECT_NE(printed.find(row.printed), std::string::npos) << row.name << ": " << printed;
    }
    // aFanSet is global state written by SetFansSpeed. Of the two typed values, 300 is refused and
    // 100 is stored.
    EXPECT_EQ(KtxCmd::aFanSet[0], 255) << "300 is refused, so the start value stays";
    EXPECT_EQ(KtxCmd::aFanSet[1], 100);
}

TEST(KtxCmdBoardTest, SerialPortRequestsCarryHandlesLengthsAndFlags)
{
    BoardSession session("127.0.3.102");
    session.run(KtxCmd::ServiceRS232);
    const auto journal = session.board.journal();
    // Open, WriteRead and Close each send one datagram, in that order.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(hex(journal[0].bytes), "00060000"
                                     "0000"
                                     "ffff"
                                     "0001c200"
                                     "00000001" +
                                         hex(std::string("ttyS0\0", 6)));
    EXPECT_EQ(hex(journal[1].bytes), "00060000"
                                     "0003"
                                     "0003"
                                     "8010"
                                     "000f"
                                     "00001388" +
                                         hex("Hello world !!!\n"));

    KtxCmd::CServiceRS232 port;
    session.run([&port] { port.Open("ttyS0", 9600); });
    unsigned char small[4] = {'a', 'b', 'c', 'd'};
    // WriteRead returns at most the requested length, 2 of the 4 bytes here. The last request is
    // the Close that follows it.
    EXPECT_EQ(port.WriteRead(small, 4, 2, 10, false), 2) << "never more than the caller asked for";
    EXPECT_EQ(port.GetRxQueueSize(), 0u);
    EXPECT_EQ(session.lastRequest(), "00060000"
                                     "0001"
                                     "0003");
    EXPECT_THROW(port.Open(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(port.Read(nullptr, 1, 1, true), std::invalid_argument);
}

TEST(KtxCmdBoardTest, ErrorStatusesArePrintedAndValuesKeptUnlessAcked)
{
    BoardSession session("127.0.3.103");
    // Each control string makes the board answer the named command with that fault.
    session.board.control("fault Reboot status 5");
    EXPECT_NE(session.run(KtxCmd::reboot).find(" => Error: 5\n"), std::string::npos);
    session.board.control("fault GetVersion status 200");
    // The status is a signed byte, so 200 prints as 200 - 256 = -56.
    EXPECT_NE(session.run(KtxCmd::getVersion).find(" => Error: -56\n"), std::string::npos) << "status is signed";
    session.board.control("fault GetModulesVersion status 7");
    EXPECT_NE(session.run(KtxCmd::getModulesVersion).find("Error: 7\n"), std::string::npos);

    int temps[11];
    // -7 marks untouched slots. Values are written only on an ACK whose count fits the 11-slot
    // buffer, so a status of 3 and a count of 12 both leave the slots as they were.
    std::fill(std::begin(temps), std::end(temps), -7);
    session.board.control("fault GetTemperatures status 3");
    bool stored = true;
    session.run([&] { stored = KtxCmd::CmdGetTemp(temps); });
    EXPECT_FALSE(stored);
    EXPECT_EQ(temps[0], -7) << "values are stored only on ACK";

    session.board.control("fault GetTemperatures count 12");
    const std::string printed = session.run([&] { stored = KtxCmd::CmdGetTemp(temps); });
    EXPECT_FALSE(stored);
    EXPECT_EQ(printed, "Too much temp to read: TempBuffer size = 11, nb Temp = 12\n");
    EXPECT_EQ(temps[10], -7);

    session.board.control("fault GetVoltages count 9");
    int volts[8] = {};
    EXPECT_EQ(session.run([&] { stored = KtxCmd::CmdGetVoltages(volts); }),
              "Temp To Read = 9\nToo much temp to read\nTempBuffer size = 8, nb Temp = 9\n");

    session.board.control("fault GetTemperatures normal");
    session.run([&] { stored = KtxCmd::CmdGetTemp(temps); });
    EXPECT_TRUE(stored);
    EXPECT_EQ(temps[0], 41250);

    session.board.control("fault GetFans status 2");
    uint16_t a = 9, b = 9;
    int result = 0;
    // On error CmdGetFans prints the status, returns 1 and leaves both outputs unchanged.
    EXPECT_EQ(session.run([&] { result = KtxCmd::CmdGetFans(a, b); }), " => Error: 2\n");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(a, 9);
}

TEST(KtxCmdBoardTest, MalformedRepliesFailWithoutReadingPastThem)
{
    BoardSession session("127.0.3.104");
    struct
    {
        const char* fault;
        std::function<void()> entry;
        const char* printed;
    } rows[] = {
        {"fault GetCounters truncate 20", [] { KtxCmd::getCntCmd(1, 1); }, "No more data to read in the buffer\n"},
        {"fault GetCounters empty", [] { KtxCmd::getCntCmd(1, 1); }, "WaitResp failed"},
        {"fault GetCounters overlong", [] { KtxCmd::getCntCmd(1, 1); }, "WaitResp failed"},
        {"fault GetTemperatures truncate 9", [] { KtxCmd::CmdGetTemp(KtxCmd::aTemp); }, "No more data to read"},
        {"fault GetVersion truncate 4", KtxCmd::getVersion, "Send cmd GetVersion\nKTX\n"},
        {"fault GetFans truncate 3", [] { KtxCmd::CmdGetFans(KtxCmd::aFanGet[0], KtxCmd::aFanGet[1]); },
         "No more data to read in the buffer\n"},
        {"fault GetTar truncate 3", [] { KtxCmd::getTar("/data/Logs", "/nonexistent/never"); }, "No more data"},
    };
    // Each row sets one fault, checks for its message, then sends 'clear' so the next row starts
    // with a normal board. Empty and overlong replies fail at the wait, and truncated ones stop
    // with a 'No more data' message. For GetVersion, only the part received is printed.
    for (const auto& row : rows)
    {
        session.board.control(row.fault);
        const std::string printed = session.run(row.entry);
        EXPECT_NE(printed.find(row.printed), std::string::npos) << row.fault << ": " << printed;
        session.board.control("clear");
    }
}

TEST(KtxCmdBoardTest, SilentBoardFailsAfterTheDefaultTimeOut)
{
    BoardSession session("127.0.3.105");
    session.board.control("fault GetVersion silence");
    const auto begin = std::chrono::steady_clock::now();
    const std::string printed = session.run(KtxCmd::getVersion);
    const auto waited = std::chrono::steady_clock::now() - begin;
    EXPECT_NE(printed.find("WaitResp failed"), std::string::npos) << printed;
    // A silent board is given up on after a fixed wait. The bounds of 4 s and 15 s pin that wait
    // without depending on its exact length.
    EXPECT_GE(waited, std::chrono::seconds(4));
    EXPECT_LT(waited, std::chrono::seconds(15));
}

TEST(KtxCmdBoardTest, SpoofedReplyIsIgnored)
{
    BoardSession session("127.0.3.106");
    session.board.control("reply-from 127.0.0.3");
    session.board.control("fault GetVersion status 0");
    EXPECT_NE(session.run(KtxCmd::getVersion).find("WaitResp failed"), std::string::npos);
    session.board.control("reply-from none");
    EXPECT_NE(session.run(KtxCmd::getVersion).find("KTX board"), std::string::npos);
}

TEST(KtxCmdBoardTest, DateTextThatIsNot19CharactersIsNeverSent)
{
    BoardSession session("127.0.3.107");
    bool sent = true;
    // Year 12345 makes the text longer than 19 characters, so it is refused before any datagram is
    // sent, as the empty journal shows. Typed dates with a missing field or an unconvertible
    // second, and masks wider than 32 bits, are refused the same way.
    const std::string printed = session.run([&] { sent = KtxCmd::SendDateTime({1, 1, 12345, 0, 0, 0}); });
    EXPECT_FALSE(sent);
    EXPECT_NE(printed.find("not 19 characters"), std::string::npos) << printed;
    EXPECT_TRUE(session.board.journal().empty());
    EXPECT_NE(session.run(KtxCmd::SetDateTimeValue, "1/2/2024-3:4\n").find("Error during the convertion\n"),
              std::string::npos);
    EXPECT_NE(session.run(KtxCmd::SetDateTimeValue, "1/2/2024-3:4:99999999999\n").find("Error during the convertion"),
              std::string::npos);
    EXPECT_TRUE(session.board.journal().empty());
    EXPECT_NE(session.run(KtxCmd::EnableTask, "1FFFFFFFF\n").find("Mask does not fit 32 bits"), std::string::npos);
    EXPECT_TRUE(session.board.journal().empty());
}

TEST(KtxCmdBoardTest, ArchivesArePulledWholeOrNotAtAll)
{
    BoardSession session("127.0.3.108");
    session.board.control("archive-size 1500000");
    const std::string printed = session.run([] { KtxCmd::getTar(); });
    EXPECT_NE(printed.find("Send cmd GetTar /data/Logs => " + session.folder + "/zarn_Logs.tar.gz\n\nTCP port is "),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Waiting file\nfile received in: "), std::string::npos);
    const struct
    {
        const char* board;
        const char* local;
    } rows[] = {{"/data/Logs", "zarn_Logs.tar.gz"},
                {"/data/crash", "zarn_carsh.tar.gz"},
                {"/var/log/messages", "zarn_messages.tar.gz"}};
    for (const auto& row : rows)
        EXPECT_EQ(readFile(session.folder + "/" + row.local),
                  Qor::StandIns::ServiceBoard::archiveBytes(row.board, 1500000))
            << row.local;
    const auto journal = session.board.journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(hex(journal[0].bytes), "00130000"
                                     "02000000"
                                     "0000000b" +
                                         hex(std::string("/data/Logs\0", 11)));

    const std::string target = session.folder + "/pulled.tar.gz";
    // With either fault no success line is printed, and no file is left at the target, not even a
    // partial one.
    for (const char* fault : {"archive early-close 1000", "archive oversize"})
    {
        session.board.control(fault);
        const std::string failed = session.run([&] { KtxCmd::getTar("/data/Logs", target.c_str()); });
        EXPECT_EQ(failed.find("file received in"), std::string::npos) << fault << ": " << failed;
        EXPECT_NE(::access(target.c_str(), F_OK), 0) << fault << ": no partial file";
    }
    // Bytes beyond the archive do not reach the file, which equals the 1500000 archive bytes
    // exactly. An archive of zero bytes gives an empty file, and an empty board path prints only a
    // newline.
    session.board.control("archive extra 5000");
    session.run([&] { KtxCmd::getTar("/data/Logs", target.c_str()); });
    EXPECT_EQ(readFile(target), Qor::StandIns::ServiceBoard::archiveBytes("/data/Logs", 1500000));
    session.board.control("archive zero");
    session.run([&] { KtxCmd::getTar("/data/Logs", target.c_str()); });
    EXPECT_EQ(readFile(target), "");
    EXPECT_EQ(session.run([] { KtxCmd::getTar("", "x"); }), "\n");
}

TEST(KtxCmdThousandthsTest, OneSignAndThreeDigits)
{
    // The sign comes first even when the integer part is 0, so -5 gives -0.005, and INT_MIN prints
    // as -2147483.648.
    const std::pair<int, const char*> rows[] = {
        {31400, "31.400"}, {3300, "3.300"}, {-1500, "-1.500"},         {5, "0.005"},
        {-5, "-0.005"},    {0, "0.000"},    {INT_MIN, "-2147483.648"}, {INT_MAX, "2147483.647"}};
    for (const auto& row : rows)
        EXPECT_EQ(KtxCmd::thousandths(row.first), row.second);
}
