/*
 * Builds the MibValue forms handed to net-snmp, clamping numbers to their SNMP type's range and
 * cutting texts to a length bound. It also holds the bit-rate rounding and dotted-IPv4 parsing
 * that the converters share.
 */
#include "Qor/Snmp/MibValue.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace Qor::Snmp
{

MibValue IntegerValue(long long value)
{
    MibValue result;
    result.type = ASN_INTEGER;
    // Out-of-range values saturate: 5000000000 becomes 2147483647 and -5000000000 becomes
    // -2147483648.
    result.number = static_cast<long>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    return result;
}

MibValue Counter32Value(long long value)
{
    MibValue result;
    result.type = ASN_COUNTER;
    // Negative counts read 0, and anything above 4294967295 reads 4294967295.
    result.number = static_cast<long>(std::clamp<long long>(value, 0, UINT32_MAX));
    return result;
}

MibValue TextValue(const std::string& text, std::size_t maxLength)
{
    MibValue result;
    result.type = ASN_OCTET_STR;
    // The cut is the smallest of the text size, the caller's bound and MaxTextLength, so bytes
    // always has room for the terminator.
    result.length = std::min({text.size(), maxLength, MaxTextLength});
    std::memcpy(result.bytes, text.data(), result.length);
    result.bytes[result.length] = '\0';
    return result;
}

MibValue CounterTextValue(long long counter)
{
    // A long long prints in at most 20 characters, so the 26-byte buffer holds any counter whole.
    char text[CounterTextLength + 1];
    std::snprintf(text, sizeof(text), "%lld", counter);
    return TextValue(text, CounterTextLength);
}

MibValue AddressValue(const std::string& text)
{
    MibValue result;
    result.type = ASN_IPADDRESS;
    result.length = 4;
    // The address is scanned from a terminated copy cut to its field size.
    const MibValue copy = TextValue(text, AddressTextLength);
    if (ipStringToNumber(copy.bytes, result.bytes) == 0)
    {
        // A text that does not parse as an address yields 0.0.0.0.
        std::memset(result.bytes, 0, 4);
    }
    return result;
}

MibValue PortModeValue(int32_t domainValue, bool emptySlot)
{
    // Domain value 3 gives 5; an empty slot gives 0 whatever the domain value.
    return IntegerValue(emptySlot ? 0 : static_cast<long long>(domainValue) + 2);
}

MibValue BlankValue(u_char type)
{
    if (type == ASN_OCTET_STR)
    {
        return TextValue(" ", 1);
    }
    if (type == ASN_IPADDRESS)
    {
        return AddressValue("");
    }
    MibValue result;
    result.type = type;
    return result;
}

long RoundBitsPerSecToMegaBitsPerSec(long bitsPerSec)
{
    constexpr long half = 500000;
    constexpr long mega = 1000000;
    // Only values within 500000 of LONG_MAX take the split path, and both paths agree: 1499999
    // gives 1 and 1500000 gives 2.
    if (bitsPerSec > LONG_MAX - half)
    {
        // Same quotient as the plain formula, split so the sum cannot overflow.
        return bitsPerSec / mega + (bitsPerSec % mega >= half ? 1 : 0);
    }
    return (bitsPerSec + half) / mega;
}

int ipStringToNumber(const char* text, char* fourOctets)
{
    unsigned int parts[4];
    char rest[2];
    // The trailing %1s matches only when non-blank text follows the fourth number; sscanf then
    // returns 5 and the text is rejected. Trailing blanks alone still give 4.
    if (text == nullptr || std::sscanf(text, "%u.%u.%u.%u%1s", &parts[0], &parts[1], &parts[2], &parts[3], rest) != 4)
    {
        return 0;
    }
    for (unsigned int part : parts)
    {
        if (part > 255)
        {
            return 0;
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        fourOctets[i] = static_cast<char>(parts[i]);
    }
    return 1;
}

} // namespace Qor::Snmp
