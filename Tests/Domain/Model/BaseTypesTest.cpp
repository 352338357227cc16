/*
 * Unit tests that pin the behaviour of the domain's small value types: the Optional wrapper, the
 * 16-byte Guid with its text form, binary form and ordering, DomainException with its error code,
 * and the DateTimeHelper conversions between date text and seconds since the epoch. Two helpers
 * build the Guid whose bytes are 0 to 15 and read a Guid's bytes back, and most Guid tests compare
 * against them. The time-zone test changes TZ for the process and restores it before it returns.
 */
#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Common/DateTimeHelper.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Qor::ZarnUboSwitch::Domain::BaseTypes::Optional;
using Qor::ZarnUboSwitch::Domain::Common::DateTimeHelper;
using Qor::ZarnUboSwitch::Domain::Common::Guid;
using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;

namespace
{

// Expected text for the Guid with bytes 0 through 15: lower-case hex, with dashes after bytes 4,
// 6, 8 and 10.
const char* const SequenceText = "00010203-0405-0607-0809-0a0b0c0d0e0f";

// Builds the Guid whose bytes run 0..15 in order, the binary twin of SequenceText.
Guid SequenceGuid()
{
    std::array<unsigned char, 16> bytes{};
    for (unsigned index = 0; index < bytes.size(); ++index)
    {
        bytes[index] = static_cast<unsigned char>(index);
    }
    return Guid(bytes.data(), bytes.size());
}

// Reads the 16 bytes back through ToBinary into a zeroed array, so any byte the Guid does not
// write shows as 0.
std::array<unsigned char, 16> BytesOf(const Guid& guid)
{
    std::array<unsigned char, 16> bytes{};
    guid.ToBinary(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(OptionalTest, UnsetUntilAssignedAndReadThrowsWhenUnset)
{
    Optional<std::string> value;
    EXPECT_FALSE(value.IsSet());
    try
    {
        // ThisRef on an unset Optional must throw std::runtime_error with exactly the text checked
        // below.
        value.ThisRef();
        FAIL() << "reading an unset value must throw";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ("Can't retrieve the value of a Null Optional value", error.what());
    }

    std::string text = "abc";
    value = std::move(text);
    ASSERT_TRUE(value.IsSet());
    EXPECT_EQ("abc", value.ThisRef());

    // Presence is separate from content: assigning an empty string still leaves the Optional set.
    value = std::string();
    EXPECT_TRUE(value.IsSet()) << "an empty text is a value";
    EXPECT_EQ("", value.ThisRef());
}

TEST(OptionalTest, SelfAssignmentKeepsTheValue)
{
    Optional<std::vector<std::string>> value;
    value = std::vector<std::string>{"a", "b"};
    // Moves out of the held vector and back into the same Optional, so the assignment must cope
    // with its source living in its own storage.
    value = std::move(value.ThisRef());
    ASSERT_TRUE(value.IsSet());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), value.ThisRef());
}

TEST(OptionalTest, CopyKeepsPresenceAndValue)
{
    Optional<int> unset;
    Optional<int> set(7);
    const Optional<int> copyOfUnset = unset;
    const Optional<int> copyOfSet = set;
    EXPECT_FALSE(copyOfUnset.IsSet());
    ASSERT_TRUE(copyOfSet.IsSet());
    EXPECT_EQ(7, copyOfSet.ThisRef());
    EXPECT_EQ(copyOfSet, set);
    EXPECT_NE(copyOfSet, copyOfUnset);
    EXPECT_NE(Optional<int>(0), unset) << "a zero value differs from no value";
}

TEST(GuidTest, TextFormOfKnownBytesAndRoundTrip)
{
    const Guid guid = SequenceGuid();
    EXPECT_EQ(SequenceText, guid.ToString());
    EXPECT_EQ(guid, Guid::FromString(SequenceText));
    EXPECT_EQ("00000000-0000-0000-0000-000000000000", Guid::Empty().ToString());

    const Guid random = Guid::Generate();
    // Any generated value must come back unchanged from ToString followed by FromString.
    EXPECT_EQ(random, Guid::FromString(random.ToString()));
}

TEST(GuidTest, FromStringCases)
{
    const Guid sequence = SequenceGuid();
    struct Case
    {
        std::string text;
        Guid expected;
    };
    // In this table FromString reports each bad text by returning Guid::Empty, not by throwing. A
    // NUL byte rejects the text even past the 36th character, while ordinary trailing characters
    // there are ignored.
    const std::vector<Case> cases = {
        {SequenceText, sequence},
        {"00010203-0405-0607-0809-0A0B0C0D0E0F", Guid::Empty()}, // upper case is refused
        {"00010203x0405y0607z0809_0a0b0c0d0e0f", sequence},      // separators are not looked at
        {std::string(SequenceText) + "trailing", sequence},      // only the first 36 characters count
        {"", Guid::Empty()},
        {"00010203-0405-0607-0809-0a0b0c0d0e0", Guid::Empty()}, // 35 characters
        {"00010203", Guid::Empty()},
        {"0001020g-0405-0607-0809-0a0b0c0d0e0f", Guid::Empty()},
        {"00010203-0405-0607-0809-0a0b0c0d0e f", Guid::Empty()},
        {std::string(SequenceText) + std::string("\0trailing", 9), Guid::Empty()}, // a NUL byte anywhere
        {std::string("00010203-0405-0607-\0", 20) + "0809-0a0b0c0d0e0f", Guid::Empty()},
    };
    for (const auto& testCase : cases)
    {
        // The text is streamed into the failure message so a failing case can be identified.
        EXPECT_EQ(testCase.expected, Guid::FromString(testCase.text)) << '"' << testCase.text << '"';
    }
}

TEST(GuidTest, FromStringNeverReadsPastAShortText)
{
    // The characters past the given length would parse; the length alone decides.
    const char* text = SequenceText;
    // With a length of 35 the parser stops one character short of the 36 it needs, so the result
    // is Empty even though the buffer holds a full valid text.
    EXPECT_EQ(Guid::Empty(), Guid::FromString(text, 35));
    EXPECT_EQ(Guid::Empty(), Guid::FromString(nullptr, 36));
    EXPECT_EQ(SequenceGuid(), Guid::FromString(text, 36));
}

TEST(GuidTest, ConstructorTakesAtMostSixteenBytes)
{
    const unsigned char three[] = {0xAA, 0xBB, 0xCC};
    // Three input bytes fill positions 0..2; positions 3..15 stay zero.
    const auto shortBytes = BytesOf(Guid(three, 3));
    EXPECT_EQ(0xAA, shortBytes[0]);
    EXPECT_EQ(0xCC, shortBytes[2]);
    for (std::size_t index = 3; index < 16; ++index)
    {
        EXPECT_EQ(0, shortBytes[index]);
    }

    unsigned char twenty[20];
    for (unsigned index = 0; index < 20; ++index)
    {
        twenty[index] = static_cast<unsigned char>(index);
    }
    // Twenty bytes are cut to the first 16 (values 0..15), so the result equals SequenceGuid.
    EXPECT_EQ(SequenceGuid(), Guid(twenty, 20));
    // A null pointer or a zero length gives Empty, not a fault.
    EXPECT_EQ(Guid::Empty(), Guid(nullptr, 16));
    EXPECT_EQ(Guid::Empty(), Guid(twenty, 0));
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(GuidTest, ToBinaryCopiesAtMostSixteenBytes)
{
    const Guid guid = SequenceGuid();
    unsigned char buffer[20];
    std::memset(buffer, 0xEE, sizeof(buffer));
    // ToBinary returns the buffer and writes only bytes 0..15; byte 16 keeps the 0xEE fill.
    EXPECT_EQ(buffer, guid.ToBinary(buffer, 20));
    EXPECT_EQ(15, buffer[15]);
    EXPECT_EQ(0xEE, buffer[16]);

    std::memset(buffer, 0xEE, sizeof(buffer));
    // With a 4-byte limit only bytes 0..3 are written.
    guid.ToBinary(buffer, 4);
    EXPECT_EQ(3, buffer[3]);
    EXPECT_EQ(0xEE, buffer[4]);
    EXPECT_EQ(nullptr, guid.ToBinary(nullptr, 16));
}

TEST(GuidTest, ToStringIntoBufferNeedsRoomForTheTerminator)
{
    const Guid guid = SequenceGuid();
    char buffer[40];
    std::memset(buffer, 'x', sizeof(buffer));
    // 36 bytes fit the characters but not the terminating NUL, so nothing is written at all, not
    // even part of the text, and all 40 bytes stay 'x'.
    EXPECT_EQ(buffer, guid.ToString(buffer, 36));
    EXPECT_EQ(std::string(40, 'x'), std::string(buffer, 40));

    // 37 bytes hold the 36 characters and the NUL; byte 37 is left untouched.
    EXPECT_EQ(buffer, guid.ToString(buffer, 37));
    EXPECT_STREQ(SequenceText, buffer);
    EXPECT_EQ('x', buffer[37]);
}

TEST(GuidTest, OrderIsTheOrderOfTheUnsignedBytes)
{
    // The first byte decides the order. Read as unsigned, 0x80 is 128 and sorts above 0x7F; the
    // text forms "7fff..." and "8000..." agree with that order.
    const unsigned char low[] = {0x7F, 0xFF};
    const unsigned char high[] = {0x80, 0x00};
    const Guid lowGuid(low, 2);
    const Guid highGuid(high, 2);
    EXPECT_LT(lowGuid, highGuid);
    EXPECT_LT(lowGuid.ToString(), highGuid.ToString());
    EXPECT_FALSE(highGuid < lowGuid);
    // A value is not less than itself, which std::map needs from operator<.
    EXPECT_FALSE(lowGuid < lowGuid);

    // Map iteration follows operator<, so the expected order is Empty, then low, then high.
    std::map<Guid, int> byGuid{{highGuid, 2}, {lowGuid, 1}, {Guid::Empty(), 0}};
    std::vector<int> order;
    for (const auto& entry : byGuid)
    {
        order.push_back(entry.second);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2}), order);
}

