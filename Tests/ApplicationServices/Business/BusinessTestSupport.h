#pragma once

#include "RecordingLogSink.h"

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/ILogger.h"

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{

// Binds the recording logging library into the process's logger registry,
// once, before the first command asks for its logger, and reads its lines.
class RecordedLogs
{
public:
    static RecordedLogs& Instance()
    {
        static RecordedLogs logs;
        return logs;
    }

    std::vector<LogRecord> Records() const { return m_sink->Records(); }

    // The lines of one logger whose text is exactly `message`.
    std::vector<LogRecord> Find(const std::string& logger, const std::string& message) const
    {
        std::vector<LogRecord> found;
        for (const LogRecord& record : Records())
        {
            if (record.logger == logger && record.message == message)
            {
                found.push_back(record);
            }
        }
        return found;
    }

    // The lines of one logger that mention `text`.
    std::vector<LogRecord> Mentioning(const std::string& logger, const std::string& text) const
    {
        std::vector<LogRecord> found;
        for (const LogRecord& record : Records())
        {
            if (record.logger == logger && record.message.find(text) != std::string::npos)
            {
                found.push_back(record);
            }
        }
        return found;
    }

    static void SetLevel(qor::logging::ILogger::Level level)
    {
        Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(level);
    }

private:
    RecordedLogs()
    {
        const std::string configuration =
            std::string(QOR_TEST_BINARY_DIR) + "/business-test-loggers-" + std::to_string(::getpid()) + ".json";
        {
            std::ofstream file(configuration, std::ios::trunc);
            file << R"({"version": "1.0.0", "loggers": [{"name": "recording", "libraryPath": ")"
                 << QOR_RECORDING_LOGGER_PATH << R"("}]})";
        }
        auto* loggers = Logging::Loader::Loggers::GetInstance();
        loggers->SetLoggerFactory(configuration);
        std::remove(configuration.c_str());
        // The registry already holds the library open; this only finds its sink.
        void* library = ::dlopen(QOR_RECORDING_LOGGER_PATH, RTLD_NOW);
        auto* sinkFunction =
            library ? reinterpret_cast<RecordingLogSink* (*)()>(::dlsym(library, "QorRecordingLogSink")) : nullptr;
        if (sinkFunction == nullptr)
        {
            throw std::runtime_error("recording logging library not found");
        }
        m_sink = sinkFunction();
        if (!loggers->GetLogger("RecordedLogsProbe"))
        {
            throw std::runtime_error("recording logging library not bound");
        }
        SetLevel(qor::logging::ILogger::Trace);
    }

    RecordingLogSink* m_sink = nullptr;
};

// Polls until `done` holds; the bound only keeps a broken test from hanging.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
