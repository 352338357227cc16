/*
 * Runs console menus that send service commands to a board and print the answers. Each entry
 * builds a BoardCommand, pushes its payload, sends it with exchange or with send and wait, checks
 * ack and then pops the reply fields through a CSerializer in the order the board wrote them.
 * Menus are CMenu objects built and shown on each call; their handlers run these entries. guarded
 * and the try blocks catch std::exception so that a failed command prints its message and the menu
 * goes on. Fan, temperature and voltage values are kept in the namespace arrays between refreshes,
 * and the archive folder is kept in a function-local string.
 */
#include "KtxCmd.h"

#include "BoardCommand.h"
#include "CMenu.h"
#include "Gui.h"
#include "Param.h"
#include "QorHwLGPL/Timers.h"
#include "Terminal.h"

#include "KtxUtils/TransportTcp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace KtxCmd
{
// Last fan speeds sent by SetFansSpeed, for fans 1-2 and 3-4.
uint16_t aFanSet[2] = {0, 0};
// Filled by readFanAndTemp through CmdGetFans and kept unchanged when a read fails.
uint16_t aFanGet[2] = {0, 0};
// One entry per tempName row, as reported by CmdGetTemp.
int aTemp[11] = {};
// One entry per voltsName row, as reported by CmdGetVoltages.
int aVolts[8] = {};

namespace
{
// ASCII code of the Escape key, used as the quit key of every menu here.
constexpr int EscKey = 27;
constexpr unsigned TempCount = 11;
constexpr unsigned VoltCount = 8;
// Number of counters popped from a GetCounters reply, in reply order.
constexpr unsigned CounterCount = 39;
// 1048576 bytes, passed to the TCP transport that receives archives.
constexpr unsigned SocketBufferLimit = 1048576;
constexpr int ConnectAttempts = 3;
// Length of the text "%4i-%2i-%2i %2i:%2i:%2i" gives when each field fits its width: 4 + 2 + 2 + 2
// + 2 + 2 digits plus 5 separators is 19.
constexpr size_t DateTimeLength = 19;
const char Spinner[] = {'-', '\\', '|', '/'};

const char* const tempName[TempCount] = {
    "TEMP : Sensor 0 of switch        : ", "TEMP : Sensor 1 of switch        : ", "TEMP : Sensor 2 of switch        : ",
    "TEMP : Sensor 3 of switch        : ", "TEMP : Sensor 4 of switch        : ", "TEMP : Sensor Average of switch  : ",
    "TEMP : Sensor Hottest of switch  : ", "TEMP : Sensor CPU                : ", "TEMP : Sensor AIR                : ",
    "TEMP : Sensor SFP                : ", "TEMP : Sensor QSFP               : "};

const char* const voltsName[VoltCount] = {
    "VOLT :  1.8V       : ", "VOLT :  3.3V       : ", "VOLT :  3.3V S     : ", "VOLT :  3.3V ARM   : ",
    "VOLT :  5.0V       : ", "VOLT : 12.0V       : ", "VOLT :  AVDD       : ", "VOLT :   VDD       : "};

// Paired by row with TarNames: the board path at row i is saved under the name at row i.
const char* const FilesToTar[] = {"/data/Logs", "/data/crash", "/var/log/messages"};
const char* const TarNames[] = {"zarn_Logs.tar.gz", "zarn_carsh.tar.gz", "zarn_messages.tar.gz"};

std::string& folderSetting()
{
    // A function-local static, so the folder gets its default on first use and later changes are
    // kept for the whole run.
    static std::string folder = "/tmp";
    return folder;
}

std::string tarName(size_t row)
{
    // For example, row 0 with the default folder gives "/tmp/zarn_Logs.tar.gz".
    return folderSetting() + "/" + TarNames[row];
}

// Prints the reply text: up to its first zero byte, never past what was received.
void printReplyText(const BoardCommand& command)
{
    const ServiceBoardCommandFrame& frame = command.data();
    // strnlen is bounded by the received length, so a reply with no zero byte still prints only
    // what arrived.
    const size_t length = strnlen(reinterpret_cast<const char*>(frame.responsePayload), frame.length);
    std::cout.write(reinterpret_cast<const char*>(frame.responsePayload), static_cast<std::streamsize>(length));
    std::cout << "\n";
}

// Runs an entry, printing any standard exception's text.
template <typename Action>
void guarded(Action action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        // GuiGiveUp is no std::exception, so it passes through to the menu that ran the entry.
        std::cout << error.what() << "\n";
    }
}

void waitKey()
{
    // Flushed so that the text above appears before the blocking key read.
    std::cout << std::flush;
    gui_readKey();
}

// Sends a command that answers with values: count (u16), then count i32.
bool readValues(ServiceBoardCommand which, unsigned skip, unsigned limit, int* values, bool voltages)
{
    // skip bytes are passed over before the count; the voltages flag changes only the messages
    // printed.
    try
    {
        BoardCommand command(which);
        if (command.send() < 0)
        {
            std::cout << "Sending values failed\n";
            return false;
        }
        if (command.wait() < 0)
        {
            std::cout << (voltages ? "Waiting response failed" : "Waiting response failed\n");
            return false;
        }
        KtxUtils::CSerializer reply = command.reply();
        if (skip != 0 && reply.forward(skip) != 0)
            throw std::runtime_error("No more data to read in the buffer");
        unsigned short count = 0;
        reply.pop(count);
        if (voltages)
            std::cout << "Temp To Read = " << count << "\n";
        // The count is checked before any value is popped, and limit is at most TempCount, so the
        // local buffer below never overflows.
        if (count > limit)
        {
            if (voltages)
                std::cout << "Too much temp to read\n"
                          << "TempBuffer size = " << limit << ", nb Temp = " << count << "\n";
            else
                std::cout << "Too much temp to read: TempBuffer size = " << limit << ", nb Temp = " << count << "\n";
            return false;
        }
        int read[TempCount] = {};
        for (unsigned i = 0; i < count; ++i)
            reply.pop(read[i]);
        // Values are copied out only after ack, so on any failure the caller's array keeps its
        // previous values.
        if (!command.ack())
            return false;
        for (unsigned i = 0; i < count; ++i)
            values[i] = read[i];
        return true;
    }
    catch (const std::exception& error)
    {
        std::cout << error.what() << "\n";
        return false;
    }
}

// Waits 'seconds', then offers to stop when a key is waiting; true to stop.
bool stopRequested(std::chrono::milliseconds pause)
{
    std::cout << std::flush;
    std::this_thread::sleep_for(pause);
    // Returns at once when no key is waiting; otherwise the key is consumed by getch.
    if (!kbhit())
        return false;
    std::cout << "\nQuit (y)" << std::flush;
    const int key = getch();
    // Besides 'y', an end of input also stops the loop; any other key keeps it running.
    return key == 'y' || key == EOF;
}

bool parseNumber(const std::string& text, int& value)
{
    try
    {
        size_t used = 0;
        value = std::stoi(text, &used, 10);
        // The whole text must be used: "12x" fails, and stoi's exceptions for no digits or an
        // out-of-range value also give false.
        return used == text.size();
    }
    catch (const std::exception&)
    {
        return false;
    }
}
} // namespace

