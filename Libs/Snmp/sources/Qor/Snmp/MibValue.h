#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor::Snmp
{

using Stamp = std::chrono::steady_clock::time_point;

// Longest text any object publishes; texts keep their length and a terminator.
inline constexpr std::size_t MaxTextLength = 100;
inline constexpr std::size_t CounterTextLength = 25;
inline constexpr std::size_t AddressTextLength = 20;

// One converted value, ready to be handed to the agent library as it stands.
struct MibValue
{
    u_char type = ASN_INTEGER;
    long number = 0;
    std::size_t length = 0;
    char bytes[MaxTextLength + 1] = {};

    bool IsBytes() const { return type == ASN_OCTET_STR || type == ASN_IPADDRESS; }
    const void* Data() const { return IsBytes() ? static_cast<const void*>(bytes) : static_cast<const void*>(&number); }
    std::size_t Size() const { return IsBytes() ? length : sizeof(number); }
    std::string Text() const { return std::string(bytes, length); }
};

// Conversions shared by every column and scalar.
MibValue IntegerValue(long long value);   // clamped to Integer32
MibValue Counter32Value(long long value); // clamped to Counter32
MibValue TextValue(const std::string& text, std::size_t maxLength);
MibValue CounterTextValue(long long counter);
MibValue AddressValue(const std::string& text); // IpAddress, 0.0.0.0 unless the text is an address
// A port's mode or speed: its wire number (domain value + 1) plus 1, so that
// Unknown reads 1; 0 is kept for a slot that holds no port.
MibValue PortModeValue(int32_t domainValue, bool emptySlot);
MibValue BlankValue(u_char type); // the value a column holds before its first copy

// Megabits per second rounded half up: (bps + 500000) / 1000000 truncated
// toward zero, computed without signed overflow.
long RoundBitsPerSecToMegaBitsPerSec(long bitsPerSec);
inline long PRSRoundBitsPerSecToMegaBitsPerSec(long bitsPerSec)
{
    return RoundBitsPerSecToMegaBitsPerSec(bitsPerSec);
}
inline long LAGRoundBitsPerSecToMegaBitsPerSec(long bitsPerSec)
{
    return RoundBitsPerSecToMegaBitsPerSec(bitsPerSec);
}

// Reads a dotted IPv4 text ("%u.%u.%u.%u" and nothing but blanks after it,
// each number at most 255) into four octets: 1, or 0 and nothing written.
int ipStringToNumber(const char* text, char* fourOctets);

} // namespace Qor::Snmp
