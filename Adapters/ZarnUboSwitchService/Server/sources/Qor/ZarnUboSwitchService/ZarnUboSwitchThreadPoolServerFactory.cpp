/*
 * Builds the switch API server on a resizable thread pool. Both public overloads register the same
 * fourteen services, differing only in the GeneralPurpose handler, and the first also adds
 * Management. Serve then clamps the thread counts and keeps a builder. Each server the builder
 * makes gets a newly started pool, its own resizing event handler and a
 * ZarnUboSwitchThreadPoolServer. The processor is shared by all built servers, while pool and
 * handler are new each time, because a pool is stopped when its serve ends.
 */
#include "Qor/ZarnUboSwitchService/ZarnUboSwitchThreadPoolServerFactory.h"

#include "Qor/ThriftSupport/ThriftFactory.h"
#include "Qor/ZarnUboSwitchService/Thrift/Config.h"
#include "Qor/ZarnUboSwitchService/Thrift/Ethernet.h"
#include "Qor/ZarnUboSwitchService/Thrift/GeneralPurpose.h"
#include "Qor/ZarnUboSwitchService/Thrift/HwMonitoring.h"
#include "Qor/ZarnUboSwitchService/Thrift/Interfaces.h"
#include "Qor/ZarnUboSwitchService/Thrift/LLDP.h"
#include "Qor/ZarnUboSwitchService/Thrift/LinkAggregation.h"
#include "Qor/ZarnUboSwitchService/Thrift/LocalGeneralPurpose.h"
#include "Qor/ZarnUboSwitchService/Thrift/Management.h"
#include "Qor/ZarnUboSwitchService/Thrift/McRoute.h"
#include "Qor/ZarnUboSwitchService/Thrift/Monitoring.h"
#include "Qor/ZarnUboSwitchService/Thrift/Natting.h"
#include "Qor/ZarnUboSwitchService/Thrift/PTP.h"
#include "Qor/ZarnUboSwitchService/Thrift/ProtectionSwitching.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerParts.h"
#include "Qor/ZarnUboSwitchService/Thrift/VirtualInterfaces.h"
#include "Qor/ZarnUboSwitchService/Thrift/Vlan.h"
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchServerEventHandler.h"
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThreadPoolServer.h"
#include "Qor/ZarnUboSwitchService/Thrift/ZarnUboSwitchThriftServer.h"

#include <thrift/TOutput.h>
#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/concurrency/ThreadManager.h>

#include <algorithm>

