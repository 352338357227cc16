// The configuration reader and both aggregators, in this process, with the
// real logging plug-in and a library that lacks the factory entry point.
#include <gtest/gtest.h>

#include <json/json.h>

#include "LoggingTestSupport.h"
#include "Qor/LibraryLoader/LibraryLoader.h"
#include "Qor/Logging/Loader/LoggerConfigurationsReader.h"
#include "Qor/Logging/Loader/LoggerEventHandlerAggregator.h"
#include "Qor/Logging/Loader/LoggerFactoryAggregator.h"
#include "Qor/Logging/Loader/LoggingLoaderException.h"

using namespace Qor::Logging::Loader;
using LoggingTest::CountOccurrences;
using LoggingTest::ReadFile;
using LoggingTest::TempDir;
using LoggingTest::WriteFile;
using qor::logging::ILogger;

namespace
{

// The plugin and the handler-only library paths come from build macros, while kMissing names a
// file that should not exist, so every attempt to open it fails and produces the "Error Loading
// Library" report.
std::string const kPlugin = QOR_SPD_LOGGER_PATH;
std::string const kHandlerOnly = QOR_EVENT_HANDLER_ONLY_LIBRARY_PATH;
std::string const kMissing = "/nonexistent/libQor.Missing.so";

// The JSON text is read through jsoncpp's stream operator; the tests here only pass it well-formed
// text.
Json::Value Parse(std::string const& text)
{
    Json::Value root;
    std::istringstream stream(text);
    stream >> root;
    return root;
}

// "LoggerPath" is set only for a non-empty logPath, so Entry("missing", kMissing) carries no log
// file setting; the tests pass paths without an extension and later read the same name with ".log"
// added, e.g. dir / "first" is checked as first.log.
Json::Value Entry(std::string const& name, std::string const& library, std::string const& logPath = {})
{
    Json::Value entry;
    entry["name"] = name;
    entry["libraryPath"] = library;
    if (!logPath.empty())
        entry["LoggerPath"] = logPath;
    return entry;
}

// The explicit arrayValue keeps "loggers" an array even for an empty list, and append keeps the
// entries in the given order, which the tests rely on for the order of reported errors.
Json::Value Configuration(std::vector<Json::Value> const& entries)
{
    Json::Value root;
    root["loggers"] = Json::Value(Json::arrayValue);
    for (auto const& entry : entries)
        root["loggers"].append(entry);
    return root;
}

// Yields the inner factory count of a CompositeLoggerFactory, and 0 for a null pointer or any
// other type, so a 0 alone does not tell those cases apart.
std::size_t FactoryCount(std::unique_ptr<qor::logging::ILoggerFactory> const& factory)
{
    auto const* composite = dynamic_cast<CompositeLoggerFactory const*>(factory.get());
    return composite ? composite->GetFactoryCount() : 0;
}

// Each test builds its own aggregator around a fresh reader, so state cached by one aggregator
// cannot leak into another test.
LoggerFactoryAggregator NewFactoryAggregator()
{
    return LoggerFactoryAggregator(std::make_unique<LoggerConfigurationsReader>());
}

} // namespace

// The table shows the defaults: a version that is missing or not a string becomes "1.0.0" (2 gives
// "1.0.0"), and "loggers" yields entries only when it is an array, where even null and {} become
// entries with empty name and path and the default entry points. The last entry shows that a
// non-string libraryEntryPoint (5) falls back to the default, a string overrides it, and unknown
// keys such as "MaxSize" stay reachable through configuration.
TEST(LoggerConfigurationsReaderTest, ReadsEntriesWithTheirDefaults)
{
    struct Case
    {
        char const* json;
        char const* version;
        std::size_t entries;
    };
    for (Case const& c : {Case{"{}", "1.0.0", 0}, Case{R"({"version": 2})", "1.0.0", 0},
                          Case{R"({"version": "2.1", "loggers": {"a": 1}})", "2.1", 0},
                          Case{R"({"loggers": 7})", "1.0.0", 0}, Case{R"({"loggers": [null, {}]})", "1.0.0", 2}})
    {
        LoggerConfigurations const result = LoggerConfigurationsReader().Read(Parse(c.json));
        EXPECT_EQ(result.version, c.version) << c.json;
        EXPECT_EQ(result.loggers.size(), c.entries) << c.json;
        for (auto const& entry : result.loggers)
        {
            EXPECT_EQ(entry.name, "");
            EXPECT_EQ(entry.libraryPath, "");
            EXPECT_EQ(entry.libraryEntryPoint, "ILoggingLoaderFactoryMaker");
            EXPECT_EQ(entry.libraryEventHandlerEntryPoint, "ILoggingEventHandlerSetterMaker");
        }
    }
    auto const result = LoggerConfigurationsReader().Read(Parse(
        R"({"loggers": [{"name": "spd", "libraryPath": "lib.so", "libraryEntryPoint": 5,
                         "libraryEventHandlerEntryPoint": "Other", "MaxSize": 10}]})"));
    ASSERT_EQ(result.loggers.size(), 1u);
    EXPECT_EQ(result.loggers[0].name, "spd");
    EXPECT_EQ(result.loggers[0].libraryPath, "lib.so");
    EXPECT_EQ(result.loggers[0].libraryEntryPoint, "ILoggingLoaderFactoryMaker");
    EXPECT_EQ(result.loggers[0].libraryEventHandlerEntryPoint, "Other");
    EXPECT_EQ(result.loggers[0].configuration["MaxSize"].asInt(), 10);
}

