#pragma once

#include <atomic>
#include <sched.h>

namespace Qor::ZarnUboSwitch::Domain::Monitoring
{

// One-byte lock of a store cell; contention is one writer against one reader,
// so it yields instead of sleeping. Use it through std::unique_lock.
class SpinLock
{
public:
    void lock() noexcept
    {
        while (flag_.exchange(1, std::memory_order_acquire) != 0)
        {
            sched_yield();
        }
    }

    bool try_lock() noexcept { return flag_.exchange(1, std::memory_order_acquire) == 0; }

    void unlock() noexcept { flag_.store(0, std::memory_order_release); }

private:
    std::atomic<unsigned char> flag_{0};
};

static_assert(sizeof(SpinLock) == 1, "a cell lock is one byte");

} // namespace Qor::ZarnUboSwitch::Domain::Monitoring
