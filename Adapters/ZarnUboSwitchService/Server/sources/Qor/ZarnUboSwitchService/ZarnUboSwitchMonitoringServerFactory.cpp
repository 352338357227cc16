/*
 * Builds the monitoring server: a TSimpleServer that multiplexes five services and is rebuilt for
 * each Open. Thrift's diagnostic output is redirected first. The services are registered once, on
 * a processor that every built server shares. The build lambda captures that processor, the port
 * and the idle timeout, so ZarnUboSwitchThriftServer can make a fresh server after a serve ends.
 */
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchMonitoringServerFactory.h"

#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ZarnUboSwitchService/Thrift/Config.h"
#include "Qor/ZarnUboSwitchService/Thrift/Ethernet.h"
#include "Qor/ZarnUboSwitchService/Thrift/Interfaces.h"
#include "Qor/ZarnUboSwitchService/Thrift/LLDP.h"
#include "Qor/ZarnUboSwitchService/Thrift/PTP.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerParts.h"
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThriftServer.h"

#include <thrift/TOutput.h>
#include <thrift/server/TSimpleServer.h>

namespace Qor::ZarnUboSwitchService::Server
{

using namespace ZarnUboSwitch::Domain::Interfaces;

std::unique_ptr<ZarnUboSwitchMonitoringServer>
ZarnUboSwitchMonitoringServerFactory::CreateZarnUboSwitchMultiplexedMonitoringServer(
    int port, const std::shared_ptr<IConfigServerApplicationService>& config,
    const std::shared_ptr<IEthernetServerApplicationService>& ethernet,
    const std::shared_ptr<IInterfacesServerApplicationService>& interfaces,
    const std::shared_ptr<ILLDPServerApplicationService>& lldp,
    const std::shared_ptr<IPTPServerApplicationService>& ptp, int connectionIdleTimeoutMs)
{
    using namespace Thrift;
    // A process-wide Thrift setting; it applies to every Thrift server, not only this one.
    apache::thrift::GlobalOutput.setOutputFunction(&RedirectThriftMessage);
    auto services = std::make_shared<apache::thrift::TMultiplexedProcessor>();
    // The quoted names are the service names clients must use on the multiplexed protocol.
    RegisterService<Config, QorSwitchApi::ConfigProcessor>(*services, "Config", config);
    RegisterService<Ethernet, QorSwitchApi::EthernetProcessor>(*services, "Ethernet", ethernet);
    RegisterService<Interfaces, QorSwitchApi::InterfacesProcessor>(*services, "Interfaces", interfaces);
    RegisterService<LLDP, QorSwitchApi::LLDPProcessor>(*services, "LLDP", lldp);
    RegisterService<PTP, QorSwitchApi::PTPProcessor>(*services, "PTP", ptp);

    auto build = [services, port,
                  connectionIdleTimeoutMs]() -> std::unique_ptr<apache::thrift::server::TServerFramework>
    {
        // TSimpleServer handles one connection at a time on the serving thread, with no pool to
        // resize.
        return std::make_unique<apache::thrift::server::TSimpleServer>(
            services, MakeListeningSocket(port, connectionIdleTimeoutMs),
            ThriftSupport::ThriftFactory::MakeServerTransportFactory(connectionIdleTimeoutMs),
            ThriftSupport::ThriftFactory::MakeProtocolFactory());
    };
    // The first server is built at once; the builder is kept for every later Open.
    auto first = build();
    return std::make_unique<ZarnUboSwitchMonitoringServer>(
        std::make_unique<ZarnUboSwitchThriftServer>(std::move(first), std::move(build)));
}

void ZarnUboSwitchMonitoringServerFactory::RedirectThriftMessage(const char* message)
{
    Thrift::WriteThriftMessage(message);
}

} // namespace Qor::ZarnUboSwitchService::Server
