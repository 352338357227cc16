/*
 * Routes the CLI's log calls through one installed function pointer, passing on only severities at
 * or below a threshold (default 3, settable from 0 to 6), and points the Thrift library's global
 * output at either a no-op or Log with severity 1.
 */
#include "QorSwitchApi/Cli/LogHook.h"

#include <string>

#include <thrift/Thrift.h>

namespace QorSwitchApi
{
namespace Cli
{

namespace
{
constexpr uint32_t HighestSeverity = 6;
constexpr uint32_t LibraryMessageSeverity = 1;
} // namespace

Logger_t pLog = nullptr;
uint32_t MinSeverity = 3;

void Log(uint32_t severity, char const* format, ...)
{
    // With no logger set, every message is dropped; with the threshold at 3, severity 4 is dropped
    // while 0 to 3 pass.
    if (pLog == nullptr || severity > MinSeverity)
    {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    pLog(severity, format, arguments);
    va_end(arguments);
}

void SetLogger(Logger_t logger)
{
    pLog = logger;
}

int SetMinimumSeverity(uint32_t severity)
{
    if (severity > HighestSeverity)
    {
        return -1;
    }
    MinSeverity = severity;
    return 0;
}

void empty(char const*) {}

void redirect(char const* message)
{
    Log(LibraryMessageSeverity, "%s", message);
}

void libthriftDisableGlobalOutput()
{
    apache::thrift::GlobalOutput.setOutputFunction(&empty);
}

void libthriftRedirectGlobalOutput()
{
    apache::thrift::GlobalOutput.setOutputFunction(&redirect);
}

} // namespace Cli
} // namespace QorSwitchApi

namespace console
{
int console_init()
{
    return 0;
}
} // namespace console