std::ostream& operator<<(std::ostream& out, const DateTime_t& value)
{
    // Fields are printed with no zero padding.
    return out << value.day << "/" << value.month << "/" << value.year << " " << value.hour << ":" << value.minute
               << ":" << value.second;
}

void setArchiveFolder(const std::string& folder)
{
    folderSetting() = folder;
}

const std::string& archiveFolder()
{
    return folderSetting();
}

std::string thousandths(int value)
{
    // Widened to long long so that negating INT_MIN cannot overflow.
    const long long whole = value;
    const long long magnitude = whole < 0 ? -whole : whole;
    std::ostringstream text;
    // Example: -1234 becomes "-1.234" and 5 becomes "0.005"; the modulus is padded to three
    // digits.
    text << (whole < 0 ? "-" : "") << magnitude / 1000 << "." << std::setw(3) << std::setfill('0') << magnitude % 1000;
    return text.str();
}

void mainMenu()
{
    CMenu menu;
    menu.setTitle("KTX cmd - Main Menu");
    menu.addSeparator();
    menu.addItem('v', "Get version", getVersion);
    menu.addItem('m', "Get Modules versions", getModulesVersion);
    // getTar is overloaded, so the lambda selects the overload without arguments.
    menu.addItem('t', "Get Tar", [] { getTar(); });
    menu.addSeparator();
    menu.addItem('c', "Get counters", getCnt);
    menu.addItem('f', "Fan Speed and Temperature", FanTempMenu);
    menu.addItem('u', "Voltages", showVoltageTemp);
    menu.addSeparator();
    menu.addItem('d', "Set DateTime", DateTimeMenu);
    menu.addItem('e', "Enable Task", EnableTask);
    menu.addItem('r', "Reboot", reboot);
    menu.addSeparator();
    // The quit item has no handler; choosing it only ends show.
    menu.addQuit(EscKey, "Esc", "Go To Main Menu", nullptr);
    menu.show();
}

