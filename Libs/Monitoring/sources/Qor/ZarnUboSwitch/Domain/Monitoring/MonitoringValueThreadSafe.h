#pragma once

#include "Qor/ZarnUboSwitch/Domain/Monitoring/SpinLock.h"

#include <chrono>
#include <mutex>

namespace Qor::ZarnUboSwitch::Domain::Monitoring
{

// One cell of the metrics store: a value with its own lock and the time of
// its last change, so that a reader copies it only when it changed.
template <typename T>
class MonitoringValueThreadSafe
{
public:
    using Clock = std::chrono::steady_clock;

    MonitoringValueThreadSafe()
        : value(),
          creationTime(Clock::now()),
          changeTime(creationTime)
    {
    }
    MonitoringValueThreadSafe(const MonitoringValueThreadSafe&) = delete;
    MonitoringValueThreadSafe& operator=(const MonitoringValueThreadSafe&) = delete;

    // Stores a copy of newValue when it differs; the change time then moves
    // strictly forward, even when the clock has not ticked since the last change.
    void Value(const T& newValue)
    {
        std::unique_lock<SpinLock> guard(lock);
        if (value == newValue)
        {
            return;
        }
        value = newValue;
        const auto now = Clock::now();
        changeTime = now > changeTime ? now : changeTime + Clock::duration(1);
    }

    T Value() const
    {
        std::unique_lock<SpinLock> guard(lock);
        return value;
    }

    Clock::time_point ChangeTime() const
    {
        std::unique_lock<SpinLock> guard(lock);
        return changeTime;
    }

    Clock::time_point CreationTime() const { return creationTime; }

private:
    T value;
    const Clock::time_point creationTime;
    Clock::time_point changeTime;
    mutable SpinLock lock;
};

} // namespace Qor::ZarnUboSwitch::Domain::Monitoring
