#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

namespace Qor::Snmp
{

// The AgentX sub-agent "zarnubo-snmpd": registers the private MIB, serves the
// master agent until SIGTERM or SIGINT, then shuts down.
class SnmpSubAgent
{
public:
    // An empty path logs to standard error; otherwise the file is appended to.
    // When that file is the one behind standard output, net-snmp writes there
    // and afterLine, if set, runs after each complete line it wrote.
    explicit SnmpSubAgent(const std::string& logFilePath, std::function<void()> afterLine = {});

    void Run();

private:
    std::string m_logFilePath;
    int32_t m_agentx;
    int32_t m_syslog;
    std::function<void()> m_afterLine;
};

} // namespace Qor::Snmp

extern volatile sig_atomic_t keep_running;
extern "C" void stop_server(int signalNumber);