void FanTempMenu()
{
    CMenu menu;
    menu.setTitle("KTX cmd - FanTemp Menu");
    menu.addSeparator();
    menu.addItem('s', "Set Fan to a specific value", SetFansSpeed);
    menu.addItem('n', "Set fan regulation to normal mode", SetFanToNormalMode);
    menu.addItem('l', "Set fan regulation to Quiet mode", setFanToQuietMode);
    menu.addSeparator();
    menu.addItem('r', "Run update temp and fan continuously", readFanAndTemp);
    menu.addSeparator();
    menu.addQuit(EscKey, "Esc", "Go To Main Menu", nullptr);
    menu.show();
}

void DateTimeMenu()
{
    CMenu menu;
    menu.setTitle("KTX cmd - DateTime Menu");
    menu.addSeparator();
    menu.addItem('s', "Set same dateTime As this system", SetCurrentSystemTime);
    menu.addItem('m', "Set date time value", SetDateTimeValue);
    menu.addSeparator();
    menu.addQuit(EscKey, "Esc", "Go To Main Menu", nullptr);
    menu.show();
}

void VoltageMenu()
{
    CMenu menu;
    menu.setTitle("KTX cmd - Voltage Menu");
    menu.addSeparator();
    menu.addItem('r', " r ", "Run update voltage continuously", showVoltageTemp);
    menu.addSeparator();
    menu.addQuit(EscKey, " Esc ", "Go To KTX Menu", nullptr);
    menu.show();
}

void getVersion()
{
    gui_clear();
    std::cout << "Send cmd GetVersion\n";
    guarded(
        []
        {
            BoardCommand command(ServiceBoardCommand::GetVersion);
            command.exchange();
            if (command.ack())
                printReplyText(command);
            else
                printStatus(command);
        });
    waitKey();
}

void getModulesVersion()
{
    gui_clear();
    std::cout << "Send cmd GetModulesVersion\n";
    guarded(
        []
        {
            BoardCommand command(ServiceBoardCommand::GetModulesVersion);
            // The request carries one zero byte.
            command.payload().push(static_cast<unsigned char>(0));
            command.setReplyTimeout(KtxUtils::DefaultReplyTimeoutSeconds);
            command.exchange();
            if (command.ack())
                printReplyText(command);
            else
                std::cout << "Error: " << command.status() << "\n";
        });
    waitKey();
}

void reboot()
{
    std::cout << "Send cmd reboot\n\n";
    guarded(
        []
        {
            BoardCommand command(ServiceBoardCommand::Reboot, 1);
            command.exchange();
            printStatus(command);
        });
    waitKey();
}

