#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The items joined by single blanks.
std::string ToString(const std::vector<std::string>& items);

namespace TextForm
{

// The most bytes of one value a log or trace line shows; a longer value is cut there and
// followed by Cut's mark with its full length, so that one value cannot flood the log.
constexpr std::size_t MaxValueLength = 4096;

// "... (" + the full length + " bytes)", the mark after a value cut at MaxValueLength.
std::string CutMark(std::size_t fullLength);

// The text itself, cut at MaxValueLength bytes and marked with its full length.
std::string Cut(const std::string& text);

// Texts come from outside (the wire, the backend): control characters are written as \xHH
// so that a trace line stays one line and cannot carry terminal controls. Cut at
// MaxValueLength bytes.
std::string Escape(const std::string& text);

// Escape, but one line break that ends the text stays as it is: the facade's
// error texts end with their own.
std::string EscapeLine(const std::string& text);

// Two upper-case hexadecimal digits per byte, high half first. Cut at MaxValueLength
// bytes of input.
std::string Hex(const std::string& bytes);

std::string Of(bool value);
// A signed 8-bit number prints as its 16-bit unsigned form after sign extension.
std::string Of(std::int8_t value);
std::string Of(std::int16_t value);
std::string Of(std::int32_t value);
std::string Of(std::int64_t value);
std::string Of(const std::string& value);
std::string Of(const std::vector<std::string>& values);

template <typename Enum, typename = std::enable_if_t<std::is_enum_v<Enum>>>
std::string Of(Enum value)
{
    return ToString(value);
}

template <typename Record>
auto Of(const Record& record) -> decltype(record.ToString())
{
    return record.ToString();
}

// Builds a one-line text form: a start, then labelled parts "label value]".
class Builder
{
public:
    explicit Builder(std::string start = std::string())
        : m_text(std::move(start))
    {
    }

    template <typename T>
    Builder& Part(const char* label, const T& value)
    {
        m_text.append(label).append(Of(value)).append("]");
        return *this;
    }

    // Written only when the field is set.
    template <typename T>
    Builder& Part(const char* label, const BaseTypes::Optional<T>& value)
    {
        if (value.IsSet())
        {
            Part(label, value.ThisRef());
        }
        return *this;
    }

    Builder& Raw(const std::string& text)
    {
        m_text.append(text);
        return *this;
    }

    std::string Text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace TextForm
} // namespace Qor::ZarnUboSwitch::Domain::Dto
