/*
 * Test double for the logging interface that stores the level and text of each Log call in call
 * order behind one mutex, so a test can read them back, whole or filtered by level, while other
 * threads are still logging.
 */
#pragma once

#include "qor/logging/ILogger.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
{

// A logger that keeps every line it admits.
class RecordingLogger : public qor::logging::ILogger
{
public:
    explicit RecordingLogger(Level level = Trace) : m_level(level) {}

    void Log(Level level, std::string const& message, char const*, std::uint64_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(level, message);
    }
    void SetLevel(Level level) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_level = level;
    }
    Level GetLevel() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_level;
    }

    // Returns a copy made under the lock, so the caller can walk it while other threads keep
    // appending.
    std::vector<std::pair<Level, std::string>> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Messages(Level level) const
    {
        std::vector<std::string> result;
        // Filters the snapshot from Lines rather than m_lines, so the lock is held only while
        // copying; logging order is kept in the result.
        for (const auto& line : Lines())
        {
            if (line.first == level)
            {
                result.push_back(line.second);
            }
        }
        return result;
    }

private:
    mutable std::mutex m_mutex;
    Level m_level;
    std::vector<std::pair<Level, std::string>> m_lines;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
