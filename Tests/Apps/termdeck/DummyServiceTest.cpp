/*
 * Checks the generated Thrift client and processor for the dummy service on in-memory
 * binary-protocol buffers, with no network. One case encodes a Run call and compares its bytes.
 * One decodes a reply carrying a Fault_t and expects recv_Run to throw it. The last feeds an
 * unknown method name to the processor and reads back the application exception it answers with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "DummyService.h"

namespace
{

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::transport::TMemoryBuffer;

// Returns everything written to the buffer so far, so it can be compared byte for byte with an
// expected string.
std::string Bytes(TMemoryBuffer& buffer)
{
    return buffer.getBufferAsString();
}

TEST(DummyServiceTest, RunCallIsTheMessageHeaderAndAnEmptyRecord)
{
    auto buffer = std::make_shared<TMemoryBuffer>();
    QorSwitchApi::DummyServiceClient client(std::make_shared<TBinaryProtocol>(buffer));
    // send_Run only writes the call and reads nothing back, so the buffer holds exactly one
    // message.
    client.send_Run();
    // Strict header: version and type, the name "Run", sequence 0, then a stop field.
    std::string const expected("\x80\x01\x00\x01\x00\x00\x00\x03Run\x00\x00\x00\x00\x00", 16);
    EXPECT_EQ(Bytes(*buffer), expected);
}

TEST(DummyServiceTest, ResultWithFaultIsThrownAsTheFault)
{
    auto buffer = std::make_shared<TMemoryBuffer>();
    auto protocol = std::make_shared<TBinaryProtocol>(buffer);
    QorSwitchApi::DummyService_Run_result result;
    result.exp.__set_ErrCode(QorSwitchApi::ErrorCode_t::NotFound);
    result.exp.__set_What("gone");
    // The generated result writer emits the exception field only when this flag is set. Without it
    // the reply would look like a plain void return, recv_Run would return normally, and FAIL
    // would be reached.
    result.__isset.exp = true;
    protocol->writeMessageBegin("Run", TMessageType::T_REPLY, 0);
    result.write(protocol.get());
    protocol->writeMessageEnd();

    QorSwitchApi::DummyServiceClient client(protocol);
    try
    {
        client.recv_Run();
        FAIL() << "no exception";
    }
    catch (QorSwitchApi::Fault_t const& fault)
    {
        EXPECT_EQ(fault.ErrCode, QorSwitchApi::ErrorCode_t::NotFound);
        EXPECT_EQ(fault.What, "gone");
    }
}

class Handler : public QorSwitchApi::DummyServiceIf
{
public:
    void Run() override {}
};

TEST(DummyServiceTest, ProcessorAnswersAnUnknownMethodByName)
{
    auto in = std::make_shared<TMemoryBuffer>();
    auto out = std::make_shared<TMemoryBuffer>();
    auto inProtocol = std::make_shared<TBinaryProtocol>(in);
    auto outProtocol = std::make_shared<TBinaryProtocol>(out);
    inProtocol->writeMessageBegin("Walk", TMessageType::T_CALL, 0);
    inProtocol->writeStructBegin("args");
    inProtocol->writeFieldStop();
    inProtocol->writeStructEnd();
    inProtocol->writeMessageEnd();

    // The processor needs a handler, but Run is never called here because 'Walk' matches no
    // method.
    QorSwitchApi::DummyServiceProcessor processor(std::make_shared<Handler>());
    processor.process(inProtocol, outProtocol, nullptr);

    std::string name;
    TMessageType type;
    int32_t sequence = 0;
    outProtocol->readMessageBegin(name, type, sequence);
    EXPECT_EQ(type, TMessageType::T_EXCEPTION);
    TApplicationException failure;
    failure.read(outProtocol.get());
    EXPECT_STREQ(failure.what(), "Invalid method name: 'Walk'");
}

} // namespace
