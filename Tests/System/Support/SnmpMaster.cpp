/*
 * Runs a private net-snmp master agent and a sub-agent for a test, all under one temporary folder.
 * The constructor writes the master's and the sub-agent's configuration files. StartMaster and
 * StartSubAgentProgram launch children whose environment points their persistent state and
 * configuration into that folder. Tool runs command-line SNMP tools against the master, and
 * ParseWalk turns their numeric output into a map. The destructor stops the sub-agent before the
 * master and then removes the folder.
 */
#include "Support/SnmpMaster.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Support/ChildCommand.h"

namespace QorSystemTest
{

std::string LoopbackAddressFor(const std::vector<std::string>& names, int base)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = info != nullptr ? info->name() : "";
    int position = 0;
    while (position < static_cast<int>(names.size()) && names[static_cast<std::size_t>(position)] != name)
    {
        ++position;
    }
    return "127.0.2." + std::to_string(base + position);
}

SnmpSetup::SnmpSetup(std::string address, int port)
    : m_address(std::move(address)),
      m_port(port)
{
    // A writable array, because mkdtemp replaces the XXXXXX in place.
    char pattern[] = "/tmp/qor-snmp-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
    {
        throw std::runtime_error("mkdtemp failed");
    }
    m_folder = pattern;
    std::ofstream(m_folder + "/snmpd.conf") << "master agentx\n"
                                            << "agentXSocket unix:" << m_folder << "/ax.sock\n"
                                            << "agentaddress udp:" << m_address << ":" << m_port << "\n"
                                            << "rocommunity public 127.0.0.0/8\n"
                                            << "rwcommunity private 127.0.0.0/8\n";
    // The sub-agent finds this file because SNMPCONFPATH points at the folder. A ping interval of
    // 1 makes it check its AgentX link every second.
    std::ofstream(m_folder + "/zarnubo-snmpd.conf") << "agentXSocket unix:" << m_folder << "/ax.sock\n"
                                                    << "agentxPingInterval 1\n";
}

SnmpSetup::~SnmpSetup()
{
    // The sub-agent is released before the master, and the folder is removed only after both.
    m_subAgent.reset();
    m_master.reset();
    std::system(("rm -rf '" + m_folder + "'").c_str());
}

namespace
{

// A child of the setup: extra environment, output and error appended to files.
std::unique_ptr<QorTest::ChildProcess> StartChild(std::vector<std::string> arguments,
                                                  std::vector<std::string> environment, const std::string& outputPath,
                                                  const std::string& errorPath)
{
    QorTest::ChildLaunch launch;
    launch.arguments = std::move(arguments);
    launch.environment = std::move(environment);
    launch.outputFile = outputPath;
    launch.errorFile = errorPath;
    launch.appendOutput = true;
    return std::make_unique<QorTest::ChildProcess>(std::move(launch));
}

} // namespace

void SnmpSetup::StartMaster()
{
    StopMaster();
    // The old master is stopped first. -f keeps snmpd in the foreground, -Lo logs to standard
    // output, and -C ignores the default configuration files. Output and errors both go to
    // master.log.
    m_master =
        StartChild({"snmpd", "-f", "-Lo", "-C", "-c", m_folder + "/snmpd.conf"},
                   {"SNMP_PERSISTENT_DIR=" + m_folder + "/master"}, m_folder + "/master.log", m_folder + "/master.log");
}

void SnmpSetup::StopMaster()
{
    m_master.reset();
}

void SnmpSetup::StartSubAgent(const std::string& logPath, bool churn)
{
    // "-" stands for no log file. With churn, a third argument is added.
    std::vector<std::string> arguments{QOR_SNMP_SUBAGENT_HOST, logPath.empty() ? "-" : logPath};
    if (churn)
    {
        arguments.push_back("churn");
    }
    StartSubAgentProgram(std::move(arguments));
}

void SnmpSetup::StartSubAgentProgram(std::vector<std::string> arguments)
{
    // Resetting first destroys the old sub-agent before the new one starts; a plain assignment
    // would start the new one while the old still runs.
    m_subAgent.reset();
    m_subAgent =
        StartChild(std::move(arguments), {"SNMPCONFPATH=" + m_folder, "SNMP_PERSISTENT_DIR=" + m_folder + "/subagent"},
                   m_folder + "/subagent.out", m_folder + "/subagent.err");
}

bool SnmpSetup::StopSubAgent(std::chrono::milliseconds bound)
{
    // A missing sub-agent counts as ended. One that outlives the bound stays owned, so it is not
    // released.
    const bool ended = m_subAgent == nullptr || m_subAgent->Stop(SIGTERM, bound).ended;
    if (ended)
    {
        m_subAgent.reset();
    }
    return ended;
}

std::string SnmpSetup::Tool(const std::string& tool, const std::string& arguments) const
{
    // -On prints numeric OIDs, -r 0 disables retries, -t 3 waits three seconds, and 2>&1 puts
    // errors into the returned text. The arguments are placed unquoted into the shell command.
    return QorTest::CommandOutput(tool + " -On -r 0 -t 3 -v2c " + arguments + " 2>&1");
}

bool SnmpSetup::WaitUntilServed(std::chrono::seconds bound) const
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end)
    {
        const std::string out =
            Tool("snmpget", "-c public " + m_address + ":" + std::to_string(m_port) + " 1.3.6.1.4.1.8642.3.5.1.1.1.0");
        if (out.find("Counter32:") != std::string::npos)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

std::string SnmpSetup::SubAgentErrors() const
{
    std::ifstream in(m_folder + "/subagent.err");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string PrivateMib = ".1.3.6.1.4.1.8642.3.5.1";

std::map<std::string, std::string> ParseWalk(const std::string& output)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        const auto equals = line.find(" = ");
        // For example, ".1.3.6.1.4.1.8642.3.5.1.2.0 = INTEGER: 5" gives key ".2.0" and value
        // "INTEGER: 5". Lines outside the prefix or without " = " are skipped, and a repeated OID
        // keeps its last value.
        if (line.compare(0, PrivateMib.size(), PrivateMib) == 0 && equals != std::string::npos)
        {
            const std::string value = line.substr(equals + 3);
            values[line.substr(PrivateMib.size(), equals - PrivateMib.size())] =
                value == "\"\"" ? "STRING: \"\"" : value;
        }
    }
    return values;
}

} // namespace QorSystemTest
