#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <thrift/server/TServer.h>

#include "Management.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchClientFactory.h"

namespace ClientTest
{

namespace Dto = Qor::ZarnUboSwitch::Domain::Dto;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using Qor::ZarnUboSwitchService::Client::ZarnUboSwitchClientFactory;

constexpr std::int32_t kConnectTimeoutMs = 5000;
constexpr std::int32_t kReceiveTimeoutMs = 20000;

Dto::Header TokenHeader(const std::string& token);

// Entries of /proc/self/fd.
std::size_t OpenDescriptorCount();

// A loopback port nobody listens on (bound for a moment, then released).
int UnusedPort();

// A buffered/binary client factory towards a stand-in.
std::unique_ptr<ZarnUboSwitchClientFactory> FactoryFor(const SwitchBackendStandIn& standIn,
                                                       std::int32_t receiveTimeoutMs = kReceiveTimeoutMs);
std::unique_ptr<ZarnUboSwitchClientFactory> FactoryFor(const std::string& host, int port,
                                                       std::int32_t receiveTimeoutMs = kReceiveTimeoutMs);

// A loopback listener that never accepts and whose accept queue is full, so
// that a further connection attempt gets no answer.
class SilentListener
{
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return m_port; }

private:
    int m_listener = -1;
    std::vector<int> m_fillers;
    int m_port = 0;
};

// Management API handler that records each call as "Method(arguments)" and
// can refuse every call with the management API's Fault.
class RecordingManagementHandler : public QorZarnAPI::ManagementIf
{
public:
    void GetVersion(std::string& _return, QorZarnAPI::MODULE_VERSION::type mod) override;
    void InstallFirmware(const std::string& filepath, QorZarnAPI::CHANGE_MODE::type ChangeMode) override;
    void Reboot() override;
    void SetIpAddress(const QorZarnAPI::IPAddress_t& address, QorZarnAPI::CHANGE_MODE::type ChangeMode) override;
    void GetIpAddress(QorZarnAPI::IPAddress_t& _return) override;
    void RestartNetwork() override;
    void SetHostname(const std::string& hostname, QorZarnAPI::CHANGE_MODE::type ChangeMode) override;
    void GetHostname(std::string& _return) override;
    void ExtractLog(QorZarnAPI::Task_t& _return, QorZarnAPI::TARGET_LOCATION::type TargetLocation) override;
    void GetTaskIds(std::vector<QorZarnAPI::Guid_t>& _return) override;
    void GetTask(QorZarnAPI::Task_t& _return, const QorZarnAPI::Guid_t& TaskId) override;
    void SetTaskAction(QorZarnAPI::Task_t& _return, const QorZarnAPI::Guid_t& TaskId,
                       QorZarnAPI::TASK_ACTION::type TaskAction) override;

    std::vector<std::string> Calls() const;
    // Every later call throws this Fault.
    void RefuseWith(QorZarnAPI::ERROR_CODE::type code, const std::string& what);

    // What the read operations answer.
    std::string version = "switch-manager 1.2.3";
    std::string hostname = "zarnubo-7";
    QorZarnAPI::IPAddress_t address;
    QorZarnAPI::Task_t task;
    std::vector<QorZarnAPI::Guid_t> taskIds;

private:
    void Record(std::string call);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    bool m_refuse = false;
    QorZarnAPI::Fault m_fault;
};

// A threaded server with the management API under "Management" on a free
// loopback port, serving from construction to destruction.
class ManagementTestServer
{
public:
    explicit ManagementTestServer(std::shared_ptr<QorZarnAPI::ManagementIf> handler);
    ~ManagementTestServer();
    ManagementTestServer(const ManagementTestServer&) = delete;
    ManagementTestServer& operator=(const ManagementTestServer&) = delete;

    int Port() const { return m_port; }

private:
    std::shared_ptr<apache::thrift::server::TServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace ClientTest
