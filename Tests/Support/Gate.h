#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
{

// A one-way gate: Wait() blocks until Open(). The bound only keeps a broken
// test from hanging forever.
class Gate
{
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_condition.notify_all();
    }
    bool Wait(std::chrono::seconds bound = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_condition.wait_for(lock, bound, [this] { return m_open; });
    }
    bool IsOpen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_open = false;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
