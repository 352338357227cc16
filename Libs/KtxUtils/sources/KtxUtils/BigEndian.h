/*
 * Converts integers to and from big-endian bytes one byte at a time, so the result is the same on
 * any host.
 */
#pragma once

#include <cstddef>
#include <type_traits>

namespace KtxUtils
{
// Integers on the wire are big-endian whatever the machine.
template <typename T>
void storeBigEndian(T value, unsigned char* out)
{
    static_assert(std::is_integral<T>::value, "integers only");
    using U = typename std::make_unsigned<T>::type;
    U bits = static_cast<U>(value);
    // Fills from the last byte back: for std::uint16_t 0x1234, out[1] gets 0x34 and then out[0]
    // gets 0x12.
    for (std::size_t i = sizeof(T); i-- > 0;)
    {
        out[i] = static_cast<unsigned char>(bits & 0xFFu);
        bits = static_cast<U>(bits >> 4 >> 4);
    }
}

template <typename T>
T loadBigEndian(const unsigned char* in)
{
    static_assert(std::is_integral<T>::value, "integers only");
    using U = typename std::make_unsigned<T>::type;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<U>(static_cast<U>(bits << 4 << 4) | in[i]);
    return static_cast<T>(bits);
}
} // namespace KtxUtils
