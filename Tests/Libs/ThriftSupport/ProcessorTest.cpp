// The fifteen generated processors behind a real multiplexed loopback server.

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <thrift/TApplicationException.h>
#include <thrift/TProcessor.h>

#include "Config.h"
#include "LoopbackServer.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Support/RawConnection.h"
#include "ServiceStubs.h"

namespace
{

using apache::thrift::TApplicationException;
using Qor::ThriftSupport::ThriftFactory;
using QorTest::LoopbackServer;
using QorTest::RawConnection;
using QorTest::RawReply;

// Records the name each dispatch passes to getContext, as "Service.method", under a mutex because
// server threads write while the test thread reads; returning nullptr attaches no context.
class ContextRecorder : public apache::thrift::TProcessorEventHandler
{
public:
    void* getContext(const char* name, void*) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_last = name;
        return nullptr;
    }
    std::string Last()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }

private:
    std::mutex m_mutex;
    std::string m_last;
};

// Config handler that fails for a file named "fail".
class FailingConfig : public QorSwitchApi::ConfigNull
{
public:
    // Throws the declared fault on every call, with the file name in its text.
    void Delete(QorSwitchApi::Header_t const&, QorSwitchApi::ConfigFile_t const& file) override
    {
        QorSwitchApi::Fault_t fault;
        fault.ErrCode = QorSwitchApi::ErrorCode_t::NotFound;
        fault.What = "no " + file.Name;
        throw fault;
    }
    // "partial" is the normal answer; "fail" throws a plain standard exception instead of a
    // declared fault.
    void GetConfigComment(std::string& comment, QorSwitchApi::Header_t const&,
                          QorSwitchApi::ConfigFile_t const& file) override
    {
        comment = "partial";
        if (file.Name == "fail")
        {
            throw std::runtime_error("comment store down");
        }
    }
    // An empty message tests how an exception without text is carried.
    void SetConfigComment(QorSwitchApi::Header_t const&, QorSwitchApi::ConfigFile_t const& file) override
    {
        if (file.Name == "fail")
        {
            throw std::logic_error("");
        }
    }
};

class ProcessorTest : public ::testing::Test
{
protected:
    std::shared_ptr<ContextRecorder> m_recorder = std::make_shared<ContextRecorder>();
    // The recorder is handed to the server so that Last() sees each dispatched call.
    LoopbackServer m_server{QorTest::AllServices(std::make_shared<FailingConfig>(), m_recorder)};

    // Same construction as the system's clients, via the Config multiplexed protocol.
    std::unique_ptr<QorSwitchApi::ConfigClient> ConfigClient()
    {
        auto transport = ThriftFactory::MakeClientTransport("127.0.0.1", m_server.Port());
        transport->open();
        return std::make_unique<QorSwitchApi::ConfigClient>(
            ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(transport), "Config"));
    }
};

// The method tables, service by service, in registration order.
std::vector<std::pair<std::string, std::vector<std::string>>> const g_methodTables = {
    {"Config",
     {"ListConfigFile", "GetCurrentConfig", "Reset", "LoadConfig", "LoadFactoryDefault",
      "SaveRunningConfig2StartUpConfig", "BackupRunningConfig", "Delete", "Rename", "Copy", "SetConfigComment",
      "GetConfigComment"}},
    {"Ethernet", {"Configure", "GetEthInfo", "GetHardwareDesc"}},
    {"GeneralPurpose",
     {"GetVersion", "GetUniqueId", "BoardUpdater", "Reboot", "DumpCurrentConfigToLog", "DumpCurrentConfig",
      "GetUserFlags", "SetUserFlags"}},
    {"HwMonitoring",
     {"CageTemperatures", "FanSpeed", "PSUVoltage", "PicVersion", "BoardInfo", "SystemTemperatures", "CageStatus"}},
    {"Interfaces",
     {"GetIfList", "GetInfo", "GetCnt", "GetStats", "GetMainMacAddr", "GetMacAddr", "SetDescription", "SetStatus",
      "SetVID", "SetIpConfig", "AddToVlan", "RemoveFromVlan", "Delete", "DeleteAll"}},
    {"LagIf", {"Configure"}},
    {"LLDP", {"SetConfig", "GetConfig", "GetInfo"}},
    {"McRoute", {"Add", "KeepAlive", "SetDescription", "DeleteByRoute", "DeleteByUserId", "DeleteAll", "GetAllRoutes"}},
    {"Mirroring", {"Add", "GetAll", "Delete", "DeleteAll"}},
    {"Natting",
     {"Add", "Delete", "AddFlow", "DeleteByFlow", "DeleteByUserId", "DeleteAllFlows", "DeleteAll", "KeepAlive",
      "GetInfos"}},
    {"PrsIf", {"Configure", "SetParam", "GetParam", "GetStatus", "ForcePath", "Reset"}},
    {"PTP", {"SetConfig", "AddInterfaces", "RemoveInterfaces", "DelConfig", "GetConfig"}},
    {"VirtualInterfaces", {"Configure"}},
    {"Vlan", {"Add", "SetProperties", "Delete", "DeleteAll", "GetDesc"}},
    {"Management",
     {"GetVersion", "InstallFirmware", "Reboot", "SetIpAddress", "GetIpAddress", "RestartNetwork", "SetHostname",
      "GetHostname", "ExtractLog", "GetTaskIds", "GetTask", "SetTaskAction"}},
};

