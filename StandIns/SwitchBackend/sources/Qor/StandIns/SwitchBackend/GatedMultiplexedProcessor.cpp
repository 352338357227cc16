/*
 * Routes each incoming "Service:method" message to the registered processor of that service and
 * lets it write its reply into a memory buffer. It then decides from the call context what reaches
 * the wire: the buffered reply, an empty result, an application exception, half a reply, or
 * nothing before the connection is shut. Each call, refused ones included, is completed in the
 * journal before any reply leaves. Messages with a wrong type, no colon or an unknown service get
 * the library multiplexer's error reply, and the connection ends.
 */
#include "Qor/StandIns/SwitchBackend/GatedMultiplexedProcessor.h"

#include <sys/socket.h>

#include <cstdint>
#include <vector>

#include <thrift/TApplicationException.h>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

#include "Qor/StandIns/SwitchBackend/CallContext.h"
#include "Qor/StandIns/SwitchBackend/ConnectionInfo.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;

namespace
{

void WriteApplicationException(TProtocol& out, std::string const& name, std::int32_t sequenceId,
                               TApplicationException const& exception)
{
    // Writes and flushes at once, since these replies are built directly on the connection's
    // protocol and not in the memory buffer.
    out.writeMessageBegin(name, apache::thrift::protocol::T_EXCEPTION, sequenceId);
    exception.write(&out);
    out.writeMessageEnd();
    out.getTransport()->writeEnd();
    out.getTransport()->flush();
}

void WriteEmptyResult(TProtocol& out, std::string const& method, std::int32_t sequenceId, std::string const& service)
{
    out.writeMessageBegin(method, apache::thrift::protocol::T_REPLY, sequenceId);
    // A result struct holding only the stop field, named the way generated code names it: service
    // Config and method Reset give "Config_Reset_result". The client sees a reply with no field
    // set.
    out.writeStructBegin((service + "_" + method + "_result").c_str());
    out.writeFieldStop();
    out.writeStructEnd();
    out.writeMessageEnd();
    out.getTransport()->writeEnd();
    out.getTransport()->flush();
}

void SendRaw(int fd, std::uint8_t const* data, std::size_t size)
{
    while (size > 0)
    {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. An error or a zero return gives
        // up quietly, because the only caller shuts the connection next. A partial send advances:
        // if 3 of 10 bytes are sent, the next round sends the other 7.
        ssize_t const sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
        {
            return;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
}

// Ends the connection without a complete answer: the peer sees the close.
[[noreturn]] void CloseConnection(ConnectionInfo const* connection)
{
    if (connection != nullptr && connection->socketFd >= 0)
    {
        ::shutdown(connection->socketFd, SHUT_RDWR);
    }
    // The exception unwinds out of process, so nothing more is written for this call.
    throw TTransportException(TTransportException::END_OF_FILE, "connection closed by a scripted fault");
}

// Sends the first half of an encoded reply and closes; in framed mode the
// frame header still announces the whole reply.
[[noreturn]] void SendHalfAndClose(ConnectionInfo const* connection, std::uint8_t const* reply, std::uint32_t size)
{
    if (connection != nullptr && connection->socketFd >= 0)
    {
        if (connection->framed)
        {
            // Big-endian length of the full reply: size 300 gives bytes 0, 0, 1, 44, yet only 150
            // reply bytes follow. An odd size of 301 also sends 150.
            std::uint8_t const header[4] = {static_cast<std::uint8_t>(size >> 24),
                                            static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 8),
                                            static_cast<std::uint8_t>(size)};
            SendRaw(connection->socketFd, header, sizeof header);
        }
        SendRaw(connection->socketFd, reply, size / 2);
    }
    CloseConnection(connection);
}

// Answers a message that no service takes, the way the library's
// multiplexer does, then ends the connection.
[[noreturn]] void RefuseMessage(TProtocol& in, TProtocol& out, std::string const& name, std::int32_t sequenceId,
                                std::string const& message)
{
    // Consumes the arguments and the message end, so the input stops at a message boundary before
    // the error reply is written.
    in.skip(apache::thrift::protocol::T_STRUCT);
    in.readMessageEnd();
    in.getTransport()->readEnd();
    WriteApplicationException(
        out, name, sequenceId,
        TApplicationException(TApplicationException::PROTOCOL_ERROR, "TMultiplexedProcessor: " + message));
    throw TTransportException(TTransportException::END_OF_FILE, message);
}

} // namespace

GatedMultiplexedProcessor::GatedMultiplexedProcessor(
    std::shared_ptr<CallJournal> journal,
    std::shared_ptr<apache::thrift::protocol::TProtocolFactory> replyProtocolFactory)
    : m_journal(std::move(journal)),
      m_replyProtocolFactory(std::move(replyProtocolFactory))
{
}

void GatedMultiplexedProcessor::RegisterService(std::string const& name,
                                                std::shared_ptr<apache::thrift::TProcessor> processor)
{
    m_services[name] = std::move(processor);
}

bool GatedMultiplexedProcessor::process(std::shared_ptr<TProtocol> in, std::shared_ptr<TProtocol> out,
                                        void* connectionContext)
{
    auto const* connection = static_cast<ConnectionInfo const*>(connectionContext);
    std::string name;
    TMessageType type;
    std::int32_t sequenceId = 0;
    in->readMessageBegin(name, type, sequenceId);

    CallContext context;
    context.sequenceId = sequenceId;
    context.connection = connection;
    // Splits at the first colon: "Config:Reset" gives service "Config" and method "Reset". With no
    // colon the service is empty and the method is the whole name, which the check below refuses.
    auto const colon = name.find(':');
    context.service = colon == std::string::npos ? std::string() : name.substr(0, colon);
    context.method = colon == std::string::npos ? name : name.substr(colon + 1);

    // Completes the journal entry of the call: an entry of its own when the
    // call never reached a handler, else the final outcome. Done before any
    // reply goes out, so that a client that has its answer finds the call
    // journalled; and at the latest when the call ends in an exception.
    bool journalled = false;
    auto finishJournal = [&]
    {
        if (journalled)
        {
            return;
        }
        journalled = true;
        // A journalSequence of zero means no entry was made for this call while the service
        // processor ran.
        if (context.journalSequence == 0)
        {
            CallRecord record;
            record.service = context.service;
            record.method = context.method;
            record.connectionId = connection != nullptr ? connection->id : 0;
            record.outcome = context.outcome;
            m_journal->Append(std::move(record));
        }
        else
        {
            m_journal->SetOutcome(context.journalSequence, context.outcome);
        }
    };
    // Runs finishJournal on every exit, including the throws of RefuseMessage and CloseConnection.
    // The journalled flag makes the explicit calls and this one complete the entry only once.
    struct FinishOnExit
    {
        decltype(finishJournal)& finish;
        ~FinishOnExit() { finish(); }
    } finishOnExit{finishJournal};

    if (type != apache::thrift::protocol::T_CALL && type != apache::thrift::protocol::T_ONEWAY)
    {
        context.outcome = "refused: unexpected message type";
        finishJournal();
        RefuseMessage(*in, *out, name, sequenceId, "Unexpected message type");
    }
    if (colon == std::string::npos)
    {
        context.outcome = "refused: not multiplexed";
        finishJournal();
        RefuseMessage(*in, *out, name, sequenceId,
                      "Non-multiplexed client request dropped. Did you forget to call defaultProcessor()?");
    }
    auto const service = m_services.find(context.service);
    if (service == m_services.end())
    {
        context.outcome = "refused: unknown service";
        finishJournal();
        RefuseMessage(*in, *out, name, sequenceId,
                      "Unknown service: " + context.service + ". Did you forget to call registerProcessor()?");
    }

    auto replyBuffer = std::make_shared<TMemoryBuffer>();
    auto replyProtocol = m_replyProtocolFactory->getProtocol(replyBuffer);
    // Replays the message header already read, with the service prefix stripped, so the generated
    // processor dispatches on the bare method name.
    auto callProtocol =
        std::make_shared<apache::thrift::protocol::StoredMessageProtocol>(in, context.method, type, sequenceId);
    bool keepServing = false;
    {
        // Makes the context reachable through CallContext::Current while the handler runs;
        // handlers set the outcome and the directive there.
        CallContextScope scope(context);
        try
        {
            keepServing = service->second->process(callProtocol, replyProtocol, connectionContext);
        }
        catch (...)
        {
            // An exception with no journal entry means the call failed before anything recorded
            // it, as when its arguments could not be read. FinishOnExit journals it with this
            // outcome as the rethrow leaves.
            if (context.journalSequence == 0)
            {
                context.outcome = "unreadable call";
            }
            throw;
        }
    }

    finishJournal();
    std::uint8_t* reply = nullptr;
    std::uint32_t replySize = 0;
    replyBuffer->getBuffer(&reply, &replySize);
    switch (context.directive)
    {
    case ReplyDirective::Normal:
        // Nothing is sent when the processor wrote no reply, as for a oneway call.
        if (replySize > 0)
        {
            out->getTransport()->write(reply, replySize);
            out->getTransport()->writeEnd();
            out->getTransport()->flush();
        }
        break;
    case ReplyDirective::NoResult:
        WriteEmptyResult(*out, context.method, sequenceId, context.service);
        break;
    case ReplyDirective::ApplicationException:
        WriteApplicationException(
            *out, context.method, sequenceId,
            TApplicationException(static_cast<TApplicationException::TApplicationExceptionType>(context.exceptionType),
                                  context.exceptionText));
        break;
    case ReplyDirective::CloseMidReply:
        // Both of these calls throw, so neither case reaches the return below.
        SendHalfAndClose(connection, reply, replySize);
    case ReplyDirective::Drop:
        CloseConnection(connection);
    }
    return keepServing;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
