#include "ClientTestSupport.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include <thrift/TToString.h>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/server/TThreadedServer.h>

#include "Qor/ThriftSupport/ThriftFactory.h"

namespace ClientTest
{

using Qor::ThriftSupport::ThriftFactory;

// Only the token is set; the other header fields keep their defaults.
Dto::Header TokenHeader(const std::string& token)
{
    Dto::Header header;
    header.Token = token;
    return header;
}

std::size_t OpenDescriptorCount()
{
    std::size_t count = 0;
    DIR* directory = ::opendir("/proc/self/fd");
    if (directory == nullptr)
    {
        throw std::runtime_error("cannot read /proc/self/fd");
    }
    // The count includes '.', '..' and the descriptor opendir holds, so only the difference
    // between two counts tells whether descriptors leaked.
    while (::readdir(directory) != nullptr)
    {
        ++count;
    }
    ::closedir(directory);
    return count;
}

namespace
{

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port and address are stored in network byte order.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundSocket(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        throw std::runtime_error("cannot bind a loopback socket");
    }
    return fd;
}

int PortOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

int UnusedPort()
{
    // Binding port 0 makes the kernel choose a free port, read back with getsockname; closing the
    // socket frees it for the caller to bind again.
    const int fd = BoundSocket(0);
    const int port = PortOf(fd);
    ::close(fd);
    return port;
}

std::unique_ptr<ZarnUboSwitchClientFactory> FactoryFor(const SwitchBackendStandIn& standIn,
                                                       std::int32_t receiveTimeoutMs)
{
    return FactoryFor(standIn.Address(), standIn.Port(), receiveTimeoutMs);
}

std::unique_ptr<ZarnUboSwitchClientFactory> FactoryFor(const std::string& host, int port, std::int32_t receiveTimeoutMs)
{
    // The connect timeout is fixed; only the receive timeout varies per test.
    return std::unique_ptr<ZarnUboSwitchClientFactory>(ZarnUboSwitchClientFactory::CreateSimpleClientFactory(
        host, static_cast<std::int16_t>(port), kConnectTimeoutMs, receiveTimeoutMs));
}

SilentListener::SilentListener()
    : m_listener(BoundSocket(0)),
      m_port(PortOf(m_listener))
{
    ::listen(m_listener, 0);
    // Fill the accept queue; the connections stay pending, never accepted.
    for (int i = 0; i < 4; ++i)
    {
        // Nonblocking, so a connect the full queue cannot take returns at once instead of stalling
        // the constructor.
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address = Loopback(m_port);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        m_fillers.push_back(filler);
    }
    // Gives the nonblocking handshakes time to reach the queue before a test connects.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

SilentListener::~SilentListener()
{
    // Closing the fillers and the listener releases the pending connections and the port.
    for (const int filler : m_fillers)
    {
        ::close(filler);
    }
    ::close(m_listener);
}

void RecordingManagementHandler::GetVersion(std::string& _return, QorZarnAPI::MODULE_VERSION::type mod)
{
    // Every method records its call text first, so a refused call still appears in Calls.
    Record("GetVersion(" + apache::thrift::to_string(mod) + ")");
    _return = version;
}

void RecordingManagementHandler::InstallFirmware(const std::string& filepath, QorZarnAPI::CHANGE_MODE::type ChangeMode)
{
    Record("InstallFirmware(" + filepath + ", " + apache::thrift::to_string(ChangeMode) + ")");
}

void RecordingManagementHandler::Reboot()
{
    Record("Reboot()");
}

void RecordingManagementHandler::SetIpAddress(const QorZarnAPI::IPAddress_t& address,
                                              QorZarnAPI::CHANGE_MODE::type ChangeMode)
{
    Record("SetIpAddress(" + apache::thrift::to_string(address) + ", " + apache::thrift::to_string(ChangeMode) + ")");
}

void RecordingManagementHandler::GetIpAddress(QorZarnAPI::IPAddress_t& _return)
{
    Record("GetIpAddress()");
    _return = address;
}

void RecordingManagementHandler::RestartNetwork()
{
    Record("RestartNetwork()");
}

void RecordingManagementHandler::SetHostname(const std::string& hostname, QorZarnAPI::CHANGE_MODE::type ChangeMode)
{
    Record("SetHostname(" + hostname + ", " + apache::thrift::to_string(ChangeMode) + ")");
}

void RecordingManagementHandler::GetHostname(std::string& _return)
{
    Record("GetHostname()");
    _return = hostname;
}

void RecordingManagementHandler::ExtractLog(QorZarnAPI::Task_t& _return,
                                            QorZarnAPI::TARGET_LOCATION::type TargetLocation)
{
    Record("ExtractLog(" + apache::thrift::to_string(TargetLocation) + ")");
    _return = task;
}

void RecordingManagementHandler::GetTaskIds(std::vector<QorZarnAPI::Guid_t>& _return)
{
    Record("GetTaskIds()");
    _return = taskIds;
}

void RecordingManagementHandler::GetTask(QorZarnAPI::Task_t& _return, const QorZarnAPI::Guid_t& TaskId)
{
    Record("GetTask(" + apache::thrift::to_string(TaskId) + ")");
    _return = task;
}

void RecordingManagementHandler::SetTaskAction(QorZarnAPI::Task_t& _return, const QorZarnAPI::Guid_t& TaskId,
                                               QorZarnAPI::TASK_ACTION::type TaskAction)
{
    Record("SetTaskAction(" + apache::thrift::to_string(TaskId) + ", " + apache::thrift::to_string(TaskAction) + ")");
    _return = task;
}

std::vector<std::string> RecordingManagementHandler::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy taken under the lock, so the caller's vector does not change as later calls
    // arrive.
    return m_calls;
}

void RecordingManagementHandler::RefuseWith(QorZarnAPI::ERROR_CODE::type code, const std::string& what)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Once set, every later call is recorded and then throws this fault; no method here clears it.
    m_refuse = true;
    m_fault.__set_ErrCode(code);
    m_fault.__set_What(what);
}

