/*
 * Drives every wire operation of the switch API and management services through a real client
 * connection to a server backed by FakeFacade, and checks which facade operation each one reaches.
 * QOR_CASE builds a table of cases, each holding a service name, the expected facade operation and
 * a lambda that makes one call. Reached clears the fake's list, runs the lambda and reports the
 * single name recorded. Further tests cover the monitoring server's subset of services, how facade
 * failures and exceptions reach the caller, the deprecated GeneralPurpose operations, version
 * strings, value round trips and pool sizes below one.
 */
#include "ServerTestSupport.h"

#include "Config.h"
#include "Ethernet.h"
#include "GeneralPurpose.h"
#include "HwMonitoring.h"
#include "Interfaces.h"
#include "LLDP.h"
#include "LagIf.h"
#include "Management.h"
#include "McRoute.h"
#include "Mirroring.h"
#include "Natting.h"
#include "PTP.h"
#include "PrsIf.h"
#include "VirtualInterfaces.h"
#include "Vlan.h"

#include <thrift/TApplicationException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitchService::Server::Testing
{
namespace
{

using apache::thrift::TApplicationException;
using QorSwitchApi::Header_t;

// One wire operation and the facade operation it must reach.
struct Case
{
    // The name the client passes to Connection::Service, which a refusing server quotes in its
    // error.
    std::string service;
    // The name FakeFacade records: the C++ method name, or the label chosen in its override, such
    // as ManagementGetVersion.
    std::string facadeOperation;
    // Makes exactly one call on a connection it does not own.
    std::function<void(const Connection&)> call;
};

// Builds a Case whose lambda makes a Client on the named service, gives it a default header h and
// runs the statements in the variadic part. Those statements may declare out-values and contain
// commas freely, because they all form the variadic arguments.
#define QOR_CASE(ServiceName, Client, FacadeOperation, ...)                                                            \
    Case                                                                                                               \
    {                                                                                                                  \
        ServiceName, FacadeOperation,                                                                                  \
            [](const Connection& connection)                                                                           \
        {                                                                                                              \
            Client c(connection.Service(ServiceName));                                                                 \
            Header_t h;                                                                                                \
            __VA_ARGS__;                                                                                               \
        }                                                                                                              \
    }

// Returns a value-initialized T, used to declare an out-value in one statement.
template <typename T>
T Out()
{
    return T();
}

// Cases for the fourteen switch API services. Client method names often differ from the facade's
// (Reset reaches ResetConfig, Delete reaches DeleteConfig or DeleteIfs), and each case pins down
// that mapping.
std::vector<Case> SwitchApiCases()
{
    using namespace QorSwitchApi;
    // Most arguments are defaults, but some negative or list values (-1, -3, {10, -2}) show that
    // they still get through to the facade; GetUserFlags returns its value directly instead of
    // through an out-value.
    return
    {
        QOR_CASE("Config", ConfigClient, "ListConfigFile", auto r = Out<std::vector<ConfigFile_t>>();
                 c.ListConfigFile(r, h, ConfigType_t::All)),
            QOR_CASE("Config", ConfigClient, "GetCurrentConfig", ConfigFile_t r; c.GetCurrentConfig(r, h)),
            QOR_CASE("Config", ConfigClient, "ResetConfig", c.Reset(h)),
            QOR_CASE("Config", ConfigClient, "LoadConfig", c.LoadConfig(h, ConfigFile_t())),
            QOR_CASE("Config", ConfigClient, "LoadFactoryDefault", c.LoadFactoryDefault(h)),
            QOR_CASE("Config", ConfigClient, "SaveRunningConfig2StartUpConfig", c.SaveRunningConfig2StartUpConfig(h)),
            QOR_CASE("Config", ConfigClient, "BackupRunningConfig", c.BackupRunningConfig(h, ConfigFile_t())),
            QOR_CASE("Config", ConfigClient, "DeleteConfig", c.Delete(h, ConfigFile_t())),
            QOR_CASE("Config", ConfigClient, "RenameConfig", c.Rename(h, ConfigFile_t(), ConfigFile_t())),
            QOR_CASE("Config", ConfigClient, "CopyConfig", c.Copy(h, ConfigFile_t(), ConfigFile_t())),
            QOR_CASE("Config", ConfigClient, "SetConfigComment", c.SetConfigComment(h, ConfigFile_t())),
            QOR_CASE("Config", ConfigClient, "GetConfigComment", std::string r;
                     c.GetConfigComment(r, h, ConfigFile_t())),
            QOR_CASE("Ethernet", EthernetClient, "ConfigureEth", c.Configure(h, EthConfig_t(), {"eth0"})),
            QOR_CASE("Ethernet", EthernetClient, "GetEthInfo", auto r = Out<std::vector<EthInfo_t>>();
                     c.GetEthInfo(r, h, {"eth0"})),
            QOR_CASE("Ethernet", EthernetClient, "GetHardwareDesc", auto r = Out<std::vector<HwDesc_t>>();
                     c.GetHardwareDesc(r, h)),
            QOR_CASE("GeneralPurpose", GeneralPurposeClient, "GetVersion", std::string r;
                     c.GetVersion(r, h, ModuleVersion_t::Package)),
            QOR_CASE("GeneralPurpose", GeneralPurposeClient, "GetUniqueId", std::string r; c.GetUniqueId(r, h)),
            QOR_CASE("GeneralPurpose", GeneralPurposeClient, "DumpCurrentConfigToLog", c.DumpCurrentConfigToLog(h)),
            QOR_CASE("GeneralPurpose", GeneralPurposeClient, "DumpCurrentConfig", std::string r;
                     c.DumpCurrentConfig(r, h)),
            QOR_CASE("GeneralPurpose", GeneralPurposeClient, "GetUserFlags", c.GetUserFlags(h)),
            QOR_CASE("GeneralPurpose", GeneralPurposeClient, "SetUserFlags", c.SetUserFlags(h, 7)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "CageTemperatures", std::vector<int32_t> r;
                     c.CageTemperatures(r, h)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "FanSpeed", std::vector<int32_t> r; c.FanSpeed(r, h)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "PSUVoltage", Voltages_t r; c.PSUVoltage(r, h)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "PicVersion", std::string r; c.PicVersion(r, h)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "BoardInfo", HwInfo_t r; c.BoardInfo(r, h)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "SystemTemperatures", SystemTemperatures_t r;
                     c.SystemTemperatures(r, h)),
            QOR_CASE("HwMonitoring", HwMonitoringClient, "CageStatus", auto r = Out<std::vector<CageInfo_t>>();
                     c.CageStatus(r, h)),
            QOR_CASE("Interfaces", InterfacesClient, "GetIfList", std::vector<std::string> r; c.GetIfList(r, h)),
            QOR_CASE("Interfaces", InterfacesClient, "GetIfInfo", auto r = Out<std::map<std::string, IfInfo_t>>();
                     c.GetInfo(r, h, {})),
            QOR_CASE("Interfaces", InterfacesClient, "GetEthCnt",
                     auto r = Out<std::map<std::string, std::vector<EthCnt_t>>>();
                     c.GetCnt(r, h, {})),
            QOR_CASE("Interfaces", InterfacesClient, "GetEthStats",
                     auto r = Out<std::map<std::string, std::vector<EthStat_t>>>();
                     c.GetStats(r, h, {})),
            QOR_CASE("Interfaces", InterfacesClient, "GetMainMacAddr", std::string r; c.GetMainMacAddr(r, h)),
            QOR_CASE("Interfaces", InterfacesClient, "GetMacAddr", auto r = Out<std::map<std::string, std::string>>();
                     c.GetMacAddr(r, h, {})),
            QOR_CASE("Interfaces", InterfacesClient, "SetIfDescription", c.SetDescription(h, "eth0", "uplink")),
            QOR_CASE("Interfaces", InterfacesClient, "SetIfStatus", c.SetStatus(h, {"eth0"}, IfStatus_t::type(1))),
            QOR_CASE("Interfaces", InterfacesClient, "SetVID", c.SetVID(h, {"eth0"}, 10)),
            QOR_CASE("Interfaces", InterfacesClient, "SetIpConfig", c.SetIpConfig(h, "eth0", IfIpConfig_t())),
            QOR_CASE("Interfaces", InterfacesClient, "AddToVlan", c.AddToVlan(h, {"eth0"}, 10)),
            QOR_CASE("Interfaces", InterfacesClient, "RemoveFromVlan", c.RemoveFromVlan(h, {"eth0"}, 10)),
            QOR_CASE("Interfaces", InterfacesClient, "DeleteIfs", c.Delete(h, {"eth0"})),
            QOR_CASE("Interfaces", InterfacesClient, "DeleteAllIfs", c.DeleteAll(h)),
            QOR_CASE("LagIf", LagIfClient, "ConfigureLag", c.Configure(h, "lag1", {"eth0", "eth1"})),
            QOR_CASE("LLDP", LLDPClient, "SetLldpConfig", c.SetConfig(h, lldpConfig_t())),
            QOR_CASE("LLDP", LLDPClient, "GetLldpConfig", lldpConfig_t r; c.GetConfig(r, h)),
            QOR_CASE("LLDP", LLDPClient, "GetLldpInfo", auto r = Out<std::vector<lldpInfo_t>>(); c.GetInfo(r, h)),
            QOR_CASE("McRoute", McRouteClient, "AddRoute", c.Add(h, McRoute_t(), "user", true, 30)),
            QOR_CASE("McRoute", McRouteClient, "KeepAlive", c.KeepAlive(h, {})),
            QOR_CASE("McRoute", McRouteClient, "SetRouteDescription", c.SetDescription(h, McRouteKey_t(), "text")),
            QOR_CASE("McRoute", McRouteClient, "DeleteByRoute", c.DeleteByRoute(h, {McRoute_t()}, "user")),
            QOR_CASE("McRoute", McRouteClient, "DeleteByUserId", c.DeleteByUserId(h, {"user"})),
            QOR_CASE("McRoute", McRouteClient, "DeleteAllRoutes", c.DeleteAll(h)),
            QOR_CASE("McRoute", McRouteClient, "GetAllRoutes", auto r = Out<std::vector<McRoute_t>>();
                     c.GetAllRoutes(r, h)),
            QOR_CASE("Mirroring", MirroringClient, "AddMirroringSession", c.Add(h, MirroringSession_t())),
            QOR_CASE("Mirroring", MirroringClient, "GetAllMirroringSessions",
                     auto r = Out<std::vector<MirroringSession_t>>();
                     c.GetAll(r, h)),
            QOR_CASE("Mirroring", MirroringClient, "DeleteMirroringSession", c.Delete(h, "session")),
            QOR_CASE("Mirroring", MirroringClient, "DeleteAllMirroringSessions", c.DeleteAll(h)),
            QOR_CASE("Natting", NattingClient, "AddNatting", c.Add(h, Nat_t())),
            QOR_CASE("Natting", NattingClient, "DeleteNatting", c.Delete(h, "nat")),
            QOR_CASE("Natting", NattingClient, "AddFlow", c.AddFlow(h, NatFlow_t(), "user", false, -1)),
            QOR_CASE("Natting", NattingClient, "DeleteNattingByFlow", c.DeleteByFlow(h, {NatFlow_t()}, "user")),
            QOR_CASE("Natting", NattingClient, "DeleteNattingByUserId", c.DeleteByUserId(h, {})),
            QOR_CASE("Natting", NattingClient, "DeleteAllFlows", c.DeleteAllFlows(h)),
            QOR_CASE("Natting", NattingClient, "DeleteAllNatting", c.DeleteAll(h)),
            QOR_CASE("Natting", NattingClient, "KeepNattingAlive", c.KeepAlive(h, {"user"})),
            QOR_CASE("Natting", NattingClient, "GetNattingInfos", NattingInfo_t r; c.GetInfos(r, h)),
            QOR_CASE("PrsIf", PrsIfClient, "ConfigurePrs", c.Configure(h, "prs", "eth0", "eth1")),
            QOR_CASE("PrsIf", PrsIfClient, "SetPrsParam", c.SetParam(h, {"prs"}, PrsParam_t())),
            QOR_CASE("PrsIf", PrsIfClient, "GetPrsParam", auto r = Out<std::map<std::string, PrsParam_t>>();
                     c.GetParam(r, h, {"prs"})),
            QOR_CASE("PrsIf", PrsIfClient, "GetPrsStatus", auto r = Out<std::map<std::string, PrsState_t::type>>();
                     c.GetStatus(r, h, {"prs"})),
            QOR_CASE("PrsIf", PrsIfClient, "ForcePrsPath", c.ForcePath(h, {"prs"}, PrsPath_t::type(1))),
            QOR_CASE("PrsIf", PrsIfClient, "ResetPrs", c.Reset(h, {"prs"})),
            QOR_CASE("PTP", PTPClient, "SetPTPConfig", c.SetConfig(h, PTPConfig_t())),
            QOR_CASE("PTP", PTPClient, "AddInterfaces", c.AddInterfaces(h, -3, {"eth0"})),
            QOR_CASE("PTP", PTPClient, "RemoveInterfaces", c.RemoveInterfaces(h, 3, {})),
            QOR_CASE("PTP", PTPClient, "DelPTPConfig", c.DelConfig(h, 3)),
            QOR_CASE("PTP", PTPClient, "GetPTPConfig", auto r = Out<std::vector<PTPConfig_t>>(); c.GetConfig(r, h)),
            QOR_CASE("VirtualInterfaces", VirtualInterfacesClient, "ConfigureVI",
                     c.Configure(h, "vi0", IfIpConfig_t(), 5)),
            QOR_CASE("Vlan", VlanClient, "AddVlan", c.Add(h, 10, VlanProp_t())),
            QOR_CASE("Vlan", VlanClient, "SetVlanProperties", c.SetProperties(h, 10, VlanProp_t())),
            QOR_CASE("Vlan", VlanClient, "DeleteVlans", c.Delete(h, {10, -2})),
            QOR_CASE("Vlan", VlanClient, "DeleteAllVlans", c.DeleteAll(h)),
            QOR_CASE("Vlan", VlanClient, "GetVlanDesc", auto r = Out<std::vector<VlanDesc_t>>(); c.GetDesc(r, h)),
    };
}

// Management calls carry no header, so the wrapper's (void)h marks the h that QOR_CASE declares as
// used.
std::vector<Case> ManagementCases()
{
    using namespace QorZarnAPI;
#define QOR_MANAGEMENT_CASE(FacadeOperation, ...)                                                                      \
    QOR_CASE("Management", ManagementClient, FacadeOperation, (void)h; __VA_ARGS__)
    // Here too client and facade names differ: Reboot reaches RebootFromManagement and GetVersion
    // reaches ManagementGetVersion.
    return
    {
        QOR_MANAGEMENT_CASE("ManagementGetVersion", std::string r; c.GetVersion(r, MODULE_VERSION::Package)),
            QOR_MANAGEMENT_CASE("InstallFirmware", c.InstallFirmware("/tmp/image.zip", CHANGE_MODE::Postpone)),
            QOR_MANAGEMENT_CASE("RebootFromManagement", c.Reboot()),
            QOR_MANAGEMENT_CASE("SetIpAddress", c.SetIpAddress(IPAddress_t(), CHANGE_MODE::Postpone)),
            QOR_MANAGEMENT_CASE("GetIpAddress", IPAddress_t r; c.GetIpAddress(r)),
            QOR_MANAGEMENT_CASE("RestartNetwork", c.RestartNetwork()),
            QOR_MANAGEMENT_CASE("SetHostname", c.SetHostname("switch", CHANGE_MODE::Postpone)),
            QOR_MANAGEMENT_CASE("GetHostname", std::string r; c.GetHostname(r)),
            QOR_MANAGEMENT_CASE("ExtractLog", Task_t r; c.ExtractLog(r, TARGET_LOCATION::LocalStorage)),
            QOR_MANAGEMENT_CASE("GetTaskIds", auto r = Out<std::vector<Guid_t>>(); c.GetTaskIds(r)),
            QOR_MANAGEMENT_CASE("GetTask", Task_t r; c.GetTask(r, Guid_t())),
            QOR_MANAGEMENT_CASE("SetTaskAction", Task_t r; c.SetTaskAction(r, Guid_t(), TASK_ACTION::Cancel)),
    };
#undef QOR_MANAGEMENT_CASE
}

class ServerTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeFacade> m_facade = std::make_shared<FakeFacade>();
    int m_port = FreePort();

    // Runs the case and tells what the facade saw.
    std::string Reached(const Case& entry, const Connection& connection)
    {
        // Cleared first so that calls from earlier cases do not count.
        m_facade->ClearCalls();
        entry.call(connection);
        auto const calls = m_facade->Calls();
        // Anything but exactly one call comes back as a count such as "(0 calls)" or "(2 calls)",
        // which then fails the comparison with the expected name.
        return calls.size() == 1 ? calls.front() : "(" + std::to_string(calls.size()) + " calls)";
    }
};

TEST_F(ServerTest, EveryOperationOfTheFifteenServicesReachesItsFacadeOperation)
{
    // One connection serves every case, so a case that broke it would also fail the cases after
    // it.
    auto server = Servers::All(m_facade, m_port);
    Connection connection(m_port);
    auto cases = SwitchApiCases();
    auto management = ManagementCases();
    // The management cases run after the switch API ones in the same loop.
    cases.insert(cases.end(), management.begin(), management.end());
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.service + " -> " + entry.facadeOperation);
        // A transport or application error becomes a failure of this case only, and the loop goes
        // on.
        try
        {
            EXPECT_EQ(entry.facadeOperation, Reached(entry, connection));
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(ServerTest, MonitoringServerServesItsFiveServicesAndRefusesTheOthers)
{
    auto server = Servers::Monitoring(m_facade, m_port);
    auto cases = SwitchApiCases();
    auto management = ManagementCases();
    cases.insert(cases.end(), management.begin(), management.end());
    // Only these five service names are expected to be served by the monitoring server; every
    // other case must be refused.
    std::vector<std::string> const served{"Config", "Ethernet", "Interfaces", "LLDP", "PTP"};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.service + " -> " + entry.facadeOperation);
        // A refused call ends its connection; the server goes on with the next one.
        Connection connection(m_port);
        if (std::find(served.begin(), served.end(), entry.service) != served.end())
        {
            EXPECT_EQ(entry.facadeOperation, Reached(entry, connection));
            continue;
        }
        // Cleared so that the emptiness check below covers only the refused call.
        m_facade->ClearCalls();
        try
        {
            entry.call(connection);
            ADD_FAILURE() << "served";
        }
        catch (const TApplicationException& e)
        {
            // The refusal must name the service that was asked for, for example "Unknown service:
            // Vlan".
            EXPECT_NE(std::string::npos, std::string(e.what()).find("Unknown service: " + entry.service)) << e.what();
        }
        EXPECT_TRUE(m_facade->Calls().empty());
    }
}

