#include "Qor/StandIns/ServiceBoard/CommandHandlers.h"

#include "KtxUtils/Serializer.h"
#include "KtxUtils/ServiceBoardCommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Qor::StandIns::ServiceBoard
{
namespace
{
constexpr unsigned CounterCount = 39;
constexpr unsigned MaxBlock = 1400;

const std::array<int, 11> Temperatures = {41250, 42000, 40750, 43500, 41000, 41700, 43500, 55125, 29500, 38000, 36250};
const std::array<int, 8> Voltages = {1802, 3296, 3310, 3301, 5012, 11980, 1000, 850};

// Reads the request payload; any short field makes the request a bad one.
struct Request
{
    // Copies the payload without the 4 header bytes; when nothing is left the reader is given the
    // address of empty, so it never gets a null pointer.
    explicit Request(const std::string& bytes)
        : copy(bytes.begin() + 4, bytes.end()),
          reader(copy.empty() ? &empty : copy.data(), static_cast<unsigned>(copy.size()), 0)
    {
        reader.rewind(static_cast<unsigned>(copy.size()));
    }
    template <typename T>
    T pop()
    {
        T value{};
        reader.pop(value);
        return value;
    }
    std::vector<unsigned char> copy;
    unsigned char empty = 0;
    KtxUtils::CSerializer reader;
};

// Builds a reply payload.
struct Payload
{
    Payload()
        : writer(bytes, sizeof bytes, 0)
    {
    }
    template <typename T>
    Payload& push(T value)
    {
        writer.push(value);
        return *this;
    }
    Payload& text(const char* value)
    {
        writer.push(value);
        return *this;
    }
    Reply reply(uint8_t status = 0) const
    {
        return Reply{status, std::string(reinterpret_cast<const char*>(bytes), writer.length)};
    }
    unsigned char bytes[ServiceBoardCommandFrame::ResponsePayloadSize] = {};
    KtxUtils::CSerializer writer;
};

// Replies with unusedBytes zero bytes, a 16-bit count, then count values taken cyclically from
// table: a count fault of 13 on GetTemperatures sends all 11 values, then the first 2 again.
// Values stop once less than 4 bytes of space remain, so a large count can announce more values
// than the reply holds.
template <size_t N>
Reply values(const std::array<int, N>& table, const CommandFault& fault, unsigned unusedBytes)
{
    Payload payload;
    for (unsigned i = 0; i < unusedBytes; ++i)
        payload.push(static_cast<unsigned char>(0));
    const unsigned count = fault.count >= 0 ? static_cast<unsigned>(fault.count) : static_cast<unsigned>(N);
    payload.push(static_cast<unsigned short>(count));
    for (unsigned i = 0; i < count && payload.writer.space >= 4; ++i)
        payload.push(table[i % N]);
    return payload.reply();
}

// Subcommands 0 and 1 read their fields and answer fixed values; subcommand 3 echoes written bytes
// back, so writing 10 bytes with a read length of 4 replies a zero byte, 4, and the first 4
// written bytes.
Reply serialPort(BoardContext&, Request& request)
{
    const auto sub = request.pop<unsigned short>();
    switch (sub)
    {
    case 0:
        request.pop<short>();
        request.pop<unsigned int>();
        request.pop<unsigned int>();
        return Payload().push(static_cast<short>(3)).reply();
    case 1:
        request.pop<short>();
        return Payload().push(0u).reply();
    case 3:
    {
        request.pop<short>();
        // The top bit of the write length is dropped, so 0x8005 writes 5 bytes.
        const auto writeLength = static_cast<unsigned short>(request.pop<unsigned short>() & 0x7FFF);
        const auto readLength = request.pop<unsigned short>();
        request.pop<unsigned int>();
        std::string written(writeLength, '\0');
        request.reader.pop(written, writeLength);
        const unsigned short answered =
            std::min<unsigned short>(readLength, static_cast<unsigned short>(written.size()));
        Payload payload;
        payload.push(static_cast<unsigned char>(0)).push(answered);
        payload.writer.push(written.data(), answered);
        return payload.reply();
    }
    default:
        return Reply{StatusBadRequest, {}};
    }
}

// Mode 1 applies the received file, mode 2 sets its path and mode 0 carries one block; while
// nack-apply is set, modes 1 and 2 answer that status and change nothing.
Reply update(BoardContext& context, Request& request)
{
    BoardState& state = context.state;
    const auto mode = request.pop<unsigned char>();
    if (mode == 1)
    {
        context.updateFile.close();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.applyStatus != 0)
            return Reply{static_cast<uint8_t>(state.applyStatus), {}};
        ++state.updateApplied;
        return Reply{};
    }
    if (mode == 2)
    {
        request.pop<unsigned char>();
        const auto length = request.pop<unsigned short>();
        std::string path;
        request.reader.pop(path, length);
        // The path must be followed by a zero byte.
        if (request.pop<unsigned char>() != 0)
            return Reply{StatusBadRequest, {}};
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.applyStatus != 0)
            return Reply{static_cast<uint8_t>(state.applyStatus), {}};
        state.updatePath = path;
        return Reply{};
    }
    if (mode != 0)
        return Reply{StatusBadRequest, {}};
    const bool first = request.pop<unsigned char>() != 0;
    const auto length = request.pop<short>();
    const auto offset = request.pop<unsigned int>();
    // A block carries at most MaxBlock bytes, and its length must match what the request has left,
    // so a padded or cut request is refused.
    if (length < 0 || static_cast<unsigned>(length) > MaxBlock ||
        static_cast<unsigned>(length) != request.reader.length)
        return Reply{StatusBadRequest, {}};
    // The block's bytes are the rest of the request, read in place.
    const char* data = reinterpret_cast<const char*>(request.reader.cursor);
    const size_t size = static_cast<size_t>(length);

    std::lock_guard<std::mutex> lock(state.mutex);
    if (first)
    {
        state.updateBlocks = 0;
        state.updateBytes = 0;
    }
    // Blocks are numbered from 1 at the first block, and the nacked one is counted but not
    // written: with nack-block 3 the third block is refused, and its resend is block 4, which
    // passes.
    ++state.updateBlocks;
    if (state.nackBlock != 0 && state.updateBlocks == state.nackBlock)
        return Reply{static_cast<uint8_t>(state.nackStatus), {}};
    if (!context.updateFile.write(first, offset, data, size))
        return Reply{StatusBadRequest, {}};
    state.updateBytes += size;
    // A short block ends the transfer.
    if (size < MaxBlock)
        context.updateFile.close();
    return Reply{};
}