// Sends an empty call to every method on one connection, with sequence ids starting at 101. Each
// reply must be a normal reply with the bare method name and the same id, and the recorder must
// name the matching process function.
TEST_F(ProcessorTest, EveryMethodNameReachesItsOwnProcessFunction)
{
    RawConnection connection(m_server.Port());
    int32_t seqid = 100;
    size_t served = 0;
    for (auto const& [service, methods] : g_methodTables)
    {
        for (auto const& method : methods)
        {
            SCOPED_TRACE(service + ":" + method);
            // All arguments are absent; even Delete's fault still comes back as T_REPLY.
            connection.SendEmptyCall(service + ":" + method, ++seqid);
            RawReply const reply = connection.ReadReply();
            // The exception text is printed only to explain a failure.
            EXPECT_EQ(apache::thrift::protocol::T_REPLY, reply.type) << reply.exceptionText;
            EXPECT_EQ(method, reply.name);
            EXPECT_EQ(seqid, reply.seqid);
            // The recorder's name uses '.', while the wire name uses ':'.
            EXPECT_EQ(service + "." + method, m_recorder->Last());
            ++served;
        }
    }
    // 97 is the sum of the sizes of the fifteen tables, guarding against a loop that silently
    // skips entries.
    EXPECT_EQ(97u, served);
}

TEST_F(ProcessorTest, UnknownMethodIsAnsweredAndTheConnectionStaysUsable)
{
    RawConnection connection(m_server.Port());
    // Names that differ only by case or a trailing space, or that belong to another service's
    // table, must not match.
    std::vector<std::pair<std::string, std::string>> const unknown = {
        {"Config", "NoSuchMethod"},
        {"Config", "reset"},
        {"Config", "Reset "},
        {"Interfaces", "GetEthInfo"},
        {"GeneralPurpose", "GetTaskIds"},
        {"Management", "getversion"},
    };
    for (auto const& [service, method] : unknown)
    {
        SCOPED_TRACE(service + ":" + method);
        connection.SendEmptyCall(service + ":" + method, 7);
        RawReply const reply = connection.ReadReply();
        EXPECT_EQ(apache::thrift::protocol::T_EXCEPTION, reply.type);
        // The answer carries the bare method name, without the service prefix the call had.
        EXPECT_EQ(method, reply.name);
        EXPECT_EQ(7, reply.seqid);
        EXPECT_EQ(TApplicationException::UNKNOWN_METHOD, reply.exceptionType);
        // The unknown-method exception text quotes the requested method name exactly as it was
        // sent.
        EXPECT_EQ("Invalid method name: '" + method + "'", reply.exceptionText);

        // A working call right after each failure shows that the server consumed exactly the
        // unknown call and kept the connection.
        connection.SendEmptyCall("Config:Reset", 8);
        EXPECT_EQ(apache::thrift::protocol::T_REPLY, connection.ReadReply().type);
    }
}

// The first connection closes at the end of its block, and a new connection must still be served.
TEST_F(ProcessorTest, UnknownServiceIsAnsweredAndTheServerGoesOn)
{
    {
        RawConnection connection(m_server.Port());
        connection.SendEmptyCall("NoSuchService:Reset", 3);
        EXPECT_EQ(apache::thrift::protocol::T_EXCEPTION, connection.ReadReply().type);
    }
    RawConnection next(m_server.Port());
    next.SendEmptyCall("Config:Reset", 4);
    EXPECT_EQ(apache::thrift::protocol::T_REPLY, next.ReadReply().type);
}

// The declared fault reaches the client as its own type with code and text, and the same client
// keeps working afterwards.
TEST_F(ProcessorTest, DeclaredFaultTravelsInAnOrdinaryReply)
{
    auto client = ConfigClient();
    QorSwitchApi::ConfigFile_t file;
    file.Name = "a.cfg";
    try
    {
        client->Delete(QorSwitchApi::Header_t(), file);
        FAIL() << "no fault";
    }
    catch (QorSwitchApi::Fault_t const& fault)
    {
        EXPECT_EQ(QorSwitchApi::ErrorCode_t::NotFound, fault.ErrCode);
        EXPECT_EQ("no a.cfg", fault.What);
    }
    std::string comment;
    client->GetConfigComment(comment, QorSwitchApi::Header_t(), file);
    EXPECT_EQ("partial", comment);
}

// A standard exception reaches the client as an UNKNOWN application exception carrying its what()
// text.
TEST_F(ProcessorTest, StandardExceptionBecomesAnApplicationExceptionWithItsText)
{
    auto client = ConfigClient();
    QorSwitchApi::ConfigFile_t file;
    file.Name = "fail";
    std::string comment;
    try
    {
        client->GetConfigComment(comment, QorSwitchApi::Header_t(), file);
        FAIL() << "no exception";
    }
    catch (TApplicationException const& e)
    {
        EXPECT_EQ(TApplicationException::UNKNOWN, e.getType());
        EXPECT_STREQ("comment store down", e.what());
    }
    try
    {
        client->SetConfigComment(QorSwitchApi::Header_t(), file);
        FAIL() << "no exception";
    }
    catch (TApplicationException const& e)
    {
        // An empty text arrives empty: what() then gives the library's default.
        EXPECT_EQ(TApplicationException::UNKNOWN, e.getType());
        // Compares with a default-built exception's text, so the check follows whatever default
        // the library uses.
        EXPECT_STREQ(TApplicationException(TApplicationException::UNKNOWN).what(), e.what());
    }
    // After two failed calls the same connection still serves normal calls.
    file.Name = "ok";
    client->GetConfigComment(comment, QorSwitchApi::Header_t(), file);
    EXPECT_EQ("partial", comment);
}

} // namespace
