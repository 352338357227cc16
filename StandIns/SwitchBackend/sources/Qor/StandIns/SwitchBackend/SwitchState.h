#pragma once

#include <mutex>

#include "Qor/StandIns/SwitchBackend/SwitchData.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// The switch data of the stand-in, shared by every handler and guarded by
// one mutex: each call sees and leaves a consistent state.
class SwitchState
{
public:
    class Locked
    {
    public:
        explicit Locked(SwitchState& state)
            : m_lock(state.m_mutex),
              m_data(state.m_data)
        {
        }
        SwitchData* operator->() { return &m_data; }
        SwitchData& operator*() { return m_data; }

    private:
        std::unique_lock<std::mutex> m_lock;
        SwitchData& m_data;
    };

    SwitchState()
        : m_data(SwitchData::Initial())
    {
    }

    Locked Lock() { return Locked(*this); }
    void Reset() { *Lock() = SwitchData::Initial(); }

private:
    std::mutex m_mutex;
    SwitchData m_data;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
