#pragma once

#include <string>

namespace Qor
{
namespace Spd
{
namespace Logger
{

// Identification texts of the logging library.
class SpdLoggerInfo
{
public:
    static std::string ProjectName();
    static std::string Version();
    static std::string Build();
    // The current local time of day ("%X").
    static std::string DateTime();
};

} // namespace Logger
} // namespace Spd
} // namespace Qor
