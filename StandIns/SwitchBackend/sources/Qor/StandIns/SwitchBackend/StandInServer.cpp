#include "Qor/StandIns/SwitchBackend/StandInServer.h"

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "Qor/StandIns/SwitchBackend/ControlHandler.h"
#include "Qor/StandIns/SwitchBackend/GatedMultiplexedProcessor.h"
#include "Qor/StandIns/SwitchBackend/PooledServer.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using apache::thrift::protocol::TProtocolFactory;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TTransportFactory;
using Qor::ThriftSupport::ThriftFactory;
using Qor::ThriftSupport::ThriftLimits;

namespace
{

std::unique_ptr<ServingThread> MakeServer(std::shared_ptr<apache::thrift::TProcessor> processor,
                                          std::string const& address, int port,
                                          std::shared_ptr<TTransportFactory> transports,
                                          std::shared_ptr<TProtocolFactory> protocols)
{
    // Bound to the one address asked for: loopback unless told otherwise.
    auto socket = std::make_shared<TServerSocket>(address, port);
    // The tracker is the server's event handler; ServingThread waits on it to learn that the
    // socket listens.
    auto tracker = std::make_shared<ConnectionTracker>();
    auto server =
        std::make_shared<PooledServer>(std::move(processor), socket, std::move(transports), std::move(protocols));
    // Caps open connections at MaximumConnections, which also bounds how far PooledServer grows
    // its workers.
    server->setConcurrentClientLimit(StandInServer::MaximumConnections);
    server->setServerEventHandler(tracker);
    return std::make_unique<ServingThread>(server, socket, tracker);
}

} // namespace

StandInServer::StandInServer(StandInOptions options)
    : m_options(std::move(options)),
      m_journal(std::make_shared<CallJournal>()),
      m_faults(std::make_shared<FaultTable>()),
      m_state(std::make_shared<SwitchState>()),
      m_gate(std::make_shared<CallGate>(m_journal, m_faults))
{
}

StandInServer::~StandInServer()
{
    Stop();
}

void StandInServer::Start()
{
    std::shared_ptr<TTransportFactory> transports = ThriftFactory::MakeServerTransportFactory();
    // Options only replace the defaults from ThriftFactory; clients must use the same transport
    // and protocol, and the processor gets the same protocol factory.
    if (m_options.framed)
    {
        transports = std::make_shared<apache::thrift::transport::TFramedTransportFactory>();
    }
    std::shared_ptr<TProtocolFactory> protocols = ThriftFactory::MakeProtocolFactory();
    if (m_options.compact)
    {
        protocols = std::make_shared<apache::thrift::protocol::TCompactProtocolFactory>(ThriftLimits::MaxStringSize,
                                                                                        ThriftLimits::MaxContainerSize);
    }
    auto processor = std::make_shared<GatedMultiplexedProcessor>(m_journal, protocols);
    // Every service gets this same context, so all handlers read and change the one SwitchState
    // under its single mutex.
    HandlerContext const context{m_state, m_gate};
    for (auto const& service : ServiceCatalog())
    {
        processor->RegisterService(service.name, service.make(context));
    }
    // If this Start throws, the control server is never built and ControlPort stays -1.
    m_switchApi = MakeServer(processor, m_options.address, m_options.port, transports, protocols);
    m_switchApi->Start();

    if (m_options.controlPort)
    {
        auto control = std::make_shared<ControlApi::SwitchBackendControlProcessor>(
            std::make_shared<ControlHandler>(m_journal, m_faults, m_state));
        // The control server always uses the default transport and protocol, whatever --transport
        // and --protocol say.
        m_control = MakeServer(control, m_options.address, *m_options.controlPort,
                               ThriftFactory::MakeServerTransportFactory(), ThriftFactory::MakeProtocolFactory());
        m_control->Start();
    }
}

int StandInServer::Port() const
{
    // -1 before Start.
    return m_switchApi ? m_switchApi->Port() : -1;
}

int StandInServer::ControlPort() const
{
    return m_control ? m_control->Port() : -1;
}

void StandInServer::Stop()
{
    // Each step also works before Start: the gate exists from construction, and the servers are
    // checked for null.
    m_gate->Stop();
    if (m_switchApi)
    {
        m_switchApi->Stop();
    }
    if (m_control)
    {
        m_control->Stop();
    }
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
