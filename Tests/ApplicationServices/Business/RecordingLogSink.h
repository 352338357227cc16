#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{

// One line written through a logger of the recording logging library.
struct LogRecord
{
    std::string logger;
    std::int32_t level = 0;
    std::string message;
    std::string file;
    std::uint64_t line = 0;
};

// Where the recording logging library keeps every line; the tests read it.
class RecordingLogSink
{
public:
    void Add(LogRecord record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(std::move(record));
    }
    std::vector<LogRecord> Records() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<LogRecord> m_records;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing

// Exported by the recording logging library.
extern "C" Qor::ZarnUboSwitch::ApplicationServices::Business::Testing::RecordingLogSink* QorRecordingLogSink();
