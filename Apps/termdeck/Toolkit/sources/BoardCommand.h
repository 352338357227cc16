#pragma once

#include "KtxUtils/CmdSender.h"
#include "KtxUtils/Serializer.h"
#include "KtxUtils/ServiceBoardCommand.h"

namespace KtxCmd
{
// One service-board command: a fresh sender to Param's address, its frame,
// the payload writer and the reply reader.
class BoardCommand
{
public:
    explicit BoardCommand(ServiceBoardCommand command, uint8_t flag = 0);

    KtxUtils::CSerializer& payload() { return writer; }
    void setReplyTimeout(unsigned seconds);
    int send();
    int wait();
    // send() then wait(); std::system_error "WaitResp failed" when no reply comes.
    void exchange();
    bool ack() const { return received >= 1 && frame.response[0] == 0; }
    int status() const { return static_cast<signed char>(frame.response[0]); }
    // Reader over exactly the received reply payload.
    KtxUtils::CSerializer reply();
    KtxUtils::CmdSender& link() { return sender; }
    const ServiceBoardCommandFrame& data() const { return frame; }

private:
    ServiceBoardCommandFrame frame;
    KtxUtils::CmdSender sender;
    KtxUtils::CSerializer writer;
    int received = 0;
};

// " => ACK" or " => Error: <status>", with a line break.
void printStatus(const BoardCommand& command);
} // namespace KtxCmd