TEST_F(ServerTest, FacadeFailureReachesTheCallerAsApplicationExceptionWithItsText)
{
    auto server = Servers::All(m_facade, m_port);
    Connection connection(m_port);
    auto config = connection.Make<QorSwitchApi::ConfigClient>("Config");
    // Set after the client is built, so only the calls below fail.
    m_facade->FailWith("backend unreachable");
    try
    {
        config.Reset(Header_t());
        FAIL() << "no exception";
    }
    catch (const TApplicationException& e)
    {
        // The exception text is the facade's text, with nothing added.
        EXPECT_STREQ("backend unreachable", e.what());
    }
    std::string comment = "untouched";
    // An operation with a result fails the same way as a void one.
    EXPECT_THROW(config.GetConfigComment(comment, Header_t(), QorSwitchApi::ConfigFile_t()), TApplicationException);

    // Not even an exception of no standard kind ends the connection.
    m_facade->FailWith("");
    m_facade->FailWithNonStandardException();
    EXPECT_THROW(config.Reset(Header_t()), TApplicationException);
    // A second service on the same connection shows that the connection survived the previous
    // failure.
    EXPECT_THROW(connection.Make<QorZarnAPI::ManagementClient>("Management").RestartNetwork(), TApplicationException);
}

TEST_F(ServerTest, GeneralPurposeRefusesBoardUpdaterAndRebootWithTheirReplacements)
{
    auto server = Servers::All(m_facade, m_port);
    Connection connection(m_port);
    auto generalPurpose = connection.Make<QorSwitchApi::GeneralPurposeClient>("GeneralPurpose");
    struct
    {
        std::function<void()> call;
        const char* text;
    } const cases[] = {
        {[&] { generalPurpose.BoardUpdater(Header_t(), ""); },
         "Server GeneralPurpose::BoardUpdater is deprecated and replaced by Management::InstallFirmware method"},
        {[&] { generalPurpose.Reboot(Header_t()); },
         "Server GeneralPurpose::Reboot is deprecated and replaced by Management::RebootFromManagement method"},
    };
    // Each deprecated operation must fail with exactly its text.
    for (const auto& entry : cases)
    {
        try
        {
            entry.call();
            ADD_FAILURE() << "accepted";
        }
        catch (const TApplicationException& e)
        {
            EXPECT_STREQ(entry.text, e.what());
        }
    }
    // The refusals happen before the facade, so nothing is recorded.
    EXPECT_TRUE(m_facade->Calls().empty());
}

