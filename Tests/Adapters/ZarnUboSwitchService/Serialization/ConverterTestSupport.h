#pragma once

#include <gtest/gtest.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ConverterTest
{

// Writes a wire record with the binary protocol and reads the bytes back into
// a freshly constructed record, as a peer's generated reader would.
template <typename Wire>
Wire ThroughBytes(const Wire& sent)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocol protocol(buffer);
    sent.write(&protocol);
    Wire received;
    received.read(&protocol);
    EXPECT_EQ(0u, buffer->available_read()) << "bytes left after reading";
    return received;
}

template <typename Record, typename = void>
struct HasToString : std::false_type
{
};
template <typename Record>
struct HasToString<Record, std::void_t<decltype(std::declval<const Record&>().ToString())>> : std::true_type
{
};

template <typename Record>
std::string Describe(const Record& record)
{
    if constexpr (HasToString<Record>::value)
    {
        return record.ToString();
    }
    else
    {
        return "(record without text form)";
    }
}

// One domain -> wire -> bytes -> wire -> domain case: what comes back, and
// what the receiving side saw of the wire record.
template <typename Domain, typename Wire>
struct RoundTrip
{
    std::string name;
    Domain sent;
    Domain expected;
    std::function<void(const Wire& received)> checkWire = nullptr;
};

template <typename Converter, typename Domain, typename Wire>
void ExpectRoundTrips(const std::vector<RoundTrip<Domain, Wire>>& cases)
{
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        const Wire received = ThroughBytes(Converter::ToGenerated(testCase.sent));
        if (testCase.checkWire)
        {
            testCase.checkWire(received);
        }
        const Domain actual = Converter::FromGenerated(received);
        EXPECT_TRUE(testCase.expected == actual)
            << "expected " << Describe(testCase.expected) << "\n  actual " << Describe(actual);
    }
}

// One wire -> domain case for a record built in memory, where flags that are
// not set show the domain's starting values.
template <typename Wire, typename Domain>
struct FromWire
{
    std::string name;
    std::function<Wire()> build;
    Domain expected;
};

template <typename Converter, typename Wire, typename Domain>
void ExpectFromWire(const std::vector<FromWire<Wire, Domain>>& cases)
{
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        const Domain actual = Converter::FromGenerated(testCase.build());
        EXPECT_TRUE(testCase.expected == actual)
            << "expected " << Describe(testCase.expected) << "\n  actual " << Describe(actual);
    }
}

// Builds a value by applying a change to a default-constructed one.
template <typename Record>
Record With(const std::function<void(Record&)>& change)
{
    Record record;
    change(record);
    return record;
}

} // namespace ConverterTest
