#pragma once

#include "Support/ChildProcess.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QorSystemTest
{

// 127.0.2.<base + position of the running test's name in names>, so the
// tests of one program, run in parallel, never share an address.
std::string LoopbackAddressFor(const std::vector<std::string>& names, int base);

// A private net-snmp master agent and the sub-agent's configuration, all in
// one temporary folder: the master listens on udp:<address>:<port> and on
// <folder>/ax.sock for AgentX.
class SnmpSetup
{
public:
    SnmpSetup(std::string address, int port);
    ~SnmpSetup();

    void StartMaster();
    void StopMaster();
    // The sub-agent host over a filled store; an empty log path logs to stderr.
    void StartSubAgent(const std::string& logPath = {}, bool churn = false);
    // Any program as the sub-agent (the monitoring daemon), with the same settings.
    void StartSubAgentProgram(std::vector<std::string> arguments);
    bool StopSubAgent(std::chrono::milliseconds bound);

    // Runs an snmp tool (snmpget, snmpwalk...) against the master; returns its output.
    std::string Tool(const std::string& tool, const std::string& arguments) const;
    // Polls until the sub-agent's objects answer.
    bool WaitUntilServed(std::chrono::seconds bound) const;

    std::string Folder() const { return m_folder; }
    std::string Target() const { return m_address + ":" + std::to_string(m_port); }
    std::string SubAgentErrors() const;

private:
    std::string m_folder;
    std::string m_address;
    int m_port;
    std::unique_ptr<QorTest::ChildProcess> m_master;
    std::unique_ptr<QorTest::ChildProcess> m_subAgent;
};

// The private MIB's root, as snmpwalk -On prints it.
extern const std::string PrivateMib;

// One value per line of `-On` tool output below PrivateMib: OID (relative to
// the MIB) to "TYPE: value". The tools print an empty text as "" without its
// type; it is given back as STRING: "".
std::map<std::string, std::string> ParseWalk(const std::string& output);

} // namespace QorSystemTest