void EnableTask()
{
    std::cout << "Enter Enable mask (in hexa): " << std::flush;
    std::string word;
    if (!gui_readStr(word))
        return;
    errno = 0;
    char* end = nullptr;
    // Parsed as hexadecimal; text with no hex digit parses as 0 and is sent as mask 0.
    const unsigned long long mask = std::strtoull(word.c_str(), &end, 16);
    // The '-' check is needed because strtoull accepts a sign and negates the value; readWord
    // never yields an empty word, so word[0] exists.
    if (word[0] == '-' || errno == ERANGE || mask > 0xFFFFFFFFull)
    {
        std::cout << "Mask does not fit 32 bits\n";
        waitKey();
        return;
    }
    std::cout << "Send cmd EnableTask\n\n";
    guarded(
        [mask]
        {
            BoardCommand command(ServiceBoardCommand::EnableTask);
            command.payload().push(static_cast<unsigned int>(mask));
            command.exchange();
            printStatus(command);
        });
    std::cout << "Done.\n";
    waitKey();
}

void SetLoggerLevel(int level)
{
    BoardCommand command(ServiceBoardCommand::SetLoggerLevel);
    command.payload().push(level);
    // Short-circuit order: wait runs only after a successful send, and ack only after a successful
    // wait. No try block here, so exceptions go to the caller.
    if (command.send() < 0 || command.wait() < 0 || !command.ack())
        std::cout << "Error setting log level\n";
}

void SetLoggerVerbose()
{
    SetLoggerLevel(4);
}

void SetLoggerInfo()
{
    SetLoggerLevel(3);
}

void getCntCmd(unsigned char port, unsigned char second)
{
    guarded(
        [port, second]
        {
            BoardCommand command(ServiceBoardCommand::GetCounters);
            command.payload().push(port);
            command.payload().push(second);
            command.exchange();
            if (!command.ack())
            {
                printStatus(command);
                return;
            }
            KtxUtils::CSerializer reply = command.reply();
            // Exactly CounterCount values are popped, in the order the board wrote them, and
            // printed as one line per port.
            unsigned long counters[CounterCount] = {};
            for (unsigned long& counter : counters)
                reply.pop(counter);
            std::cout << "eth" << static_cast<unsigned>(port) << "/" << static_cast<unsigned>(second) << ": ";
            for (unsigned long counter : counters)
                std::cout << counter << " ";
            std::cout << "\n";
        });
}

void getCnt()
{
    // Polls ports 0 to 30 with sub-index 1 over and over; the loop has no exit condition.
    for (;;)
        for (unsigned char port = 0; port <= 30; ++port)
            getCntCmd(port, 1);
}

