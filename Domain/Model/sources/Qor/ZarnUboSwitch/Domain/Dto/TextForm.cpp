/*
 * Turns values into log text that Builder assembles: strings get their control bytes written as
 * \xHH, byte strings become upper-case hex, and numbers and booleans become decimal or True/False.
 * Escaped and hex values stop after MaxValueLength input bytes and then carry CutMark's note of
 * the full length.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <algorithm>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// Each item is escaped and cut on its own; {"a","b"} gives "a b", an empty list gives "", and
// {"","x"} gives " x".
std::string ToString(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        if (index != 0)
        {
            text.push_back(' ');
        }
        text.append(TextForm::Escape(items[index]));
    }
    return text;
}

namespace TextForm
{

namespace
{

constexpr char UpperHexDigits[] = "0123456789ABCDEF";

// Writes the high four bits first: 0x0A gives "0A".
void AppendHexByte(std::string& text, unsigned char byte)
{
    text.push_back(UpperHexDigits[byte >> 4]);
    text.push_back(UpperHexDigits[byte & 0x0F]);
}

} // namespace

std::string CutMark(std::size_t fullLength)
{
    return "... (" + std::to_string(fullLength) + " bytes)";
}

// Does no escaping; a text of 5000 bytes gives its first 4096 bytes and then "... (5000 bytes)".
std::string Cut(const std::string& text)
{
    if (text.size() <= MaxValueLength)
    {
        return text;
    }
    return text.substr(0, MaxValueLength) + CutMark(text.size());
}

std::string Escape(const std::string& text)
{
    std::string escaped;
    // The limit counts input bytes, so an escaped result can be up to four times longer; the
    // reserve is only a first size.
    const std::size_t shown = std::min(text.size(), MaxValueLength);
    escaped.reserve(shown);
    for (const char character : text.substr(0, shown))
    {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7F)
        {
            escaped.append("\\x");
            AppendHexByte(escaped, byte);
        }
        else
        {
            escaped.push_back(character);
        }
    }
    // The mark reports the input length, not the escaped length.
    if (shown < text.size())
    {
        escaped.append(CutMark(text.size()));
    }
    return escaped;
}

std::string EscapeLine(const std::string& text)
{
    // The empty check comes first because back() on an empty string is undefined; "a\n\n" gives
    // "a\x0A" followed by a kept line break.
    if (text.empty() || text.back() != '\n')
    {
        return Escape(text);
    }
    return Escape(text.substr(0, text.size() - 1)) + '\n';
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    const std::size_t shown = std::min(bytes.size(), MaxValueLength);
    text.reserve(shown * 2);
    for (std::size_t index = 0; index < shown; ++index)
    {
        AppendHexByte(text, static_cast<unsigned char>(bytes[index]));
    }
    if (shown < bytes.size())
    {
        text.append(CutMark(bytes.size()));
    }
    return text;
}

std::string Of(bool value)
{
    return value ? "True" : "False";
}

std::string Of(std::int8_t value)
{
    // Sign extension, then an unsigned reading: -1 prints 65535 and 100 prints 100.
    return std::to_string(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
}

std::string Of(std::int16_t value)
{
    return std::to_string(value);
}

std::string Of(std::int32_t value)
{
    return std::to_string(value);
}

std::string Of(std::int64_t value)
{
    return std::to_string(value);
}

std::string Of(const std::string& value)
{
    return Escape(value);
}

std::string Of(const std::vector<std::string>& values)
{
    return ToString(values);
}

} // namespace TextForm
} // namespace Qor::ZarnUboSwitch::Domain::Dto
