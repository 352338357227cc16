#include "KtxUtils/CmdSender.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace KtxUtils
{
namespace
{
constexpr int NoFrame = -10;
constexpr unsigned SocketBufferLimit = 1048576;
// A board still sending after this many datagrams is flooding, not answering.
constexpr unsigned SettleLimit = 1024;
} // namespace

void initFrame(ServiceBoardCommandFrame& frame)
{
    std::memset(frame.request, 0, sizeof frame.request);
    std::memset(frame.response, 0, sizeof frame.response);
    frame.length = 0;
    frame.header = reinterpret_cast<ServiceBoardCommandHeader*>(frame.request);
    frame.status = frame.response;
    frame.requestPayload = frame.request + sizeof(ServiceBoardCommandHeader);
    frame.responsePayload = frame.response + 1;
}

void setCommand(ServiceBoardCommandFrame& frame, ServiceBoardCommand command, uint8_t flag)
{
    frame.request[0] = commandGroup(command);
    frame.request[1] = commandCode(command);
    frame.request[2] = flag;
    frame.request[3] = 0;
}

CmdSender::CmdSender(const char* address, uint16_t port)
    : CTransportUdp(0, SocketBufferLimit)
{
    if (address == nullptr)
        throw std::invalid_argument("setAddrByIp ipAddr is null");
    setAddrByIp(address, port);
    if (connectPeer() != 0)
        throw std::system_error(errno, std::generic_category(), "connect failed");
    if (setRecvTimeout(DefaultReplyTimeoutSeconds, 0) != 0)
        throw std::system_error(errno, std::generic_category(), "setsockopt Set Timeout failed");
}

CmdSender::~CmdSender()
{
    close();
}

int CmdSender::Send()
{
    if (frame == nullptr)
        return NoFrame;
    if (frame->length > ServiceBoardCommandFrame::RequestPayloadSize)
    {
        errno = EMSGSIZE;
        return -1;
    }
    unsigned char datagram[ServiceBoardCommandFrame::DatagramSize];
    for (int size; (size = receive(datagram, sizeof datagram, MSG_DONTWAIT | MSG_TRUNC)) >= 0;)
        drop(datagram, size);
    requested = true;
    return write(frame->request, frame->length + static_cast<unsigned>(sizeof(ServiceBoardCommandHeader)));
}

void CmdSender::Settle(unsigned quietMilliseconds)
{
    if (!requested)
        return;
    unsigned char datagram[ServiceBoardCommandFrame::DatagramSize];
    for (unsigned count = 0;; ++count)
    {
        if (count == SettleLimit)
        {
            ++dropped.others;
            return;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(quietMilliseconds));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        const int size = receive(datagram, sizeof datagram, MSG_DONTWAIT | MSG_TRUNC);
        if (size >= 0)
            drop(datagram, size);
    }
}

void CmdSender::expectReply(unsigned minPayload, unsigned maxPayload)
{
    minReplyPayload = minPayload;
    maxReplyPayload = std::min(maxPayload, ServiceBoardCommandFrame::ResponsePayloadSize);
}

bool CmdSender::fits(long size) const
{
    return size >= 1 && static_cast<unsigned long>(size - 1) >= minReplyPayload &&
           static_cast<unsigned long>(size - 1) <= maxReplyPayload;
}

void CmdSender::drop(const unsigned char* datagram, long size)
{
    if (fits(size) && datagram[0] == ACK)
        ++dropped.acks;
    else
        ++dropped.others;
}

int CmdSender::WaitResp()
{
    if (frame == nullptr)
        return NoFrame;
    std::memset(frame->response, 0, sizeof frame->response);
    frame->length = 0;
    const int result = receive(frame->response, sizeof frame->response, MSG_TRUNC);
    if (result < 0)
        return -1;
    // An empty reply carries no status, an over-long one is not a reply of
    // ours, and one of another length answers some other command.
    if (static_cast<unsigned>(result) > sizeof frame->response || !fits(result))
    {
        std::memset(frame->response, 0, sizeof frame->response);
        errno = static_cast<unsigned>(result) > sizeof frame->response ? EMSGSIZE : EBADMSG;
        return -1;
    }
    frame->length = static_cast<uint32_t>(result - 1);
    return result;
}

int CmdSender::RespData(void* out, unsigned max, unsigned offset) const
{
    if (frame == nullptr)
        return NoFrame;
    if (out == nullptr || offset >= frame->length)
        return 0;
    const unsigned count = std::min(max, frame->length - offset);
    std::memcpy(out, frame->responsePayload + offset, count);
    return static_cast<int>(count);
}

int CmdSender::RespData(std::string& out, unsigned offset) const
{
    if (frame == nullptr)
        return NoFrame;
    if (offset >= frame->length)
        return 0;
    const unsigned count = frame->length - offset;
    out.insert(0, reinterpret_cast<const char*>(frame->responsePayload + offset), count);
    return static_cast<int>(count);
}
} // namespace KtxUtils