// Skips 4 bytes, then reads a path length and the path, which must end in a zero byte that is
// stripped before the archive starts.
Reply getTar(BoardContext& context, Request& request)
{
    for (int i = 0; i < 4; ++i)
        request.pop<unsigned char>();
    const auto length = request.pop<unsigned int>();
    // A zero length is refused here, so path.back below always has a byte to read.
    if (length == 0 || length > request.reader.length)
        return Reply{StatusBadRequest, {}};
    std::string path;
    request.reader.pop(path, length);
    if (path.back() != '\0')
        return Reply{StatusBadRequest, {}};
    path.pop_back();
    const std::optional<uint16_t> port = context.startArchive(path);
    if (!port)
        return Reply{StatusBusy, {}};
    // The reply is three zero bytes, then the archive's TCP port.
    return Payload()
        .push(static_cast<unsigned char>(0))
        .push(static_cast<unsigned char>(0))
        .push(static_cast<unsigned char>(0))
        .push(static_cast<unsigned short>(*port))
        .reply();
}

using Handler = Reply (*)(BoardContext&, Request&, const CommandFault&);

// Ties a command to its control-channel name and its handler; every handler receives the command
// fault, though only the two value commands use it.
struct CommandRow
{
    ServiceBoardCommand command;
    const char* name;
    Handler handler;
};

