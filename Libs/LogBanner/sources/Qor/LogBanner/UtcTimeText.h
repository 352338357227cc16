#pragma once

#include <ctime>
#include <string>

namespace Qor
{
namespace LogBanner
{

// The time as UTC in the C library's asctime form, without its newline
// ("Sun Sep 16 01:03:52 1973", 24 characters).
std::string UtcTimeText(std::time_t time);

} // namespace LogBanner
} // namespace Qor