int getTar(const char* boardPath, const char* localFile)
{
    // A null or empty path or file name prints a blank line and returns 0 without sending.
    if (boardPath == nullptr || localFile == nullptr || *boardPath == '\0' || *localFile == '\0')
    {
        std::cout << "\n";
        return 0;
    }
    std::cout << "Send cmd GetTar " << boardPath << " => " << localFile << "\n\n";
    guarded(
        [boardPath, localFile]
        {
            BoardCommand command(ServiceBoardCommand::GetTar);
            KtxUtils::CSerializer& payload = command.payload();
            // Payload layout: a byte 2, three zero bytes, the path length counting its terminating
            // zero as u32, then the path.
            payload.push(static_cast<unsigned char>(2));
            for (int i = 0; i < 3; ++i)
                payload.push(static_cast<unsigned char>(0));
            payload.push(static_cast<unsigned int>(std::strlen(boardPath) + 1));
            payload.push(boardPath);
            command.setReplyTimeout(KtxUtils::GetTarReplyTimeoutSeconds);
            command.exchange();
            if (!command.ack())
            {
                printStatus(command);
                return;
            }
            KtxUtils::CSerializer reply = command.reply();
            unsigned short port = 0;
            // Three reply bytes are passed over before the u16 TCP port the board opened for the
            // transfer.
            if (reply.forward(3) != 0)
                throw std::runtime_error("No more data to read in the buffer");
            reply.pop(port);
            std::cout << "TCP port is " << port << "\n";
            std::cout << "Connecting srv by tcp\n" << std::flush;
            KtxUtils::CTransportTcp stream(0, SocketBufferLimit);
            stream.setAddrByIp(Param::Instance().ip.c_str(), port);
            // Up to ConnectAttempts tries, 2 seconds apart; after the third failure the entry
            // returns without receiving a file.
            for (int attempt = 1;; ++attempt)
            {
                if (stream.connectSrv() == 0)
                    break;
                std::cout << "Retry...\n" << std::flush;
                std::this_thread::sleep_for(std::chrono::seconds(2));
                if (attempt == ConnectAttempts)
                    return;
            }
            std::cout << "Waiting file\n" << std::flush;
            timespec begin{};
            timespec end{};
            ::clock_gettime(CLOCK_REALTIME, &begin);
            stream.recvFile(localFile, nullptr);
            ::clock_gettime(CLOCK_REALTIME, &end);
            // Elapsed time in nanoseconds, printed as whole seconds and the remaining nanoseconds:
            // 1.5 s prints "1 500000000".
            long long nanoseconds =
                (static_cast<long long>(end.tv_sec) - begin.tv_sec) * 1000000000LL + (end.tv_nsec - begin.tv_nsec);
            std::cout << "file received in: " << nanoseconds / 1000000000LL << " " << nanoseconds % 1000000000LL
                      << "\n";
        });
    // Every path returns 0, errors included, since the transfer's failures are only printed inside
    // guarded.
    return 0;
}

void getTar()
{
    gui_clear();
    // getTar returns 0 on every path, so all three rows are always fetched.
    for (size_t row = 0; row < 3; ++row)
        if (getTar(FilesToTar[row], tarName(row).c_str()) != 0)
            break;
}

void getTarInLoop()
{
    gui_clear();
    unsigned long passes = 0;
    // row cycles 0, 1, 2, 0, ...; since getTar always returns 0 the loop does not end by itself.
    for (size_t row = 0;; row = (row + 1) % 3)
    {
        const int result = getTar(FilesToTar[row], tarName(row).c_str());
        ++passes;
        std::cout << "cnt: " << passes << "\n";
        if (result != 0)
            break;
    }
    std::cout << "cnt: " << passes << "\n";
}

bool CmdSetFans(unsigned char mode, unsigned char fans12, unsigned char fans34)
{
    // Modes above 3 are rejected without sending. Mode 1 forces speeds; the other entries here
    // send 2 for normal and 3 for quiet regulation.
    if (mode > 3)
        return false;
    try
    {
        BoardCommand command(ServiceBoardCommand::SetFans);
        command.payload().push(static_cast<unsigned short>(mode));
        // Only mode 1 carries the two speeds, each widened to u16.
        if (mode == 1)
        {
            command.payload().push(static_cast<unsigned short>(fans12));
            command.payload().push(static_cast<unsigned short>(fans34));
        }
        if (command.send() < 0)
        {
            std::cout << "Sending values failed\n";
            return false;
        }
        if (command.wait() < 0)
        {
            std::cout << "Waiting response failed\n";
            return false;
        }
        return command.ack();
    }
    catch (const std::exception& error)
    {
        std::cout << "Exception rised in CmdSetFans : " << error.what() << "\n";
        return false;
    }
}