TEST_F(ServerTest, FourteenServiceServerPerformsBoardUpdatesAndRebootsAndKnowsTheApiVersion)
{
    // WithoutManagement leaves out the Management service, and on that server BoardUpdater and
    // Reboot are passed on to the facade.
    auto server = Servers::WithoutManagement(m_facade, m_port);
    Connection connection(m_port);
    auto generalPurpose = connection.Make<QorSwitchApi::GeneralPurposeClient>("GeneralPurpose");
    generalPurpose.BoardUpdater(Header_t(), "/tmp/update.zip");
    generalPurpose.Reboot(Header_t());
    EXPECT_EQ((std::vector<std::string>{"BoardUpdater", "Reboot"}), m_facade->Calls());

    m_facade->ClearCalls();
    // A facade failure is armed, but GetVersion for API must not consult the facade, so the call
    // still succeeds.
    m_facade->FailWith("the facade is not asked");
    std::string version;
    generalPurpose.GetVersion(version, Header_t(), QorSwitchApi::ModuleVersion_t::API);
    // The API version comes from the server itself and not from the fake's "switch N" answer.
    EXPECT_EQ("\nQorZarnAPI - 1.0.4.050221", version);
    EXPECT_TRUE(m_facade->Calls().empty());

    m_facade->FailWith("");
    // Package, by contrast, goes to the fake, which answers "switch" followed by the enum value 2.
    generalPurpose.GetVersion(version, Header_t(), QorSwitchApi::ModuleVersion_t::Package);
    EXPECT_EQ("switch 2", version);

    // Since BoardUpdater now reaches the facade, a facade failure comes back as the call's error
    // text.
    m_facade->FailWith("update refused");
    try
    {
        generalPurpose.BoardUpdater(Header_t(), "/tmp/update.zip");
        ADD_FAILURE() << "accepted";
    }
    catch (const TApplicationException& e)
    {
        EXPECT_STREQ("update refused", e.what());
    }
    // A separate connection keeps the expected refusal from ending generalPurpose's connection.
    Connection other(m_port);
    EXPECT_THROW(other.Make<QorZarnAPI::ManagementClient>("Management").RestartNetwork(), TApplicationException);
}

