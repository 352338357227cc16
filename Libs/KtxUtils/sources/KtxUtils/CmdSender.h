#pragma once

#include "KtxUtils/ServiceBoardCommand.h"
#include "KtxUtils/TransportUdp.h"

#include <string>

namespace KtxUtils
{
// Request/reply client of the service board. The socket is connected to the
// board, so datagrams from anyone else are dropped; every wait is bounded
// (DefaultReplyTimeoutSeconds unless setRecvTimeout says otherwise).
class CmdSender : public CTransportUdp
{
public:
    CmdSender(const char* address, uint16_t port);
    ~CmdSender() override;

    // Bytes sent, -1 on a socket error, -10 without a frame.
    int Send();
    // Datagram size (status byte included), -1 on error, time-out, an empty or
    // an over-long reply, -10 without a frame.
    int WaitResp();
    int RespData(void* out, unsigned max, unsigned offset) const;
    int RespData(std::string& out, unsigned offset) const;

    ServiceBoardCommandFrame* frame = nullptr;
};
} // namespace KtxUtils