void RecordingManagementHandler::Record(std::string call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
    if (m_refuse)
    {
        // The lock_guard releases the mutex as the exception leaves.
        throw m_fault;
    }
}

namespace
{

// Tells when the server listens, and so has its port.
class ReadySignal : public apache::thrift::server::TServerEventHandler
{
public:
    // Thrift calls preServe after the server socket listens, so the port is known once the future
    // is ready; a promise can be fulfilled only once, so each signal serves one server.
    void preServe() override { m_ready.set_value(); }
    // get_future may be called only once per promise.
    std::future<void> Ready() { return m_ready.get_future(); }

private:
    std::promise<void> m_ready;
};

} // namespace

ManagementTestServer::ManagementTestServer(std::shared_ptr<QorZarnAPI::ManagementIf> handler)
{
    auto socket = ThriftFactory::MakeServerSocket(0);
    auto processor = std::make_shared<apache::thrift::TMultiplexedProcessor>();
    processor->registerProcessor("Management", std::make_shared<QorZarnAPI::ManagementProcessor>(std::move(handler)));
    m_server = std::make_shared<apache::thrift::server::TThreadedServer>(
        processor, socket, ThriftFactory::MakeServerTransportFactory(), ThriftFactory::MakeProtocolFactory());
    auto signal = std::make_shared<ReadySignal>();
    // The future is taken before serve starts; the 30 s wait below bounds a start that never
    // listens.
    auto ready = signal->Ready();
    m_server->setServerEventHandler(signal);
    m_thread = std::thread([server = m_server] { server->serve(); });
    if (ready.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
    {
        throw std::runtime_error("the management test server did not start");
    }
    // Read only after preServe, since a socket asked for port 0 learns its real port when it
    // listens.
    m_port = socket->getPort();
}

ManagementTestServer::~ManagementTestServer()
{
    // stop makes serve return, so the join that follows does not block forever.
    m_server->stop();
    m_thread.join();
}

} // namespace ClientTest