TEST(GuidTest, GenerateGivesNewValuesOverTheWholeByteRange)
{
    std::set<Guid> seen;
    std::set<unsigned> byteValues;
    // 1000 Generate calls must be pairwise distinct, and their 16000 bytes together must cover all
    // 256 byte values.
    for (int count = 0; count < 1000; ++count)
    {
        const Guid guid = Guid::Generate();
        EXPECT_TRUE(seen.insert(guid).second);
        for (const unsigned char byte : BytesOf(guid))
        {
            byteValues.insert(byte);
        }
    }
    EXPECT_EQ(256u, byteValues.size());
}

TEST(DomainExceptionTest, MessageAndCode)
{
    // Built from a message alone, the exception carries ErrorCode::SystemError.
    const DomainException fromMessage("backend down");
    EXPECT_STREQ("backend down", fromMessage.what());
    EXPECT_EQ(ErrorCode::SystemError, fromMessage.Code());

    const DomainException withCode("not there", ErrorCode::NotFound);
    EXPECT_STREQ("not there", withCode.what());
    EXPECT_EQ(ErrorCode::NotFound, withCode.Code());

    const DomainException fromText(std::string("text"));
    EXPECT_EQ(ErrorCode::SystemError, fromText.Code());

    // A copy keeps both the message and the code.
    const DomainException copy = withCode;
    EXPECT_STREQ("not there", copy.what());
    EXPECT_EQ(ErrorCode::NotFound, copy.Code());

    // A null C string gives an empty what().
    EXPECT_STREQ("", DomainException(static_cast<const char*>(nullptr)).what());
}

