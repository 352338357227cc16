#pragma once

#include <memory>

#include <thrift/TProcessor.h>
#include <thrift/processor/TMultiplexedProcessor.h>

#include "Config.h"

namespace QorTest
{

// A multiplexed processor serving all fifteen services, each under its
// service name with a do-nothing handler, except Config whose handler is
// given. Every processor reports to the event handler when one is given.
std::shared_ptr<apache::thrift::TMultiplexedProcessor>
AllServices(std::shared_ptr<QorSwitchApi::ConfigIf> config,
            std::shared_ptr<apache::thrift::TProcessorEventHandler> eventHandler = nullptr);

} // namespace QorTest
