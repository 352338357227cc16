// Many threads asking the registry for loggers and changing the level while
// others log, with the real plug-in bound through CreateLoggers.
#include <gtest/gtest.h>

#include <thread>

#include "LoggingTestSupport.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

using qor::logging::ILogger;
using Qor::Logging::Loader::Loggers;

// Eight threads each ask for "Shared" 200 times and compare every result with their first one,
// while thread 0 switches the level between Warning (even i) and Info (odd i). Every line is
// logged at Warning, which passes at both levels, so no line may be dropped.
TEST(LoggersConcurrencyTest, OneLoggerPerNameWhileLevelsChange)
{
    LoggingTest::TempDir dir;
    std::string const configuration = dir / "loggers.json";
    LoggingTest::WriteFile(configuration, std::string(R"({"loggers": [{"name": "spd", "libraryPath": ")") +
                                              QOR_SPD_LOGGER_PATH + R"(", "LoggerPath": ")" + (dir / "threads") +
                                              R"("}]})");
    // Whatever binding the libraries prints is captured and thrown away, so it does not mix with
    // the test's own output.
    testing::internal::CaptureStdout();
    Loggers* const loggers = Loggers::CreateLoggers(configuration);
    testing::internal::GetCapturedStdout();

    constexpr int kThreads = 8;
    std::vector<std::shared_ptr<ILogger>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 200; ++i)
                {
                    auto logger = loggers->GetLogger("Shared");
                    if (i == 0)
                        seen[t] = logger;
                    EXPECT_EQ(logger, seen[t]);
                    // Every thread also creates its own "Own<t>" logger, so new loggers are
                    // registered while other threads are reading and the level is changing.
                    QOR_LOG_WARNING(loggers->GetLogger("Own" + std::to_string(t)), "thread " << t << " line " << i);
                    if (t == 0)
                        loggers->SetLoggingLevel(i % 2 ? ILogger::Info : ILogger::Warning);
                }
            });
    }
    for (auto& thread : threads)
        thread.join();
    for (auto const& logger : seen)
        EXPECT_EQ(logger, seen[0]);
    loggers->SetLoggingLevel(ILogger::Error);
    EXPECT_EQ(loggers->GetLogger("Shared")->GetLevel(), ILogger::Error);
    EXPECT_EQ(loggers->GetLogger("Own3")->GetLevel(), ILogger::Error);
    // SetLevel flushed the shared file: every warning line is in it.
    std::string const text = LoggingTest::ReadFile(dir / "threads.log");
    // With 8 threads writing 200 lines each, exactly 1600 warning lines are expected in the one
    // shared file.
    EXPECT_EQ(LoggingTest::CountOccurrences(text, "[warning] thread "), static_cast<std::size_t>(kThreads * 200));
}