TEST(DomainExceptionTest, CaughtAsStandardException)
{
    try
    {
        // Thrown as DomainException and caught as std::exception, the message must still come
        // through what().
        throw DomainException("failed", ErrorCode::TimeOut);
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ("failed", error.what());
    }
}

TEST(DateTimeHelperTest, ParseCases)
{
    EXPECT_EQ(0, DateTimeHelper::Parse("1970-01-01T00:00:00Z"));
    // With or without the trailing Z, the epoch text parses to 0.
    EXPECT_EQ(0, DateTimeHelper::Parse("1970-01-01T00:00:00"));
    EXPECT_EQ(1700000000, DateTimeHelper::Parse("2023-11-14T22:13:20Z"));
    EXPECT_EQ(DateTimeHelper::Parse("2001-01-01T00:00:00Z"), DateTimeHelper::Parse("2000-13-01T00:00:00Z"))
        << "a month of 13 is carried into the next year";
    // Spaces before a number are accepted, so " 1: 1" reads as minute 1 and second 1, 61 seconds
    // in total.
    EXPECT_EQ(61, DateTimeHelper::Parse("1970-01-01T00: 1: 1Z"));
    try
    {
        // Five numbers are too few; the error text is "invalid date " followed by the input.
        DateTimeHelper::Parse("1970-01-01T00:00");
        FAIL() << "five numbers must not parse";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ("invalid date 1970-01-01T00:00", error.what());
    }
    EXPECT_THROW(DateTimeHelper::Parse(""), std::runtime_error);
}

