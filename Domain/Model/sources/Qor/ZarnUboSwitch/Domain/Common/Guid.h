#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Common
{

// 16-byte identifier: the ticket of every command and the id of every task.
class Guid
{
public:
    static constexpr std::size_t Size = 16;
    static constexpr std::size_t TextLength = 36;

    Guid();
    Guid(const unsigned char* bytes, std::uint64_t length);

    static const Guid& Empty();
    static Guid Generate();
    static Guid FromString(const char* text, std::uint64_t length);
    static Guid FromString(const std::string& text);

    // Writes the text form and its terminating zero only into a buffer of more than 36 characters.
    char* ToString(char* buffer, std::uint64_t size) const;
    std::string ToString() const;
    unsigned char* ToBinary(unsigned char* buffer, std::uint64_t length) const;

    bool IsEmpty() const;

    friend bool operator==(const Guid& left, const Guid& right);
    friend bool operator!=(const Guid& left, const Guid& right);
    friend bool operator<(const Guid& left, const Guid& right);
    friend bool operator>(const Guid& left, const Guid& right);
    friend bool operator<=(const Guid& left, const Guid& right);
    friend bool operator>=(const Guid& left, const Guid& right);

    static std::mutex guidGeneratorMutex;

private:
    unsigned char m_bytes[Size];
};

} // namespace Qor::ZarnUboSwitch::Domain::Common
