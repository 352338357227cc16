/*
 * Sends service-board commands over a connected UDP socket and checks the reply. initFrame points
 * a frame's header, status and payload pointers into its own buffers, and setCommand fills the
 * header. Send drains stale datagrams and writes header plus payload; WaitResp receives into the
 * response buffer and checks its length against the range set by expectReply; RespData copies the
 * accepted payload out. Every drain loop stops after DropLimit datagrams.
 */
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
// A board still sending after this many datagrams is flooding, not
// answering; the caller sees them in the dropped count.
constexpr unsigned DropLimit = 1024;
} // namespace

void initFrame(ServiceBoardCommandFrame& frame)
{
    // Both buffers start zeroed; the pointers set below point into the frame's own arrays, so a
    // copied frame keeps pointing at the original's.
    std::memset(frame.request, 0, sizeof frame.request);
    std::memset(frame.response, 0, sizeof frame.response);
    frame.length = 0;
    frame.header = reinterpret_cast<ServiceBoardCommandHeader*>(frame.request);
    frame.status = frame.response;
    frame.requestPayload = frame.request + sizeof(ServiceBoardCommandHeader);
    // The first response byte is the status and the payload follows it.
    frame.responsePayload = frame.response + 1;
}

void setCommand(ServiceBoardCommandFrame& frame, ServiceBoardCommand command, uint8_t flag)
{
    // Fills the first four request bytes: command group, command code, flag, then zero.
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
    // Checked before draining or sending, so an oversize request leaves the socket untouched.
    if (frame->length > ServiceBoardCommandFrame::RequestPayloadSize)
    {
        errno = EMSGSIZE;
        return -1;
    }
    for (unsigned count = 0; count < DropLimit && dropWaiting(); ++count)
    {
    }
    // Set before the write, so Settle drains from now on even if this write fails.
    requested = true;
    return write(frame->request, frame->length + static_cast<unsigned>(sizeof(ServiceBoardCommandHeader)));
}

void CmdSender::Settle(unsigned quietMilliseconds)
{
    if (!requested)
        return;
    for (unsigned count = 0; count < DropLimit; ++count)
    {
        pollfd waiting{fd, POLLIN, 0};
        // A wait of quietMilliseconds with nothing arriving ends the drain; an interrupted poll
        // retries but still uses up one of the DropLimit rounds.
        const int ready = ::poll(&waiting, 1, static_cast<int>(quietMilliseconds));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        dropWaiting();
    }
}

bool CmdSender::dropWaiting()
{
    unsigned char datagram[ServiceBoardCommandFrame::DatagramSize];
    // MSG_DONTWAIT keeps this call from waiting out the socket's receive time-out.
    if (receive(datagram, sizeof datagram, MSG_DONTWAIT) < 0)
        return false;
    ++dropped;
    return true;
}

void CmdSender::expectReply(unsigned minPayload, unsigned maxPayload)
{
    minReplyPayload = minPayload;
    // Clamped so the accepted maximum never exceeds ResponsePayloadSize.
    maxReplyPayload = std::min(maxPayload, ServiceBoardCommandFrame::ResponsePayloadSize);
}

int CmdSender::WaitResp()
{
    if (frame == nullptr)
        return NoFrame;
    // Cleared first so a failed wait leaves no stale reply or length behind.
    std::memset(frame->response, 0, sizeof frame->response);
    frame->length = 0;
    // With MSG_TRUNC the result is the datagram's real size, which can exceed the buffer.
    const int result = receive(frame->response, sizeof frame->response, MSG_TRUNC);
    if (result < 0)
        return -1;
    // An empty reply carries no status and an over-long one is not a reply of
    // ours; one of another payload length answers some other command.
    const bool overlong = static_cast<unsigned>(result) > sizeof frame->response;
    // One byte is the status: a 9-byte datagram carries an 8-byte payload, which expectReply(8, 8)
    // accepts; frame->length becomes 8 and 9 is returned.
    const unsigned payload = result == 0 ? 0 : static_cast<unsigned>(result - 1);
    if (result == 0 || overlong || payload < minReplyPayload || payload > maxReplyPayload)
    {
        std::memset(frame->response, 0, sizeof frame->response);
        errno = overlong ? EMSGSIZE : EBADMSG;
        return -1;
    }
    frame->length = payload;
    return result;
}

int CmdSender::RespData(void* out, unsigned max, unsigned offset) const
{
    if (frame == nullptr)
        return NoFrame;
    if (out == nullptr || offset >= frame->length)
        return 0;
    // For frame->length 10, offset 4 and max 100, six bytes are copied and 6 is returned.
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
    // Inserts at the front of out, so anything out already held follows the payload.
    out.insert(0, reinterpret_cast<const char*>(frame->responsePayload + offset), count);
    return static_cast<int>(count);
}
} // namespace KtxUtils