// A missing file is reported with its path, while unparsable JSON is reported with the file's
// content instead; the last case shows that the reader accepts both line and block comments.
TEST(LoggerConfigurationsReaderTest, FileErrorsNameThePathOrTheContent)
{
    TempDir dir;
    LoggerConfigurationsReader reader;
    std::string const missing = dir / "missing.json";
    try
    {
        reader.Read(missing);
        FAIL() << "no exception";
    }
    catch (LoggingLoaderException const& error)
    {
        EXPECT_EQ(std::string(error.what()), "Could not read logger configurations file " + missing);
    }
    std::string const invalid = dir / "invalid.json";
    WriteFile(invalid, "{ \"loggers\": [ oops");
    try
    {
        reader.Read(invalid);
        FAIL() << "no exception";
    }
    catch (LoggingLoaderException const& error)
    {
        EXPECT_EQ(std::string(error.what()), "Could not read json resource { \"loggers\": [ oops");
    }
    std::string const commented = dir / "commented.json";
    WriteFile(commented, "// the loggers\n{ \"version\": \"3\" /* inline */ }\n");
    EXPECT_EQ(reader.Read(commented).version, "3");
}

TEST(LibraryLoaderTest, ReportsMissingLibraryAndMissingEntryPoint)
{
    using Loader = Qor::LibraryLoader::LibraryLoader<ILoggingLoaderFactory>;
    try
    {
        // Opening a library that does not exist throws from the constructor, so no Loader object
        // is ever made.
        Loader loader(kMissing);
        FAIL() << "opened";
    }
    catch (Qor::LibraryLoader::LibraryLoaderException const& error)
    {
        // rfind(prefix, 0) returns 0 only when the message starts with the prefix; the system's
        // error text after it varies, so it is not compared.
        EXPECT_EQ(std::string(error.what()).rfind("Error Loading Library: " + kMissing + " Error: ", 0), 0u)
            << error.what();
    }
    Loader plugin(kPlugin);
    try
    {
        // The plugin exports the factory symbol but not the setter symbol, so asking for the
        // setter maker throws while the next call succeeds.
        plugin.InstantiateFactory("ILoggingEventHandlerSetterMaker");
        FAIL() << "found";
    }
    catch (Qor::LibraryLoader::LibraryLoaderException const& error)
    {
        EXPECT_EQ(std::string(error.what()), "Error Instantiate Factory From Library: " + kPlugin +
                                                 " Error: Undefined Symbol: ILoggingEventHandlerSetterMaker");
    }
    std::unique_ptr<ILoggingLoaderFactory> const factory(plugin.InstantiateFactory("ILoggingLoaderFactoryMaker"));
    EXPECT_NE(factory, nullptr);
}

