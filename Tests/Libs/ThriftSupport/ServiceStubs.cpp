/*
 * Builds one multiplexed Thrift processor for tests. AllServices creates it and registers a Config
 * processor around the caller's handler. It then uses the QOR_REGISTER_NULL macro to register
 * every other service with a freshly made Null handler, filed under the bare service name.
 * Register is the shared step: it wraps a handler in its generated processor, attaches the event
 * handler only when one is non-null, and files the processor under the given name.
 */
#include "ServiceStubs.h"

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

namespace QorTest
{

namespace
{

// Processor is named at the call while Handler is deduced from the argument, so Processor must be
// constructible from a shared_ptr to that handler type.
template <class Processor, class Handler>
void Register(apache::thrift::TMultiplexedProcessor& multiplexed, char const* name, std::shared_ptr<Handler> handler,
              std::shared_ptr<apache::thrift::TProcessorEventHandler> const& eventHandler)
{
    auto processor = std::make_shared<Processor>(std::move(handler));
    if (eventHandler)
    {
        processor->setEventHandler(eventHandler);
    }
    multiplexed.registerProcessor(name, processor);
}

} // namespace

// Token pasting turns Ethernet into NS::EthernetProcessor and NS::EthernetNull, and #S makes the
// string "Ethernet", so the registered name always equals the service identifier; the expansion
// uses the locals multiplexed and eventHandler of AllServices.
#define QOR_REGISTER_NULL(NS, S)                                                                                       \
    Register<NS::S##Processor>(*multiplexed, #S, std::make_shared<NS::S##Null>(), eventHandler)

std::shared_ptr<apache::thrift::TMultiplexedProcessor>
AllServices(std::shared_ptr<QorSwitchApi::ConfigIf> config,
            std::shared_ptr<apache::thrift::TProcessorEventHandler> eventHandler)
{
    auto multiplexed = std::make_shared<apache::thrift::TMultiplexedProcessor>();
    Register<QorSwitchApi::ConfigProcessor>(*multiplexed, "Config", std::move(config), eventHandler);
    QOR_REGISTER_NULL(QorSwitchApi, Ethernet);
    QOR_REGISTER_NULL(QorSwitchApi, GeneralPurpose);
    QOR_REGISTER_NULL(QorSwitchApi, HwMonitoring);
    QOR_REGISTER_NULL(QorSwitchApi, Interfaces);
    QOR_REGISTER_NULL(QorSwitchApi, LagIf);
    QOR_REGISTER_NULL(QorSwitchApi, LLDP);
    QOR_REGISTER_NULL(QorSwitchApi, McRoute);
    QOR_REGISTER_NULL(QorSwitchApi, Mirroring);
    QOR_REGISTER_NULL(QorSwitchApi, Natting);
    QOR_REGISTER_NULL(QorSwitchApi, PrsIf);
    QOR_REGISTER_NULL(QorSwitchApi, PTP);
    QOR_REGISTER_NULL(QorSwitchApi, VirtualInterfaces);
    QOR_REGISTER_NULL(QorSwitchApi, Vlan);
    // Management comes from QorZarnAPI, unlike the QorSwitchApi services above, but it is
    // registered the same way.
    QOR_REGISTER_NULL(QorZarnAPI, Management);
    return multiplexed;
}

#undef QOR_REGISTER_NULL

} // namespace QorTest
