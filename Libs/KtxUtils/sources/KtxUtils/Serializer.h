#pragma once

#include <string>

namespace KtxUtils
{
// A big-endian cursor over a caller-owned buffer. Writing takes from space and
// adds to length; reading (after rewind) takes from length. Nothing is ever
// written or read outside the buffer: an operation that does not fit throws
// std::runtime_error and changes nothing.
class CSerializer
{
public:
    CSerializer(unsigned char* buffer, unsigned size, unsigned payload);
    virtual ~CSerializer() = default;

    void clear();
    void rewind(unsigned n);
    int forward(unsigned n);

    void push(unsigned char value);
    void push(signed char value);
    void push(bool value);
    void push(unsigned short value);
    void push(short value);
    void push(unsigned int value);
    void push(int value);
    void push(unsigned long value);
    void push(long value);
    void push(float value);
    void push(double value);
    void push(const void* data, unsigned n);
    void push(const char* text);
    unsigned push(const std::string& text, bool withLength);

    void pop(unsigned char& value);
    void pop(signed char& value);
    void pop(bool& value);
    void pop(unsigned short& value);
    void pop(short& value);
    void pop(unsigned int& value);
    void pop(int& value);
    void pop(unsigned long& value);
    void pop(long& value);
    void pop(float& value);
    void pop(double& value);
    void pop(void* data, unsigned n);
    void pop(std::string& text);
    void pop(std::string& text, unsigned n);

    unsigned char* buffer;
    unsigned size;
    unsigned char* cursor;
    unsigned space;
    unsigned length;

private:
    unsigned writable() const;
    unsigned readable() const;
    unsigned char* take(unsigned n);
    const unsigned char* give(unsigned n);
    template <typename T>
    void pushInteger(T value);
    template <typename T>
    void popInteger(T& value);
    template <typename T>
    void pushRaw(T value);
    template <typename T>
    void popRaw(T& value);

    bool reading = false;
};
} // namespace KtxUtils
