/*
 * Stores a 16-byte identifier and converts it to and from raw byte buffers and the 36-character
 * lower-case 8-4-4-4-12 hex text. Generate draws every byte from one process-wide Mersenne
 * Twister, guarded by the public static mutex. Malformed or short text does not throw; it yields
 * the shared Empty() instance. Equality and ordering compare the stored bytes directly.
 */
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace Qor::ZarnUboSwitch::Domain::Common
{

namespace
{

constexpr char LowerHexDigits[] = "0123456789abcdef";

bool IsDashPosition(std::size_t position)
{
    // These are the offsets of the four dashes in the text. The characters at these offsets are
    // skipped without being read.
    return position == 8 || position == 13 || position == 18 || position == 23;
}

// Only lower-case digits are accepted; -1 for anything else.
int HexValue(unsigned char digit)
{
    if (digit >= '0' && digit <= '9')
    {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f')
    {
        return digit - 'a' + 10;
    }
    return -1;
}

} // namespace

std::mutex Guid::guidGeneratorMutex;

Guid::Guid()
    : m_bytes{}
{
}

Guid::Guid(const unsigned char* bytes, std::uint64_t length)
    : m_bytes{}
{
    // At most 16 bytes are copied. A shorter input fills only the front, and the remaining bytes
    // stay value-initialized.
    if (bytes != nullptr && length != 0)
    {
        std::memcpy(m_bytes, bytes, static_cast<std::size_t>(std::min<std::uint64_t>(length, Size)));
    }
}

const Guid& Guid::Empty()
{
    // Built once, on first use; IsEmpty compares against this instance.
    static const Guid empty;
    return empty;
}

Guid Guid::Generate()
{
    // The lock covers the first-call setup and every draw, because all callers share the engine
    // below.
    std::lock_guard<std::mutex> lock(guidGeneratorMutex);
    static std::random_device source("default");
    // The engine is seeded once, from a single random_device value, on the first call; later calls
    // continue the same sequence.
    static std::mt19937 engine(source());
    std::uniform_int_distribution<int> byteDistribution(0, 255);
    Guid guid;
    for (auto& byte : guid.m_bytes)
    {
        byte = static_cast<unsigned char>(byteDistribution(engine));
    }
    return guid;
}

Guid Guid::FromString(const char* text, std::uint64_t length)
{
    // A NUL byte anywhere makes the text no id, even after a well-formed start.
    if (text == nullptr || length < TextLength || std::memchr(text, '\0', length) != nullptr)
    {
        return Empty();
    }
    Guid guid;
    std::size_t byteIndex = 0;
    std::size_t position = 0;
    // Pairs start only at offsets 0-7, 9-12, 14-17, 19-22 and 24-35, in steps of two, so position
    // + 1 never passes 35 and stays inside the checked length. The 32 digits fill all 16 bytes
    // just as position reaches 36, and any text after offset 35 is ignored.
    while (position < TextLength && byteIndex < Size)
    {
        if (IsDashPosition(position))
        {
            ++position;
            continue;
        }
        const int high = HexValue(static_cast<unsigned char>(text[position]));
        const int low = HexValue(static_cast<unsigned char>(text[position + 1]));
        if (high < 0 || low < 0)
        {
            return Empty();
        }
        // For example, the text "ab" gives high 10 and low 11, which combine into the byte 0xab.
        guid.m_bytes[byteIndex++] = static_cast<unsigned char>((high << 4) | low);
        position += 2;
    }
    return guid;
}

Guid Guid::FromString(const std::string& text)
{
    return FromString(text.data(), text.size());
}

char* Guid::ToString(char* buffer, std::uint64_t size) const
{
    // The buffer needs room for 36 characters plus the terminator. A null or smaller buffer is
    // returned untouched.
    if (buffer == nullptr || size <= TextLength)
    {
        return buffer;
    }
    std::size_t position = 0;
    for (std::size_t index = 0; index < Size; ++index)
    {
        // A dash goes before bytes 4, 6, 8 and 10, which produces the 8-4-4-4-12 digit groups.
        if (index == 4 || index == 6 || index == 8 || index == 10)
        {
            buffer[position++] = '-';
        }
        buffer[position++] = LowerHexDigits[m_bytes[index] >> 4];
        buffer[position++] = LowerHexDigits[m_bytes[index] & 0x0F];
    }
    buffer[position] = '\0';
    return buffer;
}

std::string Guid::ToString() const
{
    char buffer[TextLength + 1];
    return std::string(ToString(buffer, sizeof(buffer)), TextLength);
}

unsigned char* Guid::ToBinary(unsigned char* buffer, std::uint64_t length) const
{
    if (buffer != nullptr && length != 0)
    {
        // At most 16 bytes are copied, so a shorter buffer receives only the leading bytes.
        std::memcpy(buffer, m_bytes, static_cast<std::size_t>(std::min<std::uint64_t>(length, Size)));
    }
    return buffer;
}

bool Guid::IsEmpty() const
{
    return *this == Empty();
}

bool operator==(const Guid& left, const Guid& right)
{
    return std::memcmp(left.m_bytes, right.m_bytes, Guid::Size) == 0;
}

bool operator!=(const Guid& left, const Guid& right)
{
    return !(left == right);
}

// memcmp compares as unsigned bytes, first byte first: the order of the text forms.
bool operator<(const Guid& left, const Guid& right)
{
    return std::memcmp(left.m_bytes, right.m_bytes, Guid::Size) < 0;
}

bool operator>(const Guid& left, const Guid& right)
{
    return right < left;
}

bool operator<=(const Guid& left, const Guid& right)
{
    return !(right < left);
}

bool operator>=(const Guid& left, const Guid& right)
{
    return !(left < right);
}

} // namespace Qor::ZarnUboSwitch::Domain::Common
