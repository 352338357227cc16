// Exact bytes, argument defaults, the required field and the texts of the
// generated types.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include "Config.h"
#include "GeneralPurpose.h"
#include "Management.h"
#include "McRoute.h"
#include "PortTypes_types.h"
#include "ZarnAPI_constants.h"

namespace
{

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;

// Renders bytes as lowercase two-digit hex separated by single spaces, the format of every
// expected string here. The space goes only before the second and later bytes, so an empty input
// gives an empty string.
std::string Hex(std::string const& bytes)
{
    std::string text;
    // Room for a space, two digits and the terminator.
    char part[4];
    for (unsigned char c : bytes)
    {
        std::snprintf(part, sizeof part, text.empty() ? "%02x" : " %02x", c);
        text += part;
    }
    return text;
}

template <class T>
std::string HexOf(T const& value)
{
    // Serializes the value with the binary protocol into a fresh memory buffer, so each test
    // compares exact wire bytes.
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    value.write(&out);
    return Hex(buffer->getBufferAsString());
}

// Reverses Hex: every byte takes two digits plus one separator, so the step is 3 and a last byte
// without a trailing space still parses. The returned buffer is ready for a struct's read.
std::shared_ptr<TMemoryBuffer> BufferOf(std::string const& hex)
{
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 3)
    {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    auto buffer = std::make_shared<TMemoryBuffer>();
    buffer->write(reinterpret_cast<uint8_t const*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    return buffer;
}

TEST(GoldenBytes, GeneralPurposeGetVersionCall)
{
    QorSwitchApi::Header_t const header;
    QorSwitchApi::ModuleVersion_t::type const mod = QorSwitchApi::ModuleVersion_t::API;
    QorSwitchApi::GeneralPurpose_GetVersion_pargs args;
    // The pargs struct holds pointers to caller-owned values, so header and mod must stay alive
    // until write returns.
    args.header = &header;
    args.mod = &mod;
    EXPECT_EQ("0c 00 01 00 08 00 02 00 00 00 01 00", HexOf(args));
}

TEST(GoldenBytes, GeneralPurposeGetVersionDefaultsToApplication)
{
    QorSwitchApi::GeneralPurpose_GetVersion_args received;
    // Field mod is absent on the wire, so read must leave the declared default in place and still
    // mark it as set.
    auto input = BufferOf("0c 00 01 00 00"); // header only
    TBinaryProtocol in(input);
    received.read(&in);
    EXPECT_EQ(QorSwitchApi::ModuleVersion_t::Application, received.mod);
    EXPECT_TRUE(received.__isset.mod);
}

TEST(GoldenBytes, GeneralPurposeResults)
{
    QorSwitchApi::GeneralPurpose_GetUserFlags_result flags;
    flags.success = 5;
    // The success field is written only when its isset flag is on, which is set by hand here.
    flags.__isset.success = true;
    EXPECT_EQ("0a 00 00 00 00 00 00 00 00 00 05 00", HexOf(flags));
    // A void result with nothing set writes only the stop byte that closes a struct.
    EXPECT_EQ("00", HexOf(QorSwitchApi::GeneralPurpose_Reboot_result()));

    QorSwitchApi::Header_t const header;
    // All bits set, so the full 64-bit value must go out big-endian.
    int64_t const all = -1;
    QorSwitchApi::GeneralPurpose_SetUserFlags_pargs set;
    set.header = &header;
    set.Flags = &all;
    EXPECT_EQ("0c 00 01 00 0a 00 02 ff ff ff ff ff ff ff ff 00", HexOf(set));
}

TEST(GoldenBytes, McRouteAddWithItsDefaultTtl)
{
    // header {}, route {Key {IpSrc {false, ""}, IpDst {false, ""}, VlanId 0}, IfList []},
    // UserId "", Persistent false, TTL 120.
    std::string const address = "02 00 01 00 0b 00 02 00 00 00 00 00";
    // Assembled from pieces because the same empty address struct appears twice inside the route
    // key. Each nested struct closes with its own stop byte.
    std::string const key = "0c 00 01 " + address + " 0c 00 02 " + address + " 06 00 03 00 00 00";
    std::string const route = "0c 00 01 " + key + " 0f 00 02 0b 00 00 00 00 00";
    EXPECT_EQ("0c 00 01 00 0c 00 02 " + route + " 0b 00 03 00 00 00 00 02 00 04 00 06 00 05 00 78 00",
              HexOf(QorSwitchApi::McRoute_Add_args()));

    QorSwitchApi::McRoute_Add_args received;
    // As with GetVersion, input holding only the header leaves TTL off the wire, so read must keep
    // its default and flag it as set.
    auto input = BufferOf("0c 00 01 00 00");
    TBinaryProtocol in(input);
    received.read(&in);
    EXPECT_EQ(120, received.TTL);
    EXPECT_TRUE(received.__isset.TTL);
}

TEST(GoldenBytes, ManagementGetVersionWithItsDefault)
{
    EXPECT_EQ("08 00 01 00 00 00 00 00", HexOf(QorZarnAPI::Management_GetVersion_args()));

    QorZarnAPI::Management_GetVersion_args received;
    // An input made of just the stop byte still yields the declared default for mod, marked as
    // set.
    auto input = BufferOf("00");
    TBinaryProtocol in(input);
    received.read(&in);
    EXPECT_EQ(QorZarnAPI::MODULE_VERSION::SwitchManager, received.mod);
    EXPECT_TRUE(received.__isset.mod);
    // Reboot takes no arguments, so its args struct is just the stop byte.
    EXPECT_EQ("00", HexOf(QorZarnAPI::Management_Reboot_args()));
}

TEST(GoldenBytes, TaskWithoutItsRequiredIdFailsAfterTheWholeStruct)
{
    // Each body is a complete struct that does not provide the required id. Requiredness is
    // checked only after the stop byte, so read must throw INVALID_DATA having consumed the whole
    // struct.
    for (std::string const& body : {std::string("0b 00 02 00 00 00 01 41 00"), std::string("0b 00 01 00 00 00 00 00")})
    { // id 1 as a string
        SCOPED_TRACE(body);
        // The extra byte after the struct shows how far read got before throwing.
        auto input = BufferOf(body + " 7f");
        TBinaryProtocol in(input);
        QorZarnAPI::Task_t task;
        try
        {
            task.read(&in);
            FAIL() << "no exception";
        }
        catch (TProtocolException const& e)
        {
            EXPECT_EQ(TProtocolException::INVALID_DATA, e.getType());
        }
        EXPECT_EQ(1u, input->available_read()); // only the byte after the struct is left
    }

    // A fresh Task_t writes its required id and its other plain fields, leaving out only the unset
    // optional one.
    QorZarnAPI::Task_t task;
    EXPECT_EQ("0c 00 01 0b 00 01 00 00 00 00 00 0b 00 02 00 00 00 00 0a 00 03 00 00 00 00 00 00 00 00 "
              "0a 00 04 00 00 00 00 00 00 00 00 08 00 05 00 00 00 00 03 00 06 00 00",
              HexOf(task));
}

TEST(GoldenBytes, PrsParamDefaultsAreSetAndWritten)
{
    QorSwitchApi::PrsParam_t param;
    // Every PrsParam_t field has a default, so a fresh object writes all six.
    EXPECT_EQ("02 00 01 01 08 00 02 00 00 00 03 08 00 03 00 00 00 00 02 00 04 01 02 00 05 00 "
              "08 00 06 00 00 13 88 00",
              HexOf(param));
    // Clearing the flag only changes printing: clockSource shows as <null> while the value itself
    // is untouched.
    param.__isset.clockSource = false;
    std::ostringstream text;
    text << param;
    EXPECT_EQ("PrsParam_t(enAutoSwitching=1, agingThreshold=3, clockSource=<null>, enAutoRevertOP=1, "
              "canStartOnPrs=0, timeBeforeTestOtherPath=5000)",
              text.str());
}

TEST(GeneratedTexts, FaultsEnumsAndConstants)
{
    QorSwitchApi::Fault_t fault;
    fault.ErrCode = QorSwitchApi::ErrorCode_t::NotFound;
    fault.What = "no such file";
    // what() wraps the struct's printed form in the generic exception prefix.
    EXPECT_STREQ("TException - service has thrown: Fault_t(ErrCode=NotFound, What=no such file)", fault.what());

    QorZarnAPI::Fault management;
    management.ErrCode = QorZarnAPI::ERROR_CODE::NotFound;
    management.What = "abc";
    EXPECT_STREQ("TException - service has thrown: Fault(ErrCode=NotFound, What=abc)", management.what());

    // to_string gives the name for a named value, including the sentinel at 11, and the plain
    // decimal number for any value without a name, negatives included.
    EXPECT_EQ("__LAST__", QorSwitchApi::to_string(static_cast<QorSwitchApi::ErrorCode_t::type>(11)));
    EXPECT_EQ("altered", QorSwitchApi::to_string(QorSwitchApi::ConfigState_t::altered));
    EXPECT_EQ("7", QorSwitchApi::to_string(static_cast<QorSwitchApi::EthMode_t::type>(7)));
    EXPECT_EQ("-9", QorSwitchApi::to_string(static_cast<QorSwitchApi::ConfigType_t::type>(-9)));
    EXPECT_EQ("_1000BASE_X", QorSwitchApi::to_string(QorSwitchApi::EthMode_t::_1000BASE_X));
    EXPECT_EQ("Unknown", QorZarnAPI::to_string(QorZarnAPI::TASK_STATUS::Unknown));
    EXPECT_EQ("1.0.4.050221", QorZarnAPI::g_ZarnAPI_constants.API_VERSION);
}

} // namespace
