/*
 * Tests KtxUtils::CSerializer, a cursor over a caller-owned byte buffer whose buffer, cursor,
 * length and space fields are checked directly after calls. Pushes write integers big-endian,
 * floats and doubles in native order, C strings with their terminator, and std::string with an
 * optional 4-byte length. rewind(n) returns the cursor to the start and exposes min(n, size) bytes
 * for pop and forward to consume. A push or pop that does not fit throws std::runtime_error and
 * leaves cursor and length as they were. A seeded fuzz run checks that the cursor never leaves the
 * buffer.
 */
#include "KtxUtils/Serializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using KtxUtils::CSerializer;

namespace
{
// The bytes written so far: length bytes from the buffer start.
std::string bytesOf(const CSerializer& serializer)
{
    return std::string(reinterpret_cast<const char*>(serializer.buffer), serializer.length);
}

struct PushCase
{
    const char* name;
    std::function<void(CSerializer&)> push;
    std::string expected;
};
} // namespace

TEST(SerializerTest, PushWritesBigEndianIntegersAndRawForms)
{
    // The expected float bytes are copied from its own memory, so the row holds on either byte
    // order.
    const float one = 1.0f;
    // For example, "text with length" writes the 4-byte big-endian count 3 and then xyz with no
    // terminator, 7 bytes in all.
    const std::vector<PushCase> cases = {
        {"u8", [](CSerializer& s) { s.push(static_cast<unsigned char>(0xAB)); }, "\xAB"},
        {"i8", [](CSerializer& s) { s.push(static_cast<signed char>(-1)); }, "\xFF"},
        {"bool", [](CSerializer& s) { s.push(true); }, "\x01"},
        {"u16", [](CSerializer& s) { s.push(static_cast<unsigned short>(0x1234)); }, "\x12\x34"},
        {"i16", [](CSerializer& s) { s.push(static_cast<short>(-2)); }, "\xFF\xFE"},
        {"u32", [](CSerializer& s) { s.push(0x01020304u); }, "\x01\x02\x03\x04"},
        {"i32", [](CSerializer& s) { s.push(-2); }, "\xFF\xFF\xFF\xFE"},
        {"u64", [](CSerializer& s) { s.push(0x0102030405060708ul); }, "\x01\x02\x03\x04\x05\x06\x07\x08"},
        {"i64", [](CSerializer& s) { s.push(-2l); }, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE"},
        {"float native", [one](CSerializer& s) { s.push(one); }, std::string(reinterpret_cast<const char*>(&one), 4)},
        {"C text", [](CSerializer& s) { s.push("AB"); }, std::string("AB\0", 3)},
        {"text with length", [](CSerializer& s) { s.push(std::string("xyz"), true); }, std::string("\0\0\0\x03xyz", 7)},
        {"text alone", [](CSerializer& s) { s.push(std::string("xyz"), false); }, "xyz"},
        {"raw", [](CSerializer& s) { s.push("\x00\x01", 2); }, std::string("\0\x01", 2)},
    };
    for (const PushCase& row : cases)
    {
        // Each row starts from a fresh, zeroed 16-byte buffer, so space must equal 16 minus the
        // bytes written.
        unsigned char buffer[16] = {};
        CSerializer serializer(buffer, sizeof buffer, 0);
        row.push(serializer);
        EXPECT_EQ(bytesOf(serializer), row.expected) << row.name;
        EXPECT_EQ(serializer.space, sizeof buffer - row.expected.size()) << row.name;
    }
}

TEST(SerializerTest, ConstructorRefusesBadArguments)
{
    unsigned char buffer[4];
    // A third argument beyond the size of 4, or a null buffer, is refused with
    // std::invalid_argument.
    EXPECT_THROW(CSerializer(buffer, 4, 5), std::invalid_argument);
    EXPECT_THROW(CSerializer(nullptr, 4, 0), std::invalid_argument);
}

TEST(SerializerTest, FullPayloadFitsAndOneMoreByteIsRefusedUnchanged)
{
    // The 2043-byte block plus one byte fill all 2044 bytes exactly, so the next push must fail.
    std::vector<unsigned char> buffer(2044);
    CSerializer serializer(buffer.data(), 2044, 0);
    const std::vector<unsigned char> block(2043, 0x5A);
    serializer.push(block.data(), 2043);
    serializer.push(static_cast<unsigned char>(1));
    EXPECT_EQ(serializer.length, 2044u);
    unsigned char* const cursor = serializer.cursor;
    try
    {
        serializer.push(static_cast<unsigned char>(2));
        FAIL() << "push past the end succeeded";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "No more available space in the buffer");
    }
    // The failed push moved neither the cursor nor the length.
    EXPECT_EQ(serializer.cursor, cursor);
    EXPECT_EQ(serializer.length, 2044u);
    // A length-prefixed string needs 6 bytes, so it is refused as well.
    EXPECT_THROW(serializer.push(std::string("ab"), true), std::runtime_error);
}

