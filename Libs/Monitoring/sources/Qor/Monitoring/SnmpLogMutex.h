#pragma once

#include <mutex>

namespace Qor::Monitoring
{

// Every snmp_log call of the process, and every change of net-snmp's log
// handlers (set-up, snmp_shutdown), holds this mutex: the collect thread logs
// while the agent thread may be replacing or freeing those handlers.
std::mutex& SnmpLogMutex();

// snmp_log under SnmpLogMutex(); the format is always a literal here.
void SnmpLog(int priority, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace Qor::Monitoring
