/*
 * RecordingLogger is a test double for ILogger: Log appends each message with its level to a list
 * under one mutex, and the file and line arguments are dropped. Log records every message whatever
 * m_level holds; the level only round-trips through SetLevel and GetLevel. Lines returns a copy
 * taken under the lock, and Messages and Contains scan that copy, so they never hold the lock
 * while searching.
 */
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "qor/logging/ILogger.h"

namespace QorTest {

// A logger that keeps every line it is given, with its level.
class RecordingLogger : public qor::logging::ILogger {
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

    std::vector<std::pair<Level, std::string>> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (auto const& line : Lines()) messages.push_back(line.second);
        return messages;
    }
    bool Contains(std::string const& part) const
    {
        for (auto const& line : Lines())
            if (line.second.find(part) != std::string::npos) return true;
        return false;
    }

private:
    // Mutable so the const readers can lock it.
    mutable std::mutex m_mutex;
    Level m_level;
    std::vector<std::pair<Level, std::string>> m_lines;
};

} // namespace QorTest
