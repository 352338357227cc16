/*
 * Implements CSerializer's cursor over a caller-owned buffer. take and give move the cursor for
 * every push and pop; each checks writable or readable first and throws before changing anything.
 * Integers go through storeBigEndian and loadBigEndian, while float and double are copied raw in
 * the host's byte order. forward skips bytes in either mode and answers -1 instead of throwing.
 */
#include "KtxUtils/Serializer.h"

#include "KtxUtils/BigEndian.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace KtxUtils
{
namespace
{
const char* const NoSpace = "No more available space in the buffer";
const char* const NoData = "No more data to read in the buffer";
} // namespace

// space starts at the whole buffer even when payload bytes are already there; length starts at
// payload.
CSerializer::CSerializer(unsigned char* data, unsigned bufferSize, unsigned payload)
    : buffer(data),
      size(bufferSize),
      cursor(data),
      space(bufferSize),
      length(payload)
{
    if (payload > bufferSize)
        throw std::invalid_argument("payload cannot be greater than buffer size");
    if (data == nullptr)
        throw std::invalid_argument("buffer cannot be nullptr");
}

// Both limits also hold against the buffer's end, whatever mix of calls came before.
unsigned CSerializer::writable() const
{
    return std::min(space, size - static_cast<unsigned>(cursor - buffer));
}

unsigned CSerializer::readable() const
{
    return std::min(length, size - static_cast<unsigned>(cursor - buffer));
}

void CSerializer::clear()
{
    cursor = buffer;
    space = size;
    length = 0;
    reading = false;
    // Zeroes the whole buffer and returns to writing mode with nothing written.
    std::memset(buffer, 0, size);
}

void CSerializer::rewind(unsigned n)
{
    cursor = buffer;
    space = size;
    // Starts reading n bytes from the buffer's start; n is capped at size so reads stay inside the
    // buffer.
    length = std::min(n, size);
    reading = true;
}

int CSerializer::forward(unsigned n)
{
    if (reading)
    {
        // In reading mode space shrinks along with length, but never below zero.
        if (readable() < n)
            return -1;
        cursor += n;
        length -= n;
        space -= std::min(space, n);
        return 0;
    }
    if (writable() < n)
        return -1;
    cursor += n;
    space -= n;
    length += n;
    return 0;
}

unsigned char* CSerializer::take(unsigned n)
{
    if (writable() < n)
        throw std::runtime_error(NoSpace);
    // For n = 4 with writable() at 3 this throws, and cursor, space and length stay as they were.
    unsigned char* at = cursor;
    cursor += n;
    space -= n;
    length += n;
    return at;
}

const unsigned char* CSerializer::give(unsigned n)
{
    if (readable() < n)
        throw std::runtime_error(NoData);
    const unsigned char* at = cursor;
    cursor += n;
    // Unlike take, reading leaves space as it is.
    length -= n;
    return at;
}

template <typename T>
void CSerializer::pushInteger(T value)
{
    storeBigEndian(value, take(sizeof(T)));
}

template <typename T>
void CSerializer::popInteger(T& value)
{
    value = loadBigEndian<T>(give(sizeof(T)));
}

template <typename T>
void CSerializer::pushRaw(T value)
{
    std::memcpy(take(sizeof(T)), &value, sizeof(T));
}

template <typename T>
void CSerializer::popRaw(T& value)
{
    std::memcpy(&value, give(sizeof(T)), sizeof(T));
}

void CSerializer::push(unsigned char value)
{
    pushInteger(value);
}
void CSerializer::push(signed char value)
{
    pushInteger(value);
}
void CSerializer::push(bool value)
{
    // A bool is one byte, 1 or 0; pop(bool) takes any non-zero byte as true.
    pushInteger(static_cast<unsigned char>(value ? 1 : 0));
}
void CSerializer::push(unsigned short value)
{
    pushInteger(value);
}
void CSerializer::push(short value)
{
    pushInteger(value);
}
void CSerializer::push(unsigned int value)
{
    pushInteger(value);
}
void CSerializer::push(int value)
{
    pushInteger(value);
}
void CSerializer::push(unsigned long value)
{
    pushInteger(value);
}
void CSerializer::push(long value)
{
    pushInteger(value);
}
void CSerializer::push(float value)
{
    pushRaw(value);
}
void CSerializer::push(double value)
{
    pushRaw(value);
}

void CSerializer::push(const void* data, unsigned n)
{
    // A zero-length push does nothing, even with a null pointer.
    if (n == 0)
        return;
    if (data == nullptr)
        throw std::invalid_argument("data cannot be nullptr");
    std::memcpy(take(n), data, n);
}

void CSerializer::push(const char* text)
{
    if (text == nullptr)
        throw std::invalid_argument("text cannot be nullptr");
    // The terminating NUL is written too: "abc" takes four bytes.
    push(static_cast<const void*>(text), static_cast<unsigned>(std::strlen(text) + 1));
}

unsigned CSerializer::push(const std::string& text, bool withLength)
{
    // Checked in full before the 4-byte prefix goes out, so a string that does not fit leaves no
    // prefix behind.
    const unsigned long total = text.size() + (withLength ? 4u : 0u);
    if (total > writable())
        throw std::runtime_error(NoSpace);
    if (withLength)
        pushInteger(static_cast<unsigned int>(text.size()));
    push(static_cast<const void*>(text.data()), static_cast<unsigned>(text.size()));
    // Answers the total bytes written so far, not just this string's.
    return length;
}

void CSerializer::pop(unsigned char& value)
{
    popInteger(value);
}
void CSerializer::pop(signed char& value)
{
    popInteger(value);
}
void CSerializer::pop(bool& value)
{
    unsigned char byte = 0;
    popInteger(byte);
    value = byte != 0;
}
void CSerializer::pop(unsigned short& value)
{
    popInteger(value);
}
void CSerializer::pop(short& value)
{
    popInteger(value);
}
void CSerializer::pop(unsigned int& value)
{
    popInteger(value);
}
void CSerializer::pop(int& value)
{
    popInteger(value);
}
void CSerializer::pop(unsigned long& value)
{
    popInteger(value);
}
void CSerializer::pop(long& value)
{
    popInteger(value);
}
void CSerializer::pop(float& value)
{
    popRaw(value);
}
void CSerializer::pop(double& value)
{
    popRaw(value);
}

void CSerializer::pop(void* data, unsigned n)
{
    if (n == 0)
        return;
    if (data == nullptr)
        throw std::invalid_argument("data cannot be nullptr");
    std::memcpy(data, give(n), n);
}

void CSerializer::pop(std::string& text)
{
    if (readable() < 4)
        throw std::runtime_error(NoData);
    // The 4-byte length is read without consuming it, so a bad length leaves the cursor where it
    // was: with readable() at 10 and a prefix of 7, 7 > 6 throws.
    const unsigned n = loadBigEndian<unsigned int>(cursor);
    if (n > readable() - 4)
        throw std::runtime_error(NoData);
    give(4);
    pop(text, n);
}

void CSerializer::pop(std::string& text, unsigned n)
{
    const unsigned char* at = give(n);
    // Copies exactly n bytes, NULs included; no terminator is looked for.
    text.assign(reinterpret_cast<const char*>(at), n);
}
} // namespace KtxUtils
