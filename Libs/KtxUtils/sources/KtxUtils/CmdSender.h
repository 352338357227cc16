#pragma once

#include "KtxUtils/ServiceBoardCommand.h"
#include "KtxUtils/TransportUdp.h"

#include <string>

namespace KtxUtils
{
// Request/reply client of the service board. The socket is connected to the
// board, so datagrams from anyone else are dropped; every wait is bounded
// (DefaultReplyTimeoutSeconds unless setRecvTimeout says otherwise).
//
// Replies carry nothing that names their request, so a reply is matched to a
// request by order alone: a datagram still waiting when a request goes out
// answers an earlier one (a duplicate, a late answer) and is dropped.
class CmdSender : public CTransportUdp
{
public:
    CmdSender(const char* address, uint16_t port);
    ~CmdSender() override;

    // Drops every datagram already waiting, then sends: bytes sent, -1 on a
    // socket error, -10 without a frame.
    int Send();
    // Datagram size (status byte included), -1 on error, time-out, an empty or
    // an over-long reply or one whose payload length expectReply refuses,
    // -10 without a frame.
    int WaitResp();
    int RespData(void* out, unsigned max, unsigned offset) const;
    int RespData(std::string& out, unsigned offset) const;

    // Reply payload lengths WaitResp accepts; any length until set.
    void expectReply(unsigned minPayload, unsigned maxPayload);
    // Drops datagrams until none has come for quietMilliseconds, so that a
    // late answer to an earlier request cannot stand for the next one's
    // reply. Returns at once before the first request: nothing is owed.
    void Settle(unsigned quietMilliseconds);

    ServiceBoardCommandFrame* frame = nullptr;
    // Datagrams dropped since construction; a board that answers each
    // request once leaves this at 0.
    unsigned dropped = 0;

private:
    // Receives and drops one datagram without waiting; false when none is there.
    bool dropWaiting();

    unsigned minReplyPayload = 0;
    unsigned maxReplyPayload = ServiceBoardCommandFrame::ResponsePayloadSize;
    bool requested = false;
};
} // namespace KtxUtils
