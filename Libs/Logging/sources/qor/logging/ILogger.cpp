/*
 * Maps the six exact, case-sensitive level names to their ILogger::Level values and returns NoLog
 * for any other word.
 */
#include "qor/logging/ILogger.h"

namespace qor {
namespace logging {

ILogger::Level ILogger::FromString(std::string const& word)
{
    if (word == "Trace") return Trace;
    if (word == "Debug") return Debug;
    if (word == "Info") return Info;
    if (word == "Warning") return Warning;
    if (word == "Error") return Error;
    if (word == "Fatal") return Fatal;
    return NoLog;
}

} // namespace logging
} // namespace qor