int CmdGetFans(uint16_t& fans12, uint16_t& fans34)
{
    try
    {
        BoardCommand command(ServiceBoardCommand::GetFans);
        if (command.send() < 0)
        {
            std::cout << "Sending values failed\n";
            // A failed send prints and still returns 0, the same value as success; only an
            // exception gives 1.
            return 0;
        }
        // The system_error takes errno as it stands after wait.
        if (command.wait() < 0)
            throw std::system_error(errno, std::generic_category(), "WaitResp failed");
        if (!command.ack())
            throw std::runtime_error(" => Error: " + std::to_string(command.status()));
        KtxUtils::CSerializer reply = command.reply();
        unsigned short first = 0;
        unsigned short second = 0;
        reply.pop(first);
        reply.pop(second);
        // Outputs are assigned only after both fields were popped, so a failure leaves them
        // unchanged.
        fans12 = first;
        fans34 = second;
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cout << error.what() << "\n";
        return 1;
    }
}

bool CmdGetTemp(int* values)
{
    return readValues(ServiceBoardCommand::GetTemperatures, 0, TempCount, values, false);
}

bool CmdGetVoltages(int* values)
{
    // Voltage replies carry 3 bytes before the count, which are passed over.
    return readValues(ServiceBoardCommand::GetVoltages, 3, VoltCount, values, true);
}

void SetFansSpeed()
{
    std::cout << "Begin to set fan speed\n"
              << "This disable the regulation of fan to force speed\n"
              << "Fan speed for fan 1&2 :" << std::flush;
    // 255 stays when the answer is out of 0 to 255 or input has ended; a word that is not a number
    // reads as 0, which is in range.
    int first = 255;
    gui_readInt(first, 0, 255);
    aFanSet[0] = static_cast<uint16_t>(first);
    std::cout << "Fan speed for fan 3&4 :" << std::flush;
    int second = 255;
    gui_readInt(second, 0, 255);
    aFanSet[1] = static_cast<uint16_t>(second);
    if (CmdSetFans(1, static_cast<unsigned char>(first), static_cast<unsigned char>(second)))
        std::cout << "Sending fan speed successfully done !";
    else
        std::cout << "Error while sending fan speed\n";
}

namespace
{
void setFanRegulation(unsigned char mode, const char* title, const char* text)
{
    std::cout << title << text;
    if (CmdSetFans(mode, 0, 0))
        std::cout << "Sending fan speed successfully done !";
    else
        std::cout << "Error while sending fan speed";
    std::cout << std::flush;
}
} // namespace

void SetFanToNormalMode()
{
    setFanRegulation(2, "Set fan to normal speed", "This set the regulation of fan in normal mode");
}

void setFanToQuietMode()
{
    setFanRegulation(3, "Set fan to quiet speed", "This set the regulation of fan in quiet mode");
}

void readFanAndTemp()
{
    // turn only picks the spinner character, wrapping every 4 turns.
    for (unsigned turn = 0;; ++turn)
    {
        // With the 500 ms in stopRequested, each refresh takes about one second plus the two
        // commands.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        gui_clear();
        // On failure the arrays keep their previous values, so the screen shows the last good
        // reading.
        CmdGetFans(aFanGet[0], aFanGet[1]);
        CmdGetTemp(aTemp);
        std::cout << Spinner[turn % 4] << "  (hit a key to stop)\n\n"
                  << "Values for fan speeds :\n"
                  << "Fan 1-2    : " << aFanGet[0] << "\n"
                  << "Fan 3-4    : " << aFanGet[1] << "\n"
                  << "Values for temperatures :\n";
        for (unsigned i = 0; i < TempCount; ++i)
            std::cout << tempName[i] << " " << thousandths(aTemp[i]) << "\n";
        if (stopRequested(std::chrono::milliseconds(500)))
            return;
    }
}

void showVoltageTemp()
{
    for (unsigned turn = 0;; ++turn)
    {
        gui_clear();
        if (!CmdGetVoltages(aVolts))
            std::cout << "Error while getting voltage\n";
        std::cout << Spinner[turn % 4] << "  (hit a key to stop)\n\n";
        for (unsigned i = 0; i < VoltCount; ++i)
            std::cout << voltsName[i] << " " << thousandths(aVolts[i]) << "\n";
        // One second between voltage refreshes.
        if (stopRequested(std::chrono::seconds(1)))
            return;
    }
}

