/*
 * Wraps net-snmp's variadic logger so that every message is written while one process-wide mutex,
 * built on first use, is held.
 */
#include "Qor/Monitoring/SnmpLogMutex.h"

#include <cstdarg>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace Qor::Monitoring
{

std::mutex& SnmpLogMutex()
{
    static std::mutex mutex;
    return mutex;
}

void SnmpLog(int priority, const char* format, ...)
{
    std::lock_guard<std::mutex> guard(SnmpLogMutex());
    va_list arguments;
    va_start(arguments, format);
    snmp_vlog(priority, format, arguments);
    va_end(arguments);
}

} // namespace Qor::Monitoring
