// A logging library for the tests: every logger keeps its lines in one sink
// that the test program reaches through QorRecordingLogSink().
#include "RecordingLogSink.h"

#include "Qor/Logging/Loader/DummyNestedDiagnosticContext.h"
#include "Qor/Logging/Loader/ILoggingLoaderFactory.h"
#include "qor/logging/ILogger.h"
#include "qor/logging/ILoggerFactory.h"
#include "qor/logging/INestedDiagnosticContext.h"

#include <atomic>
#include <memory>

using Qor::ZarnUboSwitch::ApplicationServices::Business::Testing::LogRecord;
using Qor::ZarnUboSwitch::ApplicationServices::Business::Testing::RecordingLogSink;

extern "C" RecordingLogSink* QorRecordingLogSink()
{
    static RecordingLogSink sink;
    return &sink;
}

namespace
{

class RecordingLogger : public qor::logging::ILogger
{
public:
    explicit RecordingLogger(std::string name) : m_name(std::move(name)) {}
    void Log(Level level, std::string const& message, char const* sourceFile, std::uint64_t line) override
    {
        QorRecordingLogSink()->Add(LogRecord{m_name, level, message, sourceFile ? sourceFile : "", line});
    }
    void SetLevel(Level level) override { m_level = level; }
    Level GetLevel() const override { return m_level.load(); }

private:
    std::string m_name;
    std::atomic<Level> m_level{Trace};
};

class RecordingLoggerFactory : public qor::logging::ILoggerFactory
{
public:
    std::shared_ptr<qor::logging::ILogger> Create(std::string const& name) override
    {
        return std::make_shared<RecordingLogger>(name);
    }
    qor::logging::INestedDiagnosticContext& CreateNDC() override { return m_context; }

private:
    Qor::Logging::Loader::DummyNestedDiagnosticContext m_context;
};

class RecordingLoaderFactory : public Qor::Logging::Loader::ILoggingLoaderFactory
{
public:
    qor::logging::ILoggerFactory* Create(std::string const&) override { return new RecordingLoggerFactory; }
    qor::logging::ILoggerFactory* Create(Json::Value const&) override { return new RecordingLoggerFactory; }
};

} // namespace

extern "C" Qor::Logging::Loader::ILoggingLoaderFactory* ILoggingLoaderFactoryMaker()
{
    return new RecordingLoaderFactory;
}
