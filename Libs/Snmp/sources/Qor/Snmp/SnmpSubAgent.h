#pragma once

#include <csignal>
#include <cstdint>
#include <string>

namespace Qor::Snmp
{

// The AgentX sub-agent "zarnubo-snmpd": registers the private MIB, serves the
// master agent until SIGTERM or SIGINT, then shuts down.
class SnmpSubAgent
{
public:
    // An empty path logs to standard error; otherwise the file is appended to.
    explicit SnmpSubAgent(const std::string& logFilePath);

    void Run();

private:
    std::string m_logFilePath;
    int32_t m_agentx;
    int32_t m_syslog;
};

} // namespace Qor::Snmp

extern volatile sig_atomic_t keep_running;
extern "C" void stop_server(int signalNumber);
