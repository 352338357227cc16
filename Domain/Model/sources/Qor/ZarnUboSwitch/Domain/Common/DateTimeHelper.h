#pragma once

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Common
{

// Date texts of times in seconds since 1970-01-01 UTC.
class DateTimeHelper
{
public:
    // Reads "%4d-%2d-%2dT%2d:%2d:%2dZ" as UTC; throws std::runtime_error "invalid date <text>".
    static std::int64_t Parse(const std::string& text);

    // At most 24 characters; throw std::runtime_error "cannot convert date <time>".
    static std::string ToString(std::int64_t time, const std::string& pattern);
    static std::string ToString(std::int64_t time);
    static std::string ToLocalDateString(std::int64_t time, const std::string& pattern);
    static std::string ToLocalDateString(std::int64_t time);

    DateTimeHelper() = delete;
};

} // namespace Qor::ZarnUboSwitch::Domain::Common