const CommandRow Commands[] = {
    {ServiceBoardCommand::GetVersion, "GetVersion",
     [](BoardContext&, Request&, const CommandFault&) { return Payload().text("KTX board 4.2.7 (stand-in)").reply(); }},
    {ServiceBoardCommand::SerialPort, "SerialPort",
     [](BoardContext& c, Request& r, const CommandFault&) { return serialPort(c, r); }},
    {ServiceBoardCommand::Reboot, "Reboot", [](BoardContext&, Request&, const CommandFault&) { return Reply{}; }},
    {ServiceBoardCommand::Update, "Update",
     [](BoardContext& c, Request& r, const CommandFault&) { return update(c, r); }},
    {ServiceBoardCommand::GetModulesVersion, "GetModulesVersion",
     [](BoardContext&, Request& r, const CommandFault&)
     {
         r.pop<unsigned char>();
         return Payload().text("fpga 1.12.0, cpld 0.9.3, mcu 3.1.4").reply();
     }},
    {ServiceBoardCommand::GetTar, "GetTar",
     [](BoardContext& c, Request& r, const CommandFault&) { return getTar(c, r); }},
    {ServiceBoardCommand::SetDateTime, "SetDateTime",
     [](BoardContext&, Request& r, const CommandFault&) {
         // SetDateTime checks only the payload length, which must be 20 bytes.
         return r.reader.length == 20 ? Reply{} : Reply{StatusBadRequest, {}};
     }},
    {ServiceBoardCommand::EnableTask, "EnableTask",
     [](BoardContext&, Request& r, const CommandFault&)
     {
         r.pop<unsigned int>();
         return Reply{};
     }},
    {ServiceBoardCommand::SetLoggerLevel, "SetLoggerLevel",
     [](BoardContext&, Request& r, const CommandFault&)
     {
         r.pop<int>();
         return Reply{};
     }},
    {ServiceBoardCommand::GetTemperatures, "GetTemperatures",
     [](BoardContext&, Request&, const CommandFault& f) { return values(Temperatures, f, 0); }},
    {ServiceBoardCommand::GetVoltages, "GetVoltages",
     [](BoardContext&, Request&, const CommandFault& f) { return values(Voltages, f, 3); }},
    {ServiceBoardCommand::SetFans, "SetFans",
     [](BoardContext& c, Request& r, const CommandFault&)
     {
         const auto mode = r.pop<unsigned short>();
         // Mode 1 sets both fans from the request, mode 2 sets both to 128 and mode 3 sets both to
         // 64; other modes are refused.
         if (mode < 1 || mode > 3)
             return Reply{StatusBadRequest, {}};
         std::lock_guard<std::mutex> lock(c.state.mutex);
         if (mode == 1)
         {
             c.state.fans[0] = r.pop<unsigned short>();
             c.state.fans[1] = r.pop<unsigned short>();
         }
         else
         {
             c.state.fans[0] = mode == 2 ? 128 : 64;
             c.state.fans[1] = c.state.fans[0];
         }
         return Reply{};
     }},
    {ServiceBoardCommand::GetFans, "GetFans",
     [](BoardContext& c, Request&, const CommandFault&)
     {
         std::lock_guard<std::mutex> lock(c.state.mutex);
         return Payload().push(c.state.fans[0]).push(c.state.fans[1]).reply();
     }},
    {ServiceBoardCommand::GetCounters, "GetCounters",
     [](BoardContext&, Request& r, const CommandFault&)
     {
         const auto port = r.pop<unsigned char>();
         const auto second = r.pop<unsigned char>();
         Payload payload;
         for (unsigned long i = 0; i < CounterCount; ++i)
             payload.push(static_cast<unsigned long>(port) * 1000000ul + second * 1000ul + i);
         return payload.reply();
     }},
};

// Searches linearly and returns the first row whose command has this group and code, or null.
const CommandRow* findCommand(uint8_t group, uint8_t code)
{
    for (const CommandRow& row : Commands)
        if (KtxUtils::commandGroup(row.command) == group && KtxUtils::commandCode(row.command) == code)
            return &row;
    return nullptr;
}
} // namespace

// The first block of a transfer closes any open file and reopens it truncated. A later block
// reopens the file without truncating when a short block or a failed write has closed it. Each
// block is written at its own offset, so blocks may arrive in any order.
bool UpdateOutput::write(bool first, uint32_t offset, const char* data, size_t length)
{
    if (first)
        close();
    if (m_fd < 0)
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (first ? O_TRUNC : 0), 0600);
    if (m_fd < 0)
        return false;
    if (::pwrite(m_fd, data, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length))
        return true;
    // A failed or short write closes the file, so the next block opens it again.
    close();
    return false;
}

void UpdateOutput::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Resetting to -1 makes a second close do nothing.
    m_fd = -1;
}

std::string commandName(uint8_t group, uint8_t code)
{
    const CommandRow* row = findCommand(group, code);
    return row == nullptr ? std::string() : row->name;
}

bool isCommandName(const std::string& name)
{
    return commandByName(name) >= 0;
}

int commandByName(const std::string& name)
{
    for (const CommandRow& row : Commands)
        if (name == row.name)
            return static_cast<int>(row.command);
    return -1;
}

Reply handleRequest(BoardContext& context, const std::string& request, const CommandFault& fault)
{
    // A request shorter than the 4-byte header is a bad request; an unknown group and code gets
    // StatusUnknownCommand, checked before the payload is parsed.
    if (request.size() < 4)
        return Reply{StatusBadRequest, {}};
    const CommandRow* row = findCommand(static_cast<uint8_t>(request[0]), static_cast<uint8_t>(request[1]));
    if (row == nullptr)
        return Reply{StatusUnknownCommand, {}};
    try
    {
        Request parsed(request);
        return row->handler(context, parsed, fault);
    }
    catch (const std::exception&)
    {
        return Reply{StatusBadRequest, {}};
    }
}
} // namespace Qor::StandIns::ServiceBoard
