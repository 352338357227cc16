// A logging library for the tests: every logger keeps its lines in one sink
// that the test program reaches through QorRecordingLogSink().
#include "RecordingLogSink.h"
#include "Support/RecordingLogger.h"

#include "Qor/Logging/Loader/DummyNestedDiagnosticContext.h"
#include "Qor/Logging/Loader/ILoggingLoaderFactory.h"
#include "qor/logging/ILogger.h"
#include "qor/logging/ILoggerFactory.h"
#include "qor/logging/INestedDiagnosticContext.h"

#include <memory>

using Qor::ZarnUboSwitch::ApplicationServices::Business::Testing::LogRecord;
using Qor::ZarnUboSwitch::ApplicationServices::Business::Testing::RecordingLogSink;

// A function-local static, so every logger from this library and the test program calling this
// function share one sink, built on the first call.
extern "C" RecordingLogSink* QorRecordingLogSink()
{
    static RecordingLogSink sink;
    return &sink;
}

namespace
{

class RecordingLoggerFactory : public qor::logging::ILoggerFactory
{
public:
    // Each logger is built at the Trace level with a callback that captures its name by value, so
    // records stay tagged after Create returns.
    std::shared_ptr<qor::logging::ILogger> Create(std::string const& name) override
    {
        // Every line goes to the sink, under the logger's name.
        return std::make_shared<QorTest::RecordingLogger>(
            qor::logging::ILogger::Trace,
            [name](qor::logging::ILogger::Level level, std::string const& message, char const* sourceFile,
                   std::uint64_t line) {
                // A null source file is stored as empty text, since the record holds a
                // std::string.
                QorRecordingLogSink()->Add(LogRecord{name, level, message, sourceFile ? sourceFile : "", line});
            });
    }
    // Every call hands back the same dummy context owned by this factory.
    qor::logging::INestedDiagnosticContext& CreateNDC() override { return m_context; }

private:
    Qor::Logging::Loader::DummyNestedDiagnosticContext m_context;
};

class RecordingLoaderFactory : public Qor::Logging::Loader::ILoggingLoaderFactory
{
public:
    // Both overloads ignore the configuration they are given, whether a path or JSON, and return a
    // new recording factory.
    qor::logging::ILoggerFactory* Create(std::string const&) override { return new RecordingLoggerFactory; }
    qor::logging::ILoggerFactory* Create(Json::Value const&) override { return new RecordingLoggerFactory; }
};

} // namespace

// C linkage keeps this name unmangled, so it can be looked up by that name in the built library.
extern "C" Qor::Logging::Loader::ILoggingLoaderFactory* ILoggingLoaderFactoryMaker()
{
    return new RecordingLoaderFactory;
}
