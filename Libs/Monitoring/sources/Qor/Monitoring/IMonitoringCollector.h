#pragma once

#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

#include <functional>
#include <utility>

namespace Qor::Monitoring
{

// Gathers one complete sample and writes it into the store.
class IMonitoringCollector
{
public:
    virtual ~IMonitoringCollector() = default;
    virtual void Collect(Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s* values) = 0;

    // The owner's stop request; a long collection checks it between its steps
    // so that a stop does not wait out every query's time-outs.
    void SetStopRequested(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }
    bool IsStopRequested() const { return m_stopRequested && m_stopRequested(); }

private:
    std::function<bool()> m_stopRequested;
};

} // namespace Qor::Monitoring