namespace Qor::ZarnUboSwitchService::Server
{

using apache::thrift::TMultiplexedProcessor;
using apache::thrift::concurrency::ThreadFactory;
using apache::thrift::concurrency::ThreadManager;
using apache::thrift::server::TServerFramework;

namespace
{

// GeneralPurposeHandler picks which handler serves the GeneralPurpose service; the other services
// are the same for both overloads.
template <typename GeneralPurposeHandler>
std::shared_ptr<TMultiplexedProcessor> SwitchApiServices(const SwitchApiServerApplicationServices& facades)
{
    using namespace Thrift;
    auto services = std::make_shared<TMultiplexedProcessor>();
    RegisterService<Config, QorSwitchApi::ConfigProcessor>(*services, "Config", facades.config);
    RegisterService<Ethernet, QorSwitchApi::EthernetProcessor>(*services, "Ethernet", facades.ethernet);
    RegisterService<GeneralPurposeHandler, QorSwitchApi::GeneralPurposeProcessor>(*services, "GeneralPurpose",
                                                                                  facades.generalPurpose);
    RegisterService<HwMonitoring, QorSwitchApi::HwMonitoringProcessor>(*services, "HwMonitoring", facades.hwMonitoring);
    RegisterService<Interfaces, QorSwitchApi::InterfacesProcessor>(*services, "Interfaces", facades.interfaces);
    RegisterService<LinkAggregation, QorSwitchApi::LagIfProcessor>(*services, "LagIf", facades.linkAggregation);
    RegisterService<LLDP, QorSwitchApi::LLDPProcessor>(*services, "LLDP", facades.lldp);
    RegisterService<McRoute, QorSwitchApi::McRouteProcessor>(*services, "McRoute", facades.mcRoute);
    RegisterService<Mirroring, QorSwitchApi::MirroringProcessor>(*services, "Mirroring", facades.mirroring);
    RegisterService<Natting, QorSwitchApi::NattingProcessor>(*services, "Natting", facades.natting);
    RegisterService<ProtectionSwitching, QorSwitchApi::PrsIfProcessor>(*services, "PrsIf", facades.protectionSwitching);
    RegisterService<PTP, QorSwitchApi::PTPProcessor>(*services, "PTP", facades.ptp);
    RegisterService<VirtualInterfaces, QorSwitchApi::VirtualInterfacesProcessor>(*services, "VirtualInterfaces",
                                                                                 facades.virtualInterfaces);
    RegisterService<Vlan, QorSwitchApi::VlanProcessor>(*services, "Vlan", facades.vlan);
    return services;
}

// One thread-pool server over the services, its pool started. Each serve needs a new one.
std::unique_ptr<TServerFramework> BuildServer(const std::shared_ptr<TMultiplexedProcessor>& services, int port,
                                              std::uint32_t initialThreadCount, std::uint32_t maximumThreadCount,
                                              int connectionIdleTimeoutMs)
{
    // No limit of pending tasks: a connection waiting for a worker is never refused.
    auto pool = ThreadManager::newSimpleThreadManager(initialThreadCount, 0);
    // Joinable workers: the pool joins each worker it removes and all of them when it
    // stops, so none is still leaving the pool's code when the pool is destroyed. The
    // pool is resized on the event handler's own thread, never by a worker that would
    // have to join itself.
    pool->threadFactory(std::make_shared<ThreadFactory>(false));
    // The pool is started before the handler is made, so the handler's first events already see a
    // started pool.
    pool->start();
    auto eventHandler =
        std::make_shared<Thrift::ZarnUboSwitchServerEventHandler>(pool, port, initialThreadCount, maximumThreadCount);
    return std::make_unique<Thrift::ZarnUboSwitchThreadPoolServer>(
        services, Thrift::MakeListeningSocket(port, connectionIdleTimeoutMs),
        ThriftSupport::ThriftFactory::MakeServerTransportFactory(connectionIdleTimeoutMs),
        ThriftSupport::ThriftFactory::MakeProtocolFactory(), pool, eventHandler);
}

std::unique_ptr<ZarnUboSwitchServer> Serve(std::shared_ptr<TMultiplexedProcessor> services, int port,
                                           int initialThreadCount, int maximumThreadCount, int connectionIdleTimeoutMs)
{
    // A pool without a worker would never take a connection, and one that may not
    // grow to its initial size would refuse its first change.
    auto const initial = static_cast<std::uint32_t>(std::max(initialThreadCount, 1));
    // Example: 0 and 0 give initial 1 and maximum 1, and 8 and 4 give initial 8 and maximum 8. The
    // maximum is never below the initial count.
    auto const maximum = std::max(initial, static_cast<std::uint32_t>(std::max(maximumThreadCount, 1)));
    auto build = [services = std::move(services), port, initial, maximum, connectionIdleTimeoutMs]
    { return BuildServer(services, port, initial, maximum, connectionIdleTimeoutMs); };
    // The first server, with its started pool, is built now; later Opens use the builder.
    auto first = build();
    return std::make_unique<ZarnUboSwitchServer>(
        std::make_unique<Thrift::ZarnUboSwitchThriftServer>(std::move(first), std::move(build)));
}

} // namespace

std::unique_ptr<ZarnUboSwitchServer> ZarnUboSwitchThreadPoolServerFactory::CreateZarnUboSwitchMultiplexedServer(
    int port, int initialThreadCount, int maximumThreadCount, const ServerApplicationServices& facades,
    int connectionIdleTimeoutMs)
{
    // A process-wide Thrift setting that also affects any other Thrift server in the process.
    apache::thrift::GlobalOutput.setOutputFunction(&RedirectThriftMessage);
    auto services = SwitchApiServices<Thrift::GeneralPurpose>(facades);
    // Management is registered only in this overload.
    Thrift::RegisterService<Thrift::Management, QorZarnAPI::ManagementProcessor>(*services, "Management",
                                                                                 facades.management);
    return Serve(std::move(services), port, initialThreadCount, maximumThreadCount, connectionIdleTimeoutMs);
}

std::unique_ptr<ZarnUboSwitchServer> ZarnUboSwitchThreadPoolServerFactory::CreateZarnUboSwitchMultiplexedServer(
    int port, int initialThreadCount, int maximumThreadCount, const SwitchApiServerApplicationServices& facades,
    int connectionIdleTimeoutMs)
{
    apache::thrift::GlobalOutput.setOutputFunction(&RedirectThriftMessage);
    // Same services as above, but with LocalGeneralPurpose as the GeneralPurpose handler and no
    // Management.
    auto services = SwitchApiServices<Thrift::LocalGeneralPurpose>(facades);
    return Serve(std::move(services), port, initialThreadCount, maximumThreadCount, connectionIdleTimeoutMs);
}

void ZarnUboSwitchThreadPoolServerFactory::RedirectThriftMessage(const char* message)
{
    Thrift::WriteThriftMessage(message);
}

} // namespace Qor::ZarnUboSwitchService::Server
