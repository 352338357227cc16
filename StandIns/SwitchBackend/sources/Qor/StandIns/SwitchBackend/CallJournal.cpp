/*
 * Keeps the most recent calls, at most the capacity given and never fewer than one. Each appended
 * record gets the next number from a counter that Clear leaves alone, so numbers are never reused.
 * The stored numbers are always contiguous, which lets SetOutcome index the deque directly.
 */
#include "Qor/StandIns/SwitchBackend/CallJournal.h"

#include <algorithm>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

CallJournal::CallJournal(std::size_t capacity)
    : m_capacity(std::max<std::size_t>(capacity, 1))
{
}

std::int64_t CallJournal::Append(CallRecord record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record.sequence = m_nextSequence++;
    m_records.push_back(std::move(record));
    // With capacity 3, appending a fourth record drops the oldest one.
    while (m_records.size() > m_capacity)
    {
        m_records.pop_front();
    }
    return m_records.back().sequence;
}

void CallJournal::SetOutcome(std::int64_t sequence, std::string const& outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A sequence already dropped, or not yet given, is ignored.
    if (m_records.empty() || sequence < m_records.front().sequence || sequence > m_records.back().sequence)
    {
        return;
    }
    // Sequence numbers of the stored records are contiguous.
    m_records[static_cast<std::size_t>(sequence - m_records.front().sequence)].outcome = outcome;
}

// Copies the records numbered above afterSequence, oldest first; after a Clear only later appends
// are returned.
std::vector<CallRecord> CallJournal::Since(std::int64_t afterSequence) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<CallRecord> result;
    for (auto const& record : m_records)
    {
        if (record.sequence > afterSequence)
        {
            result.push_back(record);
        }
    }
    return result;
}

void CallJournal::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