TEST(DateTimeHelperTest, ToStringCases)
{
    // With no pattern given, the output is UTC in the form YYYY-MM-DDTHH:MM:SSZ.
    EXPECT_EQ("1970-01-01T00:00:00Z", DateTimeHelper::ToString(0));
    EXPECT_EQ("2023-11-14T22:13:20Z", DateTimeHelper::ToString(1700000000));
    EXPECT_EQ("1970-01-01", DateTimeHelper::ToString(0, "%Y-%m-%d"));
    EXPECT_EQ(DateTimeHelper::ToString(DateTimeHelper::Parse("2020-02-29T12:34:56Z")), "2020-02-29T12:34:56Z");

    // Both an empty pattern and this longer pattern must throw "cannot convert date " followed by
    // the time value.
    for (const std::string& pattern : {std::string(), std::string("%Y-%m-%dT%H:%M:%SZ and more")})
    {
        try
        {
            DateTimeHelper::ToString(0, pattern);
            FAIL() << "pattern \"" << pattern << "\" must fail";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ("cannot convert date 0", error.what());
        }
    }
}

TEST(DateTimeHelperTest, LocalDateStringFollowsTheTimeZone)
{
    // TZ of this test process only.
    const char* previous = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    // UTC0 makes local time equal to UTC; tzset makes the C library read TZ again.
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ("2023-11-14T22:13:20", DateTimeHelper::ToLocalDateString(1700000000));
    // In POSIX TZ syntax "XYZ-2" means two hours east of UTC, so 22:13:20 on the 14th becomes
    // 00:13:20 on the 15th.
    setenv("TZ", "XYZ-2", 1);
    tzset();
    EXPECT_EQ("2023-11-15T00:13:20", DateTimeHelper::ToLocalDateString(1700000000));
    EXPECT_EQ("00:13", DateTimeHelper::ToLocalDateString(1700000000, "%H:%M"));
    // An empty pattern fails here too.
    EXPECT_THROW(DateTimeHelper::ToLocalDateString(0, ""), std::runtime_error);
    // Restores the saved TZ, or removes TZ if it was unset, so later tests see the original zone.
    if (previous != nullptr)
    {
        setenv("TZ", saved.c_str(), 1);
    }
    else
    {
        unsetenv("TZ");
    }
    tzset();
}