void UpdateVoltages()
{
    if (!CmdGetVoltages(aVolts))
        std::cout << "Error while getting voltage\n";
}

bool SendDateTime(const DateTime_t& dateTime)
{
    try
    {
        char text[64] = {};
        // %2i pads with spaces, so month 3 gives " 3"; snprintf returns the full length even if it
        // would not fit.
        const int written = std::snprintf(text, sizeof text, "%4i-%2i-%2i %2i:%2i:%2i", dateTime.year, dateTime.month,
                                          dateTime.day, dateTime.hour, dateTime.minute, dateTime.second);
        std::cout << "Read Date Time: " << dateTime << "\n";
        std::cout << "Generated Cmd string: " << text << "\n";
        // A field wider than its width changes the length: a year of 12345 gives 20 characters and
        // is rejected before anything is sent.
        if (written != static_cast<int>(DateTimeLength))
        {
            std::cout << "Date time text is not " << DateTimeLength << " characters long\n";
            return false;
        }
        BoardCommand command(ServiceBoardCommand::SetDateTime);
        // DateTimeLength + 1 sends 20 bytes, including the terminating zero.
        command.payload().push(text, static_cast<unsigned>(DateTimeLength + 1));
        std::cout << "Sending values...\n";
        if (command.send() < 0)
            return false;
        std::cout << "Waiting response...\n" << std::flush;
        const int received = command.wait();
        std::cout << "Done\n";
        // Success needs both a positive wait result and an acknowledged reply.
        return received >= 1 && command.ack();
    }
    catch (const std::exception& error)
    {
        std::cout << error.what() << "\n";
        return false;
    }
}

void SetCurrentSystemTime()
{
    gui_clear();
    DateTime_t now{};
    // A return of 0 is taken as success; the first argument is passed as null.
    if (QorHwLGPL::GetSystemTimeInUTC(nullptr, &now.second, &now.minute, &now.hour, &now.day, &now.month, &now.year) ==
        0)
        SendDateTime(now);
    else
        std::cout << "Error while getting system time\n";
    waitKey();
}

void SetDateTimeValue()
{
    gui_clear();
    std::cout << "Enter DateTime like dd/mm/yyyy-hh:mm:ss\n\n" << std::flush;
    std::string word;
    if (!gui_readStr(word))
        return;
    // Compiled once on first call. The pattern is anchored at the start only, so text after the
    // seconds is ignored; each field may carry a sign.
    static const std::regex pattern(
        R"(^\s*([-+]?\d+)/\s*([-+]?\d+)/\s*([-+]?\d+)-\s*([-+]?\d+):\s*([-+]?\d+):\s*([-+]?\d+))");
    std::smatch found;
    DateTime_t value{};
    int* const fields[] = {&value.day, &value.month, &value.year, &value.hour, &value.minute, &value.second};
    bool parsed = std::regex_search(word, found, pattern);
    // Stops at the first field that parseNumber rejects, such as one too large for int.
    for (size_t i = 0; parsed && i < 6; ++i)
        parsed = parseNumber(found[i + 1].str(), *fields[i]);
    if (parsed)
        SendDateTime(value);
    else
        std::cout << "Error during the convertion\n";
    waitKey();
}

void ServiceRS232()
{
    std::cout << "Service RS232\n";
    guarded(
        []
        {
            CServiceRS232 port;
            port.Open("ttyS0", 115200);
            unsigned char buffer[32] = {};
            // The 16 bytes copied are the message with its line break, without a terminating zero;
            // the rest of the buffer stays zero.
            std::memcpy(buffer, "Hello world !!!\n", 16);
            const int result = port.WriteRead(buffer, 16, 15, 5000, true);
            std::cout << "rc: " << result << reinterpret_cast<const char*>(buffer) << "\n";
            port.Close();
        });
    waitKey();
}
} // namespace KtxCmd
