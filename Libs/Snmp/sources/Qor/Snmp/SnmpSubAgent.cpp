#include "Qor/Snmp/SnmpSubAgent.h"

#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/Snmp/MibModule.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

volatile sig_atomic_t keep_running = 0;

extern "C" void stop_server(int)
{
    keep_running = 0;
}

namespace Qor::Snmp
{

namespace
{

constexpr const char* AgentName = "zarnubo-snmpd";

// Wakes the request loop every second, so a signal that lands between the
// flag test and the wait still ends the loop within about a second.
void Tick(unsigned int, void*) {}

void InitializeObjects()
{
    init_qorSwitchZarnUboNbEthernetInterfaces();
    init_qorSwitchZarnUboEthernetInterfacesTable();
    init_qorSwitchZarnUboNbPRSInterfaces();
    init_qorSwitchZarnUboPRSInterfacesTable();
    init_qorSwitchZarnUboNbPTPs();
    init_qorSwitchZarnUboPTPsTable();
    init_qorSwitchZarnUboLLDPLocalChassisId();
    init_qorSwitchZarnUboLLDPLocalManufacturer();
    init_qorSwitchZarnUboLLDPLocalDeviceName();
    init_qorSwitchZarnUboLLDPLocalIPManagementAddress();
    init_qorSwitchZarnUboLLDPLocalDeviceVersion();
    init_qorSwitchZarnUboLLDPLocalSerialNumber();
    init_qorSwitchZarnUboNbHardwareInfos();
    init_qorSwitchZarnUboHardwareInfosTable();
    init_qorSwitchZarnUboConfigCurrentConfigName();
    init_qorSwitchZarnUboConfigCurrentConfigState();
    init_qorSwitchZarnUboNbLAGInterfaces();
    init_qorSwitchZarnUboLAG1InterfaceName();
    init_qorSwitchZarnUboLAG1InterfaceStatus();
    init_qorSwitchZarnUboLAG1InterfaceVlanId();
    init_qorSwitchZarnUboLAG1InterfaceVlanIds();
    init_qorSwitchZarnUboLAG1InterfaceNbEthernetPorts();
    init_qorSwitchZarnUboLAG1InterfaceEthernetPortsTable();
    init_qorSwitchZarnUboLAG2InterfaceName();
    init_qorSwitchZarnUboLAG2InterfaceStatus();
    init_qorSwitchZarnUboLAG2InterfaceVlanId();
    init_qorSwitchZarnUboLAG2InterfaceVlanIds();
    init_qorSwitchZarnUboLAG2InterfaceNbEthernetPorts();
    init_qorSwitchZarnUboLAG2InterfaceEthernetPortsTable();
    init_qorSwitchZarnUboLAG3InterfaceName();
    init_qorSwitchZarnUboLAG3InterfaceStatus();
    init_qorSwitchZarnUboLAG3InterfaceVlanId();
    init_qorSwitchZarnUboLAG3InterfaceVlanIds();
    init_qorSwitchZarnUboLAG3InterfaceNbEthernetPorts();
    init_qorSwitchZarnUboLAG3InterfaceEthernetPortsTable();
}

// True when the path names the file behind standard output: the daemon's
// redirect file, which the output redirection moves aside and begins anew.
bool IsStandardOutput(const std::string& path)
{
    struct stat file;
    struct stat output;
    return ::stat(path.c_str(), &file) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 && file.st_dev == output.st_dev &&
           file.st_ino == output.st_ino;
}

// net-snmp's own standard-output handler, then the hook in the handler's
// magic once the text ends a line. One text at a time, so that the hook sees
// the file with the whole line in it: the agent thread's own net-snmp
// messages do not hold SnmpLogMutex.
int WriteToStandardOutput(netsnmp_log_handler* handler, int priority, const char* text)
{
    static std::mutex writing;
    std::lock_guard<std::mutex> guard(writing);
    const int written = log_handler_stdouterr(handler, priority, text);
    std::fflush(stdout);
    const auto* afterLine = static_cast<const std::function<void()>*>(handler->magic);
    const std::size_t length = std::strlen(text);
    if (afterLine != nullptr && *afterLine && length > 0 && text[length - 1] == '\n')
    {
        (*afterLine)();
    }
    return written;
}

void EnableLog(const std::string& path, std::function<void()>* afterLine)
{
    if (path.empty())
    {
        snmp_enable_stderrlog();
    }
    else if (IsStandardOutput(path))
    {
        // Through standard output, whose descriptor follows every split of the
        // redirection; a handle of net-snmp's own would stay on the moved-aside file.
        netsnmp_log_handler* handler = netsnmp_register_loghandler(NETSNMP_LOGHANDLER_STDOUT, LOG_DEBUG);
        if (handler != nullptr)
        {
            handler->imagic = 1;
            handler->handler = WriteToStandardOutput;
            handler->magic = afterLine;
        }
    }
    else
    {
        snmp_enable_filelog(path.c_str(), 1);
    }
}

// The objects are registered by OID: no MIB directory is searched and no
// module is loaded, so a start logs none of the system MIB files' warnings.
void ReadNoMibFiles()
{
    netsnmp_set_mib_directory("");
    char modules[] = "mibs :";
    netsnmp_config_remember(modules);
}

} // namespace

SnmpSubAgent::SnmpSubAgent(const std::string& logFilePath, std::function<void()> afterLine)
    : m_logFilePath(logFilePath),
      m_agentx(1),
      m_syslog(0),
      m_afterLine(std::move(afterLine))
{
}

void SnmpSubAgent::Run()
{
    {
        std::lock_guard<std::mutex> guard(Qor::Monitoring::SnmpLogMutex());
        EnableLog(m_logFilePath, &m_afterLine);
    }
    // Before the master learns of us: the agent may answer requests while it
    // registers, and a SIGTERM then must still end it through its shutdown.
    keep_running = 1;
    signal(SIGTERM, stop_server);
    signal(SIGINT, stop_server);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, m_agentx);
    ReadNoMibFiles();
    init_agent(AgentName);
    InitializeObjects();
    init_snmp(AgentName);

    const unsigned int tick = snmp_alarm_register(1, SA_REPEAT, Tick, nullptr);
    Qor::Monitoring::SnmpLog(LOG_INFO, "zarnubo-snmpd is up and running.\n");

    while (keep_running != 0)
    {
        agent_check_and_process(1);
    }

    snmp_alarm_unregister(tick);
    shutdown_qorSwitchZarnUboEthernetInterfacesTable();
    shutdown_qorSwitchZarnUboPRSInterfacesTable();
    shutdown_qorSwitchZarnUboPTPsTable();
    shutdown_qorSwitchZarnUboHardwareInfosTable();
    shutdown_qorSwitchZarnUboLAG1InterfaceEthernetPortsTable();
    shutdown_qorSwitchZarnUboLAG2InterfaceEthernetPortsTable();
    shutdown_qorSwitchZarnUboLAG3InterfaceEthernetPortsTable();
    Qor::Monitoring::SnmpLog(LOG_INFO, "zarnubo-snmpd is shutdowning.\n");
    std::lock_guard<std::mutex> guard(Qor::Monitoring::SnmpLogMutex());
    snmp_shutdown(AgentName);
}

} // namespace Qor::Snmp
