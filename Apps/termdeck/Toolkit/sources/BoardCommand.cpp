/*
 * Builds one service-board command around a single frame. The constructor initialises the frame,
 * binds the sender to it and aims the payload writer at its request area. send copies the written
 * length into the frame, wait records the reply size, and reply reads the response payload.
 */
#include "BoardCommand.h"

#include "Param.h"

#include <cerrno>
#include <iostream>
#include <system_error>

namespace KtxCmd
{
namespace
{
ServiceBoardCommandFrame& prepared(ServiceBoardCommandFrame& frame)
{
    KtxUtils::initFrame(frame);
    return frame;
}
} // namespace

BoardCommand::BoardCommand(ServiceBoardCommand command, uint8_t flag)
    : frame(),
      sender(Param::Instance().ip.c_str(), KtxUtils::ServiceBoardPort),
      writer(prepared(frame).requestPayload, ServiceBoardCommandFrame::RequestPayloadSize, 0)
{
    sender.frame = &frame;
    KtxUtils::setCommand(frame, command, flag);
}

void BoardCommand::setReplyTimeout(unsigned seconds)
{
    sender.setRecvTimeout(seconds, 0);
}

int BoardCommand::send()
{
    frame.length = writer.length;
    return sender.Send();
}

int BoardCommand::wait()
{
    received = sender.WaitResp();
    return received;
}

void BoardCommand::exchange()
{
    if (send() < 0)
        throw std::system_error(errno, std::generic_category(), "Send failed");
    if (wait() < 0)
        throw std::system_error(errno, std::generic_category(), "WaitResp failed");
}

KtxUtils::CSerializer BoardCommand::reply()
{
    KtxUtils::CSerializer reader(frame.responsePayload, ServiceBoardCommandFrame::ResponsePayloadSize, 0);
    reader.rewind(frame.length);
    return reader;
}

void printStatus(const BoardCommand& command)
{
    if (command.ack())
        std::cout << " => ACK\n";
    else
        std::cout << " => Error: " << command.status() << "\n";
}
} // namespace KtxCmd