// Of the five entries only "first" and "second" yield factories: the missing library fails to
// load, the handler-only library lacks the factory symbol, and the zero-size entry throws inside
// Create and is caught generically. Each failure prints one line in entry order and is skipped
// instead of aborting the whole aggregation.
TEST(LoggerFactoryAggregatorTest, JoinsEveryLoadedLibraryAndSkipsFailingEntries)
{
    TempDir dir;
    auto aggregator = NewFactoryAggregator();
    Json::Value zeroSize = Entry("zero", kPlugin, dir / "zero");
    zeroSize["MaxSize"] = 0; // refused by the rotating sink: the library's Create throws
    Json::Value const root =
        Configuration({Entry("first", kPlugin, dir / "first"), Entry("missing", kMissing),
                       Entry("handlerOnly", kHandlerOnly), zeroSize, Entry("second", kPlugin, dir / "second")});
    // The aggregator reports its failures on standard output instead of throwing, so the output is
    // captured and checked line by line.
    testing::internal::CaptureStdout();
    auto factory = aggregator.Aggregate(root);
    std::string const output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(FactoryCount(factory), 2u);
    auto const lines = LoggingTest::SplitLines(output);
    ASSERT_EQ(lines.size(), 3u) << output;
    EXPECT_EQ(lines[0].rfind("Error Loading Library: " + kMissing + " Error: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Error Instantiate Factory From Library: " + kHandlerOnly +
                            " Error: Undefined Symbol: ILoggingLoaderFactoryMaker");
    EXPECT_EQ(lines[2], "Something Caught !");

    // One logger call reaches both files, in file order.
    auto logger = factory->Create("Command");
    // Info is set explicitly so that the Info line below passes the level check and reaches both
    // files.
    logger->SetLevel(ILogger::Info);
    logger->Log(ILogger::Info, "reached", "Main.cpp", 3);
    logger.reset();
    factory.reset(); // closes the files
    EXPECT_EQ(CountOccurrences(ReadFile(dir / "first.log"), "[Command] [info] reached"), 1u);
    EXPECT_EQ(CountOccurrences(ReadFile(dir / "second.log"), "[Command] [info] reached"), 1u);
}

// The second entry reuses the name "spd" with a library path that does not exist, yet nothing is
// printed and two factories result, and two.log is created. So the library is chosen by the cached
// name, while the log path still comes from each entry's own settings.
TEST(LoggerFactoryAggregatorTest, EntryOfACachedNameUsesThatLibraryWithItsOwnSettings)
{
    TempDir dir;
    auto aggregator = NewFactoryAggregator();
    Json::Value const root = Configuration({Entry("spd", kPlugin, dir / "one"), Entry("spd", kMissing, dir / "two")});
    testing::internal::CaptureStdout();
    auto const factory = aggregator.Aggregate(root);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(FactoryCount(factory), 2u);
    EXPECT_TRUE(std::filesystem::exists(dir / "two.log"));
}

TEST(LoggerFactoryAggregatorTest, UnusableConfigurationFilesGiveNoFactory)
{
    TempDir dir;
    struct Case
    {
        // When content is nullptr the expected message is built at run time, because it must
        // contain the temporary path.
        char const* content; // nullptr: no file at all
        char const* expected;
    };
    std::string const path = dir / "loggers.json";
    // Cases: no file, text that is not JSON, a top-level array, and a loggers array holding a
    // number. Each one prints exactly one line and yields no factory at all.
    for (Case const& c : {Case{nullptr, nullptr}, Case{"not json", "Could not read json resource not json\n"},
                          Case{"[1, 2]", "Something Caught !\n"}, Case{R"({"loggers": [3]})", "Something Caught !\n"}})
    {
        // Removing the file first keeps content written by an earlier iteration from leaking into
        // the no-file case; removing a file that is absent is harmless.
        std::filesystem::remove(path);
        if (c.content)
            WriteFile(path, c.content);
        std::string const expected =
            c.expected ? c.expected : "Could not read logger configurations file " + path + "\n";
        auto aggregator = NewFactoryAggregator();
        testing::internal::CaptureStdout();
        auto const factory = aggregator.Aggregate(path);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
        EXPECT_EQ(factory, nullptr);
    }
    // "loggers" as an object: a factory without any library, and no message.
    WriteFile(path, R"({"loggers": {"name": "spd"}})");
    auto aggregator = NewFactoryAggregator();
    testing::internal::CaptureStdout();
    auto const factory = aggregator.Aggregate(path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(FactoryCount(factory), 0u);
    // A composite with no inner factory still creates loggers, but at the NoLog level.
    EXPECT_EQ(factory->Create("Any")->GetLevel(), ILogger::NoLog);
}

// The plugin lacks the setter symbol, so it is reported during Aggregate, and only the
// handler-only library contributes a setter. SetEventHandler then forwards the non-null handler
// into that library, which prints "1"; this is why the error line comes before the library's line.
TEST(LoggerEventHandlerAggregatorTest, CollectsSettersOfLibrariesThatHaveThem)
{
    TempDir dir;
    LoggerEventHandlerAggregator aggregator(std::make_unique<LoggerConfigurationsReader>());
    Json::Value const root = Configuration({Entry("spd", kPlugin, dir / "spd"), Entry("handlerOnly", kHandlerOnly)});
    testing::internal::CaptureStdout();
    // This Aggregate overload takes configurations that have already been read, so a separate
    // reader parses the JSON here.
    auto const setter = aggregator.Aggregate(LoggerConfigurationsReader().Read(root));
    setter->SetEventHandler(std::make_shared<ILoggingEventHandler>());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error Instantiate Factory From Library: " + kPlugin +
                                                          " Error: Undefined Symbol: ILoggingEventHandlerSetterMaker\n"
                                                          "event handler reached the library: 1\n");
    EXPECT_EQ(setter->GetSetterCount(), 1u);
}