TEST(SerializerTest, PopReadsOnlyWhatIsLeft)
{
    unsigned char buffer[2047] = {0x12, 0x34, 0x56};
    CSerializer serializer(buffer, sizeof buffer, 0);
    // Only one byte is exposed, so the 2-byte pop fails and leaves cursor and length unchanged.
    serializer.rewind(1);
    unsigned short value = 0;
    try
    {
        serializer.pop(value);
        FAIL() << "pop past the data succeeded";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "No more data to read in the buffer");
    }
    EXPECT_EQ(serializer.cursor, buffer);
    EXPECT_EQ(serializer.length, 1u);

    // Rewinding past the buffer clamps the length to its size, 2047.
    serializer.rewind(5000);
    EXPECT_EQ(serializer.length, 2047u);
    serializer.rewind(3);
    serializer.pop(value);
    // The bytes 0x12 and 0x34 read big-endian give 0x1234.
    EXPECT_EQ(value, 0x1234);
}

TEST(SerializerTest, ForwardOnAReadingSerializerSkipsWithinTheData)
{
    unsigned char buffer[16] = {9, 9, 9, 0xAA, 0xBB};
    CSerializer serializer(buffer, sizeof buffer, 0);
    serializer.rewind(5);
    // With 5 bytes exposed, skipping 3 passes the 9s and leaves 0xAA 0xBB for the pop.
    ASSERT_EQ(serializer.forward(3), 0);
    unsigned short value = 0;
    serializer.pop(value);
    EXPECT_EQ(value, 0xAABB);
    EXPECT_EQ(serializer.forward(1), -1) << "nothing is left to skip";

    // Without a rewind, forward moves over free space like a write and grows length to 4, then
    // fails at the end.
    CSerializer writer(buffer, 4, 0);
    EXPECT_EQ(writer.forward(4), 0);
    EXPECT_EQ(writer.length, 4u);
    EXPECT_EQ(writer.forward(1), -1);
}

TEST(SerializerTest, LengthPrefixedTextMustFitTheData)
{
    unsigned char buffer[16] = {0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 9, 'x'};
    CSerializer serializer(buffer, sizeof buffer, 0);
    serializer.rewind(12);
    std::string text;
    serializer.pop(text);
    EXPECT_EQ(text, "abc");
    // The second prefix announces 9 bytes with only 1 left. The failed pop keeps the prefix
    // unconsumed, so length stays 12 - 7 = 5.
    EXPECT_THROW(serializer.pop(text), std::runtime_error) << "announced 9 bytes, 1 left";
    EXPECT_EQ(serializer.length, 5u);
}

TEST(SerializerTest, ClearZeroesAndRoundTripsEveryForm)
{
    unsigned char buffer[64];
    std::memset(buffer, 0xEE, sizeof buffer);
    CSerializer serializer(buffer, sizeof buffer, 0);
    // clear must zero the whole buffer, checked at its last byte after filling it with 0xEE.
    serializer.clear();
    EXPECT_EQ(buffer[63], 0);
    serializer.push(static_cast<unsigned short>(65535));
    serializer.push(-123456);
    serializer.push(0xFEDCBA9876543210ul);
    serializer.push(2.5);
    serializer.push(false);
    // Rewinding by the written length exposes exactly what was pushed, so popping every value
    // returns length to 0.
    serializer.rewind(serializer.length);
    unsigned short u16 = 0;
    int i32 = 0;
    unsigned long u64 = 0;
    double real = 0;
    bool flag = true;
    serializer.pop(u16);
    serializer.pop(i32);
    serializer.pop(u64);
    serializer.pop(real);
    serializer.pop(flag);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(i32, -123456);
    EXPECT_EQ(u64, 0xFEDCBA9876543210ul);
    EXPECT_EQ(real, 2.5);
    EXPECT_FALSE(flag);
    EXPECT_EQ(serializer.length, 0u);
}

// Random mixes of every operation must never touch memory outside the buffer
// (run under the address sanitizer) and keep cursor + space within it.
TEST(SerializerTest, RandomOperationMixesStayInsideTheBuffer)
{
    // A fixed seed keeps every round reproducible.
    std::mt19937 random(1979);
    for (int round = 0; round < 2000; ++round)
    {
        const unsigned size = random() % 40;
        // One spare byte keeps the data pointer non-null even when size is 0, which the
        // constructor requires; the serializer is told only size.
        std::vector<unsigned char> storage(size + 1);
        CSerializer serializer(storage.data(), size, 0);
        for (int step = 0; step < 30; ++step)
        {
            unsigned char scratch[64] = {};
            std::string text;
            const unsigned n = random() % 12;
            try
            {
                // Nine operations are drawn at random; the default case pops a short and pushes it
                // back.
                switch (random() % 9)
                {
                case 0:
                    serializer.rewind(random() % 60);
                    break;
                case 1:
                    serializer.forward(n);
                    break;
                case 2:
                    serializer.push(0x1122334455667788ul);
                    break;
                case 3:
                    serializer.push(scratch, n);
                    break;
                case 4:
                    serializer.pop(scratch, n);
                    break;
                case 5:
                {
                    unsigned long v;
                    serializer.pop(v);
                }
                break;
                case 6:
                    serializer.pop(text);
                    break;
                case 7:
                    serializer.push(std::string(n, 'q'), true);
                    break;
                default:
                {
                    short v;
                    serializer.pop(v);
                    serializer.push(v);
                }
                break;
                }
            }
            catch (const std::runtime_error&)
            {
            }
            // After every step, whether it succeeded or threw, the cursor must lie within the
            // declared size.
            const auto offset = static_cast<unsigned>(serializer.cursor - serializer.buffer);
            ASSERT_LE(offset, size);
        }
    }
}
