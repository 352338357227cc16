#pragma once

#include <cstdarg>
#include <cstdint>

namespace QorSwitchApi
{
namespace Cli
{

// A logger receives the caller's further arguments as one list.
using Logger_t = void (*)(uint32_t severity, char const* format, va_list arguments);

// The installed logger (none: messages are dropped) and the highest
// severity number passed on to it (0 to 6).
extern Logger_t pLog;
extern uint32_t MinSeverity;

void Log(uint32_t severity, char const* format, ...) __attribute__((format(printf, 2, 3)));
void SetLogger(Logger_t logger);
// 0, or -1 (threshold unchanged) for a severity above 6.
int SetMinimumSeverity(uint32_t severity);

// Output functions for the Thrift library's global output.
void empty(char const* message);
void redirect(char const* message);
// The library's own messages are dropped / become Log calls of severity 1.
void libthriftDisableGlobalOutput();
void libthriftRedirectGlobalOutput();

} // namespace Cli
} // namespace QorSwitchApi

namespace console
{
// Initialisation hook of the console; does nothing.
int console_init();
} // namespace console
