/*
 * Drives a serial port on the board through SerialPort board commands. Every call builds a fresh
 * BoardCommand whose payload starts with a sub-command and the current handle, runs it, and throws
 * runtime_error unless the board acknowledges. Open stores the handle returned in the reply, and
 * later calls send that handle back. Write, Read and WriteRead share one transfer layout: a 16-bit
 * length word whose top bit carries the flag, a read length, a timeout, and the bytes to write;
 * the reply is copied back capped at the caller's capacity.
 */
#include "KtxCmd.h"

#include "BoardCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace KtxCmd
{
namespace
{
constexpr unsigned short SubOpen = 0;
constexpr unsigned short SubClose = 1; // GetRxQueueSize shares it
constexpr unsigned short SubTransfer = 3;
// The top bit of the write-length word: a write of 10 bytes with the flag set is sent as 0x800A.
constexpr unsigned short ReadFlag = 0x8000;

// One SerialPort exchange: a reply must come and carry status 0.
void run(BoardCommand& command)
{
    command.exchange();
    // A missing reply or a nonzero status ends the call with an exception that names the status.
    if (!command.ack())
        throw std::runtime_error(" => Error: " + std::to_string(command.status()));
}

void begin(BoardCommand& command, unsigned short sub, int16_t handle)
{
    command.payload().push(sub);
    command.payload().push(static_cast<short>(handle));
}

// Copies the n reply bytes after the leading byte into the buffer, never more than capacity.
int readBack(BoardCommand& command, unsigned char* buffer, unsigned short capacity)
{
    KtxUtils::CSerializer reply = command.reply();
    unsigned char unused = 0;
    unsigned short count = 0;
    reply.pop(unused);
    // The leading byte is skipped and the count is read. A count of 20 into a capacity of 8 copies
    // 8 bytes, returns 8, and leaves the other 12 unread.
    reply.pop(count);
    if (count > reply.length)
        throw std::runtime_error("No more data to read in the buffer");
    const unsigned short copied = std::min(count, capacity);
    reply.pop(buffer, copied);
    return copied;
}
} // namespace

CServiceRS232::~CServiceRS232()
{
    if (handle != -1)
    {
        // Any exception from Close is caught here, so the destructor never throws.
        try
        {
            Close();
        }
        catch (const std::exception&)
        {
            handle = -1;
        }
    }
}

void CServiceRS232::Open(const char* device, unsigned speed)
{
    if (device == nullptr)
        throw std::invalid_argument("deviceName cannot be nullptr");
    BoardCommand command(ServiceBoardCommand::SerialPort);
    begin(command, SubOpen, handle);
    command.payload().push(speed);
    command.payload().push(1u);
    // The payload goes sub-command, handle, speed, the constant 1, then the device name, and the
    // board reads it in that order.
    command.payload().push(device);
    run(command);
    KtxUtils::CSerializer reply = command.reply();
    short opened = -1;
    // The first short of the reply is the board's handle for the opened port.
    reply.pop(opened);
    handle = opened;
}

void CServiceRS232::Close()
{
    BoardCommand command(ServiceBoardCommand::SerialPort);
    begin(command, SubClose, handle);
    // The handle is cleared before the exchange, so the object counts as closed even when the
    // board rejects the command.
    handle = -1;
    run(command);
}

unsigned CServiceRS232::GetRxQueueSize()
{
    BoardCommand command(ServiceBoardCommand::SerialPort);
    begin(command, SubClose, handle);
    run(command);
    KtxUtils::CSerializer reply = command.reply();
    unsigned size = 0;
    reply.pop(size);
    return size;
}

int CServiceRS232::WriteRead(unsigned char* buffer, unsigned short writeLength, unsigned short readLength,
                             unsigned timeout, bool flag)
{
    if (buffer == nullptr)
        throw std::invalid_argument("buffer cannot be nullptr");
    // The write length must stay below 0x8000 (at most 32767), so that it does not clash with the
    // flag bit.
    if (writeLength > ReadFlag - 1)
        throw std::invalid_argument("write length does not fit 15 bits");
    BoardCommand command(ServiceBoardCommand::SerialPort);
    begin(command, SubTransfer, handle);
    command.payload().push(static_cast<unsigned short>(writeLength | (flag ? ReadFlag : 0)));
    command.payload().push(readLength);
    command.payload().push(timeout);
    command.payload().push(buffer, writeLength);
    run(command);
    // The reply overwrites the bytes that were just sent, in the same buffer.
    return readBack(command, buffer, readLength);
}

int CServiceRS232::Write(unsigned char* buffer, unsigned short length)
{
    if (buffer == nullptr)
        throw std::invalid_argument("buffer cannot be nullptr");
    BoardCommand command(ServiceBoardCommand::SerialPort);
    begin(command, SubTransfer, handle);
    command.payload().push(length);
    // Nothing is read back: the read length and the timeout are zero, and the reply is not
    // examined.
    command.payload().push(static_cast<unsigned short>(0));
    command.payload().push(0u);
    command.payload().push(buffer, length);
    run(command);
    return 0;
}

int CServiceRS232::Read(unsigned char* buffer, unsigned short length, unsigned timeout, bool flag)
{
    if (buffer == nullptr)
        throw std::invalid_argument("buffer cannot be nullptr");
    BoardCommand command(ServiceBoardCommand::SerialPort);
    begin(command, SubTransfer, handle);
    // The length word carries only the flag, and no data bytes follow it.
    command.payload().push(static_cast<unsigned short>(flag ? ReadFlag : 0));
    command.payload().push(length);
    command.payload().push(timeout);
    run(command);
    return readBack(command, buffer, length);
}
} // namespace KtxCmd
