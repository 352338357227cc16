#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// One call as the stand-in received it.
struct CallRecord
{
    std::int64_t sequence = 0; // order of arrival, from 1
    std::string service;
    std::string method;
    std::string arguments; // "name=value, name=value"
    std::int64_t connectionId = 0;
    std::string outcome;
};

// The calls received so far, oldest first. Bounded: past its capacity the
// oldest records are dropped, so a long run cannot grow without limit.
class CallJournal
{
public:
    explicit CallJournal(std::size_t capacity = 100000);

    // Stores the record under the next sequence number and returns that number.
    std::int64_t Append(CallRecord record);
    // Replaces the outcome of a stored record; a dropped record is ignored.
    void SetOutcome(std::int64_t sequence, std::string const& outcome);
    std::vector<CallRecord> Since(std::int64_t afterSequence) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::deque<CallRecord> m_records;
    std::int64_t m_nextSequence = 1;
    std::size_t m_capacity;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
