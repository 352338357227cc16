/*
 * Converts between seconds since 1970 and date texts. Parse reads the fixed UTC pattern with
 * sscanf and turns it into seconds with timegm. Both ToString and ToLocalDateString go through the
 * shared Format helper, which breaks the time down either as UTC or as local time before calling
 * strftime.
 */
#include "Qor/ZarnUboSwitch/Domain/Common/DateTimeHelper.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Qor::ZarnUboSwitch::Domain::Common
{

namespace
{

// Holds 24 characters plus the terminating zero from strftime. A longer result makes strftime
// return 0, so Format throws.
constexpr std::size_t FormatBufferSize = 25;

std::string Format(std::int64_t time, const std::string& pattern, bool local)
{
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm broken{};
    const bool brokenDown = local ? localtime_r(&value, &broken) != nullptr : gmtime_r(&value, &broken) != nullptr;
    char buffer[FormatBufferSize];
    // If the breakdown fails, strftime is skipped so that both failures reach the single throw
    // below. A pattern that expands to nothing also gives 0 and throws.
    const std::size_t length = brokenDown ? std::strftime(buffer, sizeof(buffer), pattern.c_str(), &broken) : 0;
    if (length == 0)
    {
        throw std::runtime_error("cannot convert date " + std::to_string(time));
    }
    return std::string(buffer, length);
}

} // namespace

std::int64_t DateTimeHelper::Parse(const std::string& text)
{
    std::tm broken{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &broken.tm_year, &broken.tm_mon, &broken.tm_mday,
                    &broken.tm_hour, &broken.tm_min, &broken.tm_sec) != 6)
    {
        throw std::runtime_error("invalid date " + text);
    }
    // sscanf stores calendar numbers, but tm counts years from 1900 and months from 0. For
    // example, "1970-01-02T00:00:00Z" becomes year 70, month 0, day 2, and timegm returns 86400.
    broken.tm_year -= 1900;
    broken.tm_mon -= 1;
    broken.tm_isdst = -1;
    return static_cast<std::int64_t>(timegm(&broken));
}

std::string DateTimeHelper::ToString(std::int64_t time, const std::string& pattern)
{
    return Format(time, pattern, false);
}

std::string DateTimeHelper::ToString(std::int64_t time)
{
    return ToString(time, "%Y-%m-%dT%H:%M:%SZ");
}

std::string DateTimeHelper::ToLocalDateString(std::int64_t time, const std::string& pattern)
{
    return Format(time, pattern, true);
}

std::string DateTimeHelper::ToLocalDateString(std::int64_t time)
{
    return ToLocalDateString(time, "%Y-%m-%dT%H:%M:%S");
}

} // namespace Qor::ZarnUboSwitch::Domain::Common
