#include "Support/SnmpMaster.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "ChildCommand.h"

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

SnmpChild::SnmpChild(std::vector<std::string> arguments, std::vector<std::string> environment,
                     const std::string& outputPath, const std::string& errorPath)
{
    m_pid = fork();
    if (m_pid < 0)
    {
        throw std::runtime_error("fork failed");
    }
    if (m_pid == 0)
    {
        int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(out, 1);
        dup2(err, 2);
        for (auto& setting : environment)
        {
            putenv(setting.data());
        }
        std::vector<char*> argv;
        for (auto& argument : arguments)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
}

SnmpChild::~SnmpChild()
{
    if (!Stop(SIGTERM, std::chrono::seconds(3)))
    {
        Stop(SIGKILL, std::chrono::seconds(3));
    }
}

bool SnmpChild::Stop(int signalNumber, std::chrono::milliseconds bound)
{
    if (m_pid <= 0)
    {
        return true;
    }
    kill(m_pid, signalNumber);
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end)
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        {
            m_pid = -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

SnmpSetup::SnmpSetup(std::string address, int port)
    : m_address(std::move(address)),
      m_port(port)
{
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
    std::ofstream(m_folder + "/zarnubo-snmpd.conf") << "agentXSocket unix:" << m_folder << "/ax.sock\n"
                                                    << "agentxPingInterval 1\n";
}

SnmpSetup::~SnmpSetup()
{
    delete m_subAgent;
    delete m_master;
    std::system(("rm -rf '" + m_folder + "'").c_str());
}

void SnmpSetup::StartMaster()
{
    StopMaster();
    m_master = new SnmpChild({"snmpd", "-f", "-Lo", "-C", "-c", m_folder + "/snmpd.conf"},
                             {"SNMP_PERSISTENT_DIR=" + m_folder + "/master"}, m_folder + "/master.log",
                             m_folder + "/master.log");
}

void SnmpSetup::StopMaster()
{
    delete m_master;
    m_master = nullptr;
}

void SnmpSetup::StartSubAgent(const std::string& logPath, bool churn)
{
    std::vector<std::string> arguments{QOR_SNMP_SUBAGENT_HOST, logPath.empty() ? "-" : logPath};
    if (churn)
    {
        arguments.push_back("churn");
    }
    StartSubAgentProgram(std::move(arguments));
}

void SnmpSetup::StartSubAgentProgram(std::vector<std::string> arguments)
{
    delete m_subAgent;
    m_subAgent = new SnmpChild(QorTest::ChildCommand(std::move(arguments)),
                               {"SNMPCONFPATH=" + m_folder, "SNMP_PERSISTENT_DIR=" + m_folder + "/subagent"},
                               m_folder + "/subagent.out", m_folder + "/subagent.err");
}

bool SnmpSetup::StopSubAgent(std::chrono::milliseconds bound)
{
    const bool ended = m_subAgent == nullptr || m_subAgent->Stop(SIGTERM, bound);
    if (ended)
    {
        delete m_subAgent;
        m_subAgent = nullptr;
    }
    return ended;
}

std::string SnmpSetup::Tool(const std::string& tool, const std::string& arguments) const
{
    const std::string command = tool + " -On -r 0 -t 3 -v2c " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return output;
    }
    char buffer[4096];
    std::size_t size;
    while ((size = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
    {
        output.append(buffer, size);
    }
    pclose(pipe);
    return output;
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
