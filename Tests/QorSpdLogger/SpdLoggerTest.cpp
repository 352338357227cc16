/*
 * Tests the spdlog-based logger piece by piece: the configuration loader on JSON values and files,
 * the factory and the loggers it makes, how levels filter and lines are formatted, when lines
 * reach the file, rotation at startup, the loader factory that builds a factory from an entry or a
 * file, and the identification texts. FactoryFixture gives each test a factory over a temporary
 * test.log. Most tests write inside an inner scope and read the file only once the factory is
 * gone.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <thread>

#include "LoggingTestSupport.h"
#include "Qor/Spd/Logger/SpdLogger.h"
#include "Qor/Spd/Logger/SpdLoggerFactory.h"
#include "Qor/Spd/Logger/SpdLoggerFactoryConfigurationLoader.h"
#include "Qor/Spd/Logger/SpdLoggerInfo.h"
#include "Qor/Spd/Logger/SpdLoggingLoaderFactory.h"

using namespace Qor::Spd::Logger;
using LoggingTest::CountOccurrences;
using LoggingTest::ReadFile;
using LoggingTest::TempDir;
using LoggingTest::WriteFile;
using qor::logging::ILogger;
using Loader = SpdLoggerFactoryConfigurationLoader;

namespace
{

// Uses jsoncpp's stream operator; every text passed here is valid JSON, though "null" and "[1]"
// give roots that are not objects.
Json::Value Parse(std::string const& text)
{
    Json::Value root;
    std::istringstream stream(text);
    stream >> root;
    return root;
}

// A factory over "<dir>/test.log"; the text is read once the factory and its
// loggers are gone, so everything is flushed.
struct FactoryFixture : testing::Test
{
    // The 1 MiB limit keeps these tests from rotating by size. The bool named forceFlush is what
    // the rotate-on-open test switches: true moves an existing test.log to test.1.log, false
    // appends to it.
    std::unique_ptr<SpdLoggerFactory> MakeFactory(bool forceFlush = true,
                                                  std::map<std::string, ILogger::Level> levels = {},
                                                  ILogger::Level defaultLevel = ILogger::Info)
    {
        return std::make_unique<SpdLoggerFactory>(dir / "test", "log", 1024 * 1024, 2, forceFlush, defaultLevel,
                                                  levels);
    }
    std::string Text() { return ReadFile(dir / "test.log"); }

    TempDir dir;
};

} // namespace

// None of these gives a usable value: empty or non-object roots, then a string size, a file count
// of 4294967296, a number for ForceFlush, a number for the path, a null level and an array of
// levels. Each field keeps its default, maxSize being 5 × 1024 × 1024 = 5242880.
TEST(SpdLoggerFactoryConfigurationLoaderTest, MissingOrWrongValuesKeepTheDefaults)
{
    for (char const* json : {"{}", "null", "[1]", R"({"MaxSize": "1000", "MaxFiles": 4294967296, "ForceFlush": 1,
                                                      "LoggerPath": 3, "DefaultLevel": null, "Levels": ["Trace"]})"})
    {
        auto const c = Loader::Load(Parse(json));
        EXPECT_EQ(c.loggerPath, "default") << json;
        EXPECT_EQ(c.extension, "log");
        EXPECT_EQ(c.maxSize, 5242880u);
        EXPECT_EQ(c.maxFiles, 1u);
        EXPECT_TRUE(c.forceFlush);
        EXPECT_EQ(c.defaultLevel, ILogger::Info);
        EXPECT_TRUE(c.levels.empty());
    }
}

// A Levels entry whose value is not a string is dropped. GetLogLevel then answers NoLog for a name
// missing from the table, not the default level.
TEST(SpdLoggerFactoryConfigurationLoaderTest, ReadsTheLibraryKeys)
{
    auto const c = Loader::Load(Parse(R"({"name": "spd", "LoggerPath": "/var/log/zarn", "Extension": "txt",
        "MaxSize": 4096, "MaxFiles": -1, "ForceFlush": false, "DefaultLevel": "debug",
        "Levels": {"NetworkManagement": "Trace", "Command": 3, "Other": "Error"}})"));
    EXPECT_EQ(c.loggerPath, "/var/log/zarn");
    EXPECT_EQ(c.extension, "txt");
    EXPECT_EQ(c.maxSize, 4096u);
    EXPECT_EQ(c.maxFiles, static_cast<unsigned long>(-1)); // the sign is kept when widening
    EXPECT_FALSE(c.forceFlush);
    EXPECT_EQ(c.defaultLevel, ILogger::NoLog); // lower-case "debug" is no level name
    EXPECT_EQ(c.GetLogLevel("NetworkManagement"), ILogger::Trace);
    EXPECT_EQ(c.GetLogLevel("Other"), ILogger::Error);
    EXPECT_EQ(c.GetLogLevel("Command"), ILogger::NoLog);
    EXPECT_EQ(c.levels.count("Command"), 0u);
}

TEST(SpdLoggerFactoryConfigurationLoaderTest, UnusableFilesGiveTheDefaults)
{
    TempDir dir;
    // A missing file and a truncated one both fall back to the defaults; a file opening with a //
    // comment still parses.
    EXPECT_EQ(Loader::Load(dir / "missing.json").maxSize, 5242880u);
    WriteFile(dir / "broken.json", "{ \"MaxSize\": ");
    EXPECT_EQ(Loader::Load(dir / "broken.json").maxSize, 5242880u);
    WriteFile(dir / "good.json", "// own file\n{ \"MaxSize\": 77, \"LoggerPath\": \"x\" }");
    EXPECT_EQ(Loader::Load(dir / "good.json").maxSize, 77u);
    EXPECT_EQ(Loader::Load(dir / "good.json").loggerPath, "x");
}

TEST_F(FactoryFixture, LoggersStartAtTheirConfiguredLevel)
{
    // Each Create gives a new logger at its table level or at the default; CreateNDC hands back
    // the same object every time.
    auto factory = MakeFactory(true, {{"NetworkManagement", ILogger::Trace}}, ILogger::Warning);
    EXPECT_EQ(factory->Create("NetworkManagement")->GetLevel(), ILogger::Trace);
    EXPECT_EQ(factory->Create("Command")->GetLevel(), ILogger::Warning);
    EXPECT_NE(factory->Create("Command"), factory->Create("Command"));
    EXPECT_EQ(&factory->CreateNDC(), &factory->CreateNDC());
}

// Of the seven Log calls only the first two are written. At Debug the line gets a "file(line)|"
// prefix; at Info it does not. A Debug message under Info is dropped, NoLog and the out-of-range
// 35 are never written even at Trace, and setting level 35 turns the logger off, so Fatal is
// dropped too.
TEST_F(FactoryFixture, PrefixOnlyAtDebugAndBelowAndLevelsOutsideTheTableSwitchOff)
{
    {
        auto factory = MakeFactory();
        auto logger = factory->Create("Main");
        logger->SetLevel(ILogger::Debug);
        logger->Log(ILogger::Info, "Started", "Main", 42);
        logger->SetLevel(ILogger::Info);
        logger->Log(ILogger::Info, "Bare", "Main", 43);
        logger->Log(ILogger::Debug, "below level", "Main", 44);
        logger->SetLevel(ILogger::Trace);
        logger->Log(ILogger::NoLog, "never written", "Main", 45);
        logger->Log(static_cast<ILogger::Level>(35), "never written", "Main", 46);
        logger->SetLevel(static_cast<ILogger::Level>(35));
        EXPECT_EQ(logger->GetLevel(), ILogger::NoLog);
        logger->Log(ILogger::Fatal, "after switch-off", "Main", 47);
        logger->SetLevel(ILogger::NoLog);
        EXPECT_EQ(logger->GetLevel(), ILogger::NoLog);
    }
    auto const lines = LoggingTest::SplitLines(Text());
    ASSERT_EQ(lines.size(), 2u) << Text();
    LoggingTest::LogLine parsed;
    ASSERT_TRUE(LoggingTest::ParseLogLine(lines[0], parsed)) << lines[0];
    EXPECT_EQ(parsed.name, "Main");
    EXPECT_EQ(parsed.level, "info");
    EXPECT_EQ(parsed.text, "Main(42)|Started");
    ASSERT_TRUE(LoggingTest::ParseLogLine(lines[1], parsed)) << lines[1];
    EXPECT_EQ(parsed.text, "Bare");
}

TEST_F(FactoryFixture, EveryLevelUsesItsSpdlogNameAndBracesStayLiteral)
{
    {
        auto factory = MakeFactory();
        auto logger = factory->Create("Levels");
        logger->SetLevel(ILogger::Trace);
        // At Trace every line carries the "f(1)|" prefix. The message holds fmt-style braces and
        // must appear unchanged once per level, with Fatal under spdlog's name critical.
        for (auto level :
             {ILogger::Trace, ILogger::Debug, ILogger::Info, ILogger::Warning, ILogger::Error, ILogger::Fatal})
            logger->Log(level, "{} {0} {:>10} {", "f", 1);
    }
    std::string const text = Text();
    for (char const* name : {"trace", "debug", "info", "warning", "error", "critical"})
        EXPECT_EQ(CountOccurrences(text, std::string("[Levels] [") + name + "] f(1)|{} {0} {:>10} {\n"), 1u)
            << name << "\n"
            << text;
}

// A crash must not lose a warning or an error: each is in the file when Log
// returns, with the lines buffered before it, while the factory still runs.
TEST_F(FactoryFixture, WarningsAndAboveReachTheFileAtOnce)
{
    // The factory stays alive here, so each read sees only what Log has already put in the file.
    auto factory = MakeFactory();
    auto logger = factory->Create("Crash");
    auto other = factory->Create("Other");
    other->Log(ILogger::Info, "context before", "f", 1);
    for (auto level : {ILogger::Warning, ILogger::Error, ILogger::Fatal})
    {
        std::string const text = "at level " + std::to_string(level);
        logger->Log(level, text, "f", 1);
        EXPECT_EQ(CountOccurrences(Text(), text + "\n"), 1u) << Text();
    }
    EXPECT_LT(Text().find("[Other] [info] context before\n"), Text().find("at level 40")) << Text();
}

TEST_F(FactoryFixture, RotateOnOpenStartsEmptyAndOtherwiseAppends)
{
    WriteFile(dir / "test.log", "earlier run\n");
    {
        // With false the old line stays first and the new one is appended. With true the whole old
        // file moves to test.1.log, and test.log holds only the new line.
        auto factory = MakeFactory(false);
        factory->Create("A")->Log(ILogger::Warning, "appended", "f", 1);
    }
    EXPECT_EQ(Text().rfind("earlier run\n", 0), 0u);
    EXPECT_EQ(CountOccurrences(Text(), "appended"), 1u);
    std::string const before = Text();
    {
        auto factory = MakeFactory(true);
        factory->Create("A")->Log(ILogger::Warning, "fresh", "f", 1);
    }
    EXPECT_EQ(ReadFile(dir / "test.1.log"), before);
    EXPECT_EQ(CountOccurrences(Text(), "fresh"), 1u);
    EXPECT_EQ(CountOccurrences(Text(), "earlier"), 0u);
}

TEST_F(FactoryFixture, LoaderFactoryBuildsFromEntryOrFileWithDefaults)
{
    SpdLoggingLoaderFactory loaderFactory;
    Json::Value entry;
    // The file exists as soon as the factory is built, before anything is logged.
    entry["LoggerPath"] = dir / "entry";
    entry["DefaultLevel"] = "Error";
    std::unique_ptr<qor::logging::ILoggerFactory> const fromEntry(loaderFactory.Create(entry));
    EXPECT_EQ(fromEntry->Create("X")->GetLevel(), ILogger::Error);
    EXPECT_TRUE(std::filesystem::exists(dir / "entry.log"));

    // Relative paths are taken from the working directory: run in the temp dir.
    auto const previous = std::filesystem::current_path();
    // A missing configuration file gives the relative default path "default", so default.log
    // appears in the temp dir; the working directory is restored afterwards.
    std::filesystem::current_path(dir.Path());
    {
        std::unique_ptr<qor::logging::ILoggerFactory> const fromFile(
            loaderFactory.Create(std::string(dir / "missing.json")));
        EXPECT_EQ(fromFile->Create("X")->GetLevel(), ILogger::Info);
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::exists(dir / "default.log"));
}

TEST(SpdLoggerInfoTest, IdentificationTexts)
{
    EXPECT_EQ(SpdLoggerInfo::ProjectName(), "Qor.Spd.Logger");
    EXPECT_EQ(SpdLoggerInfo::Version(), "3.0.2");
    EXPECT_EQ(SpdLoggerInfo::Build(), "?");
    EXPECT_FALSE(SpdLoggerInfo::DateTime().empty());
}