TEST_F(ServerTest, ManagementVersionOfTheApiEndsWithTheApiVersion)
{
    auto server = Servers::All(m_facade, m_port);
    Connection connection(m_port);
    auto management = connection.Make<QorZarnAPI::ManagementClient>("Management");
    std::string version;
    management.GetVersion(version, QorZarnAPI::MODULE_VERSION::API);
    // For API the server appends a newline and the API version to the facade's "manager 1"; for
    // SwitchManager the facade's "manager 0" comes back as it is.
    EXPECT_EQ("manager 1\nQorZarnAPI - 1.0.4.050221", version);
    management.GetVersion(version, QorZarnAPI::MODULE_VERSION::SwitchManager);
    EXPECT_EQ("manager 0", version);
}

TEST_F(ServerTest, ValuesPassUnchanged)
{
    auto server = Servers::All(m_facade, m_port);
    Connection connection(m_port);
    auto generalPurpose = connection.Make<QorSwitchApi::GeneralPurposeClient>("GeneralPurpose");
    // The fake's -42 checks that the sign of the 64-bit value is kept.
    EXPECT_EQ(-42, generalPurpose.GetUserFlags(Header_t()));
    generalPurpose.SetUserFlags(Header_t(), -7);
    // The value sent reached the facade unchanged.
    EXPECT_EQ(-7, m_facade->Flags());

    // Seeded with 99, so the check shows that the reply replaces the vector rather than appending
    // to it.
    std::vector<int32_t> temperatures{99};
    connection.Make<QorSwitchApi::HwMonitoringClient>("HwMonitoring").CageTemperatures(temperatures, Header_t());
    EXPECT_EQ((std::vector<int32_t>{3, -1, 2}), temperatures);

    std::vector<std::string> names;
    connection.Make<QorSwitchApi::InterfacesClient>("Interfaces").GetIfList(names, Header_t());
    // The order eth2, eth1 must survive, so nothing along the way sorts the list.
    EXPECT_EQ((std::vector<std::string>{"eth2", "eth1"}), names);
}

TEST_F(ServerTest, PoolSizesBelowOneStillServe)
{
    // Pool arguments of 0 and -3, both below one; one recorded call shows that a worker still runs
    // the request.
    auto server = Servers::All(m_facade, m_port, 0, -3);
    Connection connection(m_port);
    connection.Make<QorSwitchApi::ConfigClient>("Config").LoadFactoryDefault(Header_t());
    EXPECT_EQ(std::vector<std::string>{"LoadFactoryDefault"}, m_facade->Calls());
}

} // namespace
} // namespace Qor::ZarnUboSwitchService::Server::Testing
