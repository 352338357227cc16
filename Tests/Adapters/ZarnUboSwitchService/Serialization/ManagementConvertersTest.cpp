/*
 * Tests the management Thrift converters for Guid, IP address and Task records. A Guid travels as
 * its 16 stored bytes in the Value string. Longer incoming strings are cut to 16 bytes, shorter
 * ones are padded with zeros, and an empty or unmarked value gives Guid::Empty(). An address
 * always sends its subnet mask, as empty text when absent. Tasks round-trip with and without error
 * text, and a partly marked wire task leaves the domain defaults in place, including status
 * Unknown.
 */
#include "ConverterTestSupport.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/GuidConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/IPAddressConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/TaskConverter.h"

namespace
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management;
using namespace ConverterTest;
namespace Dto = Qor::ZarnUboSwitch::Domain::Dto;
using Qor::ZarnUboSwitch::Domain::Common::Guid;
namespace W = QorZarnAPI;

// Builds the string from small integers, so test values can contain zero bytes and 0xff.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
    {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

Guid GuidOf(const std::string& bytes)
{
    return Guid(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(ManagementConvertersTest, GuidBytesInStoredOrder)
{
    // The final 0xff byte must come back unchanged even where char is signed.
    const std::string sixteen =
        Bytes({0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0xff});
    const Guid guid = GuidOf(sixteen);
    const auto sent = GuidConverter::ToGenerated(guid);
    EXPECT_TRUE(sent.__isset.Value);
    EXPECT_EQ(sixteen, sent.Value);
    EXPECT_EQ(guid, GuidConverter::FromGenerated(ThroughBytes(sent)));

    struct Case
    {
        const char* name;
        std::string value;
        bool marked;
        Guid expected;
    };
    const std::vector<Case> cases{
        {"long value keeps its first 16 bytes", sixteen + Bytes({1, 2, 3, 4}), true, guid},
        {"short value is padded with zeros", Bytes({9, 8, 7, 6}), true,
         GuidOf(Bytes({9, 8, 7, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))},
        {"empty value", "", true, Guid::Empty()},
        {"value not marked set", sixteen, false, Guid::Empty()},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        W::Guid_t wire;
        wire.Value = testCase.value;
        wire.__isset.Value = testCase.marked;
        // Marked cases go through the binary protocol first, while the unmarked case is converted
        // straight from memory.
        const auto received = testCase.marked ? ThroughBytes(wire) : wire;
        EXPECT_EQ(testCase.expected, GuidConverter::FromGenerated(received));
    }

    // Two generated guids around an empty one show that the vector overloads keep order.
    const std::vector<Guid> guids{Guid::Generate(), Guid::Empty(), Guid::Generate()};
    EXPECT_EQ(guids, GuidConverter::FromGenerated(GuidConverter::ToGenerated(guids)));
}

Dto::IPAddress Address(const char* mask, const char* gateway)
{
    Dto::IPAddress address;
    address.bIpv6 = false;
    address.Address = "169.254.0.5";
    // nullptr leaves the optional unset, while "" sets it to empty text; the round-trip cases
    // depend on that difference.
    if (mask)
    {
        address.SubNetMask = std::string(mask);
    }
    if (gateway)
    {
        address.DefaultGateway = std::string(gateway);
    }
    return address;
}

TEST(ManagementConvertersTest, SubnetMaskIsAlwaysSent)
{
    // With neither part given, the mask is still marked and empty, and the gateway stays unmarked.
    const auto sent = IPAddressConverter::ToGenerated(Address(nullptr, nullptr));
    EXPECT_TRUE(sent.__isset.SubNetMask);
    EXPECT_EQ("", sent.SubNetMask);
    EXPECT_FALSE(sent.__isset.DefaultGateway);

    using Case = RoundTrip<Dto::IPAddress, W::IPAddress_t>;
    // Because the mask is always sent, an absent mask comes back as a present empty one,
    // Address("", nullptr).
    ExpectRoundTrips<IPAddressConverter>(std::vector<Case>{
        {"no mask arrives as the empty mask", Address(nullptr, nullptr), Address("", nullptr),
         [](const W::IPAddress_t& w) { EXPECT_FALSE(w.__isset.DefaultGateway); }},
        {"every field", Address("255.255.0.0", "169.254.0.1"), Address("255.255.0.0", "169.254.0.1")},
    });
}

Dto::Task TaskWith(std::optional<std::string> error)
{
    Dto::Task task;
    task.TaskId = Guid::Generate();
    task.Name = "ExtractLog";
    // A large CreationTime and a negative CompletedTime check that both time fields keep their
    // range and sign.
    task.CreationTime = 1700000000;
    task.CompletedTime = -1;
    task.Status = Dto::TaskStatus::Failed;
    task.Progress = 100;
    if (error)
    {
        task.ErrorMessage = *error;
    }
    return task;
}

TEST(ManagementConvertersTest, TasksAndTheirStatusDefault)
{
    const auto withoutError = TaskWith(std::nullopt);
    const auto withError = TaskWith(std::string("disk full"));
    using Case = RoundTrip<Dto::Task, W::Task_t>;
    ExpectRoundTrips<TaskConverter>(std::vector<Case>{
        {"no error text", withoutError, withoutError,
         [](const W::Task_t& w)
         {
             EXPECT_FALSE(w.__isset.ErrorMessage);
             EXPECT_EQ(W::TASK_STATUS::Failed, w.Status);
         }},
        {"error text", withError, withError, [](const W::Task_t& w) { EXPECT_TRUE(w.__isset.ErrorMessage); }},
    });

    // Only TaskId and Name arrived: status Unknown, not the wire's Scheduled.
    W::Task_t partial = TaskConverter::ToGenerated(withoutError);
    // Assigning a default-constructed __isset clears every mark. The values stay filled in, so any
    // field that is taken while unmarked would show up in the comparison.
    partial.__isset = W::_Task_t__isset();
    partial.__isset.Name = true;
    Dto::Task expected;
    expected.TaskId = withoutError.TaskId;
    expected.Name = withoutError.Name;
    const auto received = TaskConverter::FromGenerated(partial);
    EXPECT_TRUE(expected == received) << received.ToString();
    EXPECT_EQ(Dto::TaskStatus::Unknown, received.Status);
    // CreationTime is 0, the domain default, and not the 1700000000 still held in the unmarked
    // wire field.
    EXPECT_EQ(0, received.CreationTime);

    const std::vector<Dto::Task> tasks{withError, withoutError};
    // The vector overloads must return both tasks in order with their error text intact.
    EXPECT_TRUE(tasks == TaskConverter::FromGenerated(TaskConverter::ToGenerated(tasks)));
}

} // namespace
