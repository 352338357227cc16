#include "ZarnUboUpdater/HwProto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace ZarnUboUpdater
{
namespace
{

constexpr unsigned char DataBlock = 0;
constexpr unsigned char ApplyReceived = 1;
constexpr unsigned char ApplyPath = 2;
// Mode, flag, u16 length and the terminator around the path.
constexpr unsigned PathOverhead = 5;
constexpr uint64_t MaxFileSize = 0xFFFFFFFFull;
// Blocks read from the file at once (64 KiB of data).
constexpr size_t ReadBlocks = 47;
// The spinner turns on every block but is flushed a few times a second: a
// write per block costs more than the block's own exchange.
constexpr auto SpinnerFlushPeriod = std::chrono::milliseconds(100);
// Quiet time before a request whose reply decides the outcome (apply,
// reboot): a late answer to an earlier request arrives in it, not as the
// decisive reply.
constexpr unsigned SettleMilliseconds = 200;

[[noreturn]] void ThrowErrno()
{
    throw std::system_error(errno, std::generic_category());
}

// Reads until the chunk is full or the file ends; the bytes read.
size_t FillChunk(int fd, std::vector<unsigned char>& chunk)
{
    size_t filled = 0;
    while (filled < chunk.size())
    {
        const ssize_t n = ::read(fd, chunk.data() + filled, chunk.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno();
        if (n == 0)
            break;
        filled += static_cast<size_t>(n);
    }
    return filled;
}

// Closes the file on every way out.
struct FileCloser
{
    int fd;
    ~FileCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

HwProto::HwProto(const std::string& address, unsigned short port)
    : Proto(address, port)
{
    KtxUtils::initFrame(m_frame);
    try
    {
        m_sender = std::make_unique<KtxUtils::CmdSender>(address.c_str(), port);
        m_sender->frame = &m_frame;
        // Update and reboot replies are the status byte alone.
        m_sender->expectReply(0, 0);
        m_serializer = std::make_unique<KtxUtils::CSerializer>(m_frame.requestPayload,
                                                               ServiceBoardCommandFrame::RequestPayloadSize, 0);
    }
    catch (const std::exception&)
    {
        m_serializer.reset();
        m_sender.reset();
        throw std::exception();
    }
}

template <typename Body>
int HwProto::Guarded(const char* operation, const char* done, Body body)
{
    try
    {
        m_sender->setSendTimeout(1, 0);
        body();
        if (!quiet)
            std::cout << done << std::endl;
        return 0;
    }
    catch (const std::exception& e)
    {
        LogFailure(operation, e.what());
        // One write: the logger's own thread prints the failure to the same
        // stdout and must not land inside this line.
        if (!quiet)
            std::cout << ("Error, " + std::string(operation) + " failed: " + e.what() + "\n") << std::flush;
        return 1;
    }
}

int HwProto::BoardUpdate(const std::string& path)
{
    return Guarded("BoardUpdate", "BoardUpdate Done!",
                   [&]
                   {
                       KtxUtils::setCommand(m_frame, ServiceBoardCommand::Update);
                       if (address == "127.0.0.1")
                       {
                           Update(ApplyPath, path);
                       }
                       else
                       {
                           SendFile(path);
                           Update(ApplyReceived, path);
                       }
                   });
}

int HwProto::Reboot()
{
    return Guarded("Reboot", "Reboot Done!",
                   [&]
                   {
                       KtxUtils::setCommand(m_frame, ServiceBoardCommand::Reboot);
                       m_serializer->clear();
                       m_frame.length = 0;
                       Exchange(KtxUtils::DefaultReplyTimeoutSeconds, "the reboot");
                   });
}

void HwProto::SendRequest(const std::string& what)
{
    if (m_sender->Send() < 0)
        ThrowErrno();
    // One request, one reply: anything more is a board answering twice or
    // late, and any later reply could then be the answer to another request.
    if (m_sender->dropped != 0)
        throw std::runtime_error("unexpected reply before " + what);
}

void HwProto::Exchange(unsigned replySeconds, const std::string& what)
{
    m_sender->Settle(SettleMilliseconds);
    m_sender->setRecvTimeout(replySeconds, 0);
    SendRequest(what);
    if (m_sender->WaitResp() < 0)
        ThrowErrno();
    if (*m_frame.status != ACK)
        throw std::runtime_error("NACK");
}

void HwProto::Update(unsigned char mode, const std::string& path)
{
    m_serializer->clear();
    m_serializer->push(mode);
    if (mode == ApplyPath)
    {
        if (path.size() + PathOverhead > ServiceBoardCommandFrame::RequestPayloadSize)
            throw std::runtime_error("path too long for one datagram");
        m_serializer->push(static_cast<unsigned char>(0));
        m_serializer->push(static_cast<unsigned short>(path.size()));
        m_serializer->push(path.c_str(), static_cast<unsigned>(path.size() + 1));
    }
    m_frame.length = m_serializer->length;
    // Applying an image takes the board a while.
    Exchange(KtxUtils::ApplyUpdateReplyTimeoutSeconds, "the apply");
}

void HwProto::SendFile(const std::string& path)
{
    FileCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        ThrowErrno();
    struct stat status
    {
    };
    if (::fstat(file.fd, &status) != 0)
        ThrowErrno();
    // Block offsets are 32-bit.
    if (static_cast<uint64_t>(status.st_size) > MaxFileSize)
        throw std::runtime_error("file too large (4 GiB or more)");
    if (!quiet)
        showFileInfo(file.fd, BlockSize);

    static const char spinner[] = "|/-\\";
    m_sender->setRecvTimeout(KtxUtils::DefaultReplyTimeoutSeconds, 0);
    // The file is read a chunk of whole blocks at a time, not a read per block.
    std::vector<unsigned char> chunk(ReadBlocks * BlockSize);
    size_t filled = 0;
    size_t used = 0;
    uint64_t offset = 0;
    unsigned char first = 1;
    auto flushed = std::chrono::steady_clock::now();
    for (unsigned count = 1;; ++count)
    {
        if (used == filled)
        {
            filled = FillChunk(file.fd, chunk);
            used = 0;
        }
        const unsigned char* data = chunk.data() + used;
        const size_t n = std::min<size_t>(BlockSize, filled - used);
        used += n;
        if (offset + static_cast<uint64_t>(n) > MaxFileSize)
            throw std::runtime_error("file too large (4 GiB or more)");
        m_serializer->clear();
        m_serializer->push(DataBlock);
        m_serializer->push(first);
        m_serializer->push(static_cast<short>(n));
        m_serializer->push(static_cast<unsigned int>(offset));
        m_serializer->push(data, static_cast<unsigned>(n));
        m_frame.length = m_serializer->length;
        SendRequest("block " + std::to_string(count));
        if (!quiet)
        {
            std::cout << "\x1b[1D" << spinner[(count - 1) % 4];
            const auto now = std::chrono::steady_clock::now();
            if (now - flushed >= SpinnerFlushPeriod)
            {
                std::cout.flush();
                flushed = now;
            }
        }
        if (m_sender->WaitResp() < 0)
            ThrowErrno();
        if (*m_frame.status != ACK)
            throw std::runtime_error("NACK @block " + std::to_string(count));
        offset += static_cast<uint64_t>(n);
        first = 0;
        if (n != BlockSize)
            return;
    }
}

int HwProto::showFileInfo(int fd, unsigned blockSize)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return -1;
    const long long size = status.st_size;
    int k = 0;
    for (long long unit = 1024; unit <= size && k < 6; unit *= 1024)
        ++k;
    static const char* const units[] = {"", "kio", "Mio", "Gio"};
    if (size <= 0 || k == 0 || k >= 4)
    {
        std::cout << "TxSize: " << size << " octets" << std::endl;
    }
    else
    {
        long long divisor = 1;
        for (int i = 0; i < k; ++i)
            divisor *= 1024;
        std::cout << "TxSize: " << size / divisor << ' ' << units[k] << std::endl;
    }
    std::cout << "NbBlock: " << size / blockSize << std::endl;
    return 0;
}

} // namespace ZarnUboUpdater
