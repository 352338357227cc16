/*
 * Keeps scripted faults keyed by service and method, under one mutex. Set validates its input
 * before taking the lock and replaces any earlier entry for the same key. Take looks up the exact
 * key first, then the service's "*" entry, and counts one use, removing the entry when a limited
 * count runs out.
 */
#include "Qor/StandIns/SwitchBackend/FaultTable.h"

#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

void FaultTable::Set(std::string const& service, std::string const& method, FaultSpec const& spec)
{
    if (service.empty() || method.empty())
    {
        throw std::invalid_argument("service and method must not be empty");
    }
    auto const kind = static_cast<std::int32_t>(spec.kind);
    // This range check relies on the enum values being consecutive from Normal to CloseMidReply.
    if (kind < static_cast<std::int32_t>(FaultKind::Normal) ||
        kind > static_cast<std::int32_t>(FaultKind::CloseMidReply))
    {
        throw std::invalid_argument("unknown fault kind " + std::to_string(kind));
    }
    if (spec.delayMs < 0 || spec.delayMs > MaximumDelayMs)
    {
        throw std::invalid_argument("delay must be between 0 and " + std::to_string(MaximumDelayMs) + " ms");
    }
    if (spec.times < 0)
    {
        throw std::invalid_argument("times must not be negative");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[Key(service, method)] = spec;
}

void FaultTable::Clear(std::string const& service, std::string const& method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.erase(Key(service, method));
}

void FaultTable::ClearAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

std::optional<FaultSpec> FaultTable::Take(std::string const& service, std::string const& method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_faults.find(Key(service, method));
    if (found == m_faults.end())
    {
        // The wildcard is used only when no exact entry exists, so an exact entry hides it even
        // when the wildcard still has uses left.
        found = m_faults.find(Key(service, "*"));
    }
    if (found == m_faults.end())
    {
        return std::nullopt;
    }
    FaultSpec spec = found->second;
    // A times of 0 means unlimited and is never decremented. Example: with times 2, the first Take
    // returns the spec with times 2 and leaves 1; the second returns it with times 1 and erases
    // the entry.
    if (found->second.times > 0 && --found->second.times == 0)
    {
        m_faults.erase(found);
    }
    return spec;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
