/*
 * Records every message it is given, with its level, under a mutex, so tests can later ask what
 * was logged or whether a piece of text appeared. Each message can also be passed on to a
 * forwarding function. Readers take a copy of the lines under the lock and then search that copy
 * without holding it.
 */
#pragma once

#include "qor/logging/ILogger.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace QorTest
{

// A logger that keeps every line it is given, with its level, and hands each
// line on to `forward` when one is given.
class RecordingLogger : public qor::logging::ILogger
{
public:
    using Forward = std::function<void(Level, std::string const& message, char const* file, std::uint64_t line)>;

    explicit RecordingLogger(Level level = Trace, Forward forward = {})
        : m_level(level),
          m_forward(std::move(forward))
    {
    }

    // The line is kept whatever the set level, because Log never compares against m_level.
    void Log(Level level, std::string const& message, char const* file, std::uint64_t line) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.emplace_back(level, message);
        }
        // Forwarding happens after the lock is released, so a forward that logs through this
        // logger again cannot deadlock.
        if (m_forward)
        {
            m_forward(level, message, file, line);
        }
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

    // Returns a copy, so callers may iterate while other threads keep logging.
    std::vector<std::pair<Level, std::string>> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (auto const& line : Lines())
        {
            messages.push_back(line.second);
        }
        return messages;
    }
    // The messages logged at `level`.
    std::vector<std::string> Messages(Level level) const
    {
        std::vector<std::string> messages;
        for (auto const& line : Lines())
        {
            if (line.first == level)
            {
                messages.push_back(line.second);
            }
        }
        return messages;
    }
    // A substring match against each message; the level is not checked.
    bool Contains(std::string const& part) const
    {
        for (auto const& line : Lines())
        {
            if (line.second.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    Level m_level;
    Forward m_forward;
    std::vector<std::pair<Level, std::string>> m_lines;
};

} // namespace QorTest
