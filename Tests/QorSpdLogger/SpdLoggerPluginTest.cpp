// The shipped plug-in as the daemons load it: opened with the loader's
// LibraryLoader, its one entry point, a factory from a logger entry, and
// several threads writing through a file rotated at a small size.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdio>
#include <set>
#include <thread>

#include "LoggingTestSupport.h"
#include "Qor/LibraryLoader/LibraryLoader.h"
#include "Qor/Logging/Loader/ILoggingLoaderFactory.h"

using LoggingTest::ReadFile;
using LoggingTest::TempDir;
using qor::logging::ILogger;

TEST(SpdLoggerPluginTest, RotatingFileKeepsEveryLineWholeUnderConcurrentWriters)
{
    // Six threads of 300 lines give the 1800 distinct pairs counted at the end. Each message has
    // at least 49 characters ("T0 L0 {} " plus 40 letters), so the text alone comes to about 88 KB
    // against 4096-byte files, which needs more than twenty files.
    constexpr int kThreads = 6;
    constexpr int kLines = 300;
    constexpr int kMaxSize = 4096;
    TempDir dir;
    // Declared before the objects it makes, so reverse destruction releases the logger factory and
    // the loader factory before the library itself.
    Qor::LibraryLoader::LibraryLoader<Qor::Logging::Loader::ILoggingLoaderFactory> library(QOR_SPD_LOGGER_PATH);
    std::unique_ptr<Qor::Logging::Loader::ILoggingLoaderFactory> const loaderFactory(
        library.InstantiateFactory("ILoggingLoaderFactoryMaker"));
    Json::Value entry;
    entry["name"] = "spd";
    entry["LoggerPath"] = dir / "rotated";
    entry["MaxSize"] = kMaxSize;
    entry["MaxFiles"] = 1000; // keep everything so no line may go missing
    entry["DefaultLevel"] = "Info";
    std::unique_ptr<qor::logging::ILoggerFactory> factory(loaderFactory->Create(entry));

    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
    {
        // Two loggers share the file; each thread uses its own.
        auto logger = factory->Create("Writer" + std::to_string(t % 2));
        // Three threads share each of Writer0 and Writer1. Because t differs per thread, its
        // number and its letter 'a' + t make every line distinct, and the "{}" must come out
        // literally.
        writers.emplace_back(
            [logger, t]
            {
                for (int l = 0; l < kLines; ++l)
                    logger->Log(ILogger::Info,
                                "T" + std::to_string(t) + " L" + std::to_string(l) + " {} " + std::string(40, 'a' + t),
                                "w", 1);
            });
    }
    for (auto& writer : writers)
        writer.join();
    // With every writer joined, dropping the factory is what puts all written lines in the files
    // before the directory is read.
    factory.reset();

    // Each (thread, line) pair may appear once: a duplicate means a line written twice around a
    // rotation, and a short count at the end means one was lost.
    std::set<std::pair<int, int>> seen;
    std::size_t files = 0;
    for (auto const& file : std::filesystem::directory_iterator(dir.Path()))
    {
        ++files;
        EXPECT_LE(std::filesystem::file_size(file.path()), static_cast<std::uintmax_t>(kMaxSize)) << file.path();
        std::string const text = ReadFile(file.path().string());
        ASSERT_FALSE(text.empty()) << file.path();
        // A file ending mid-line would mean a line split across a rotation.
        EXPECT_EQ(text.back(), '\n') << file.path();
        for (auto const& l : LoggingTest::SplitLines(text))
        {
            LoggingTest::LogLine parsed;
            int t = -1;
            int n = -1;
            char payload[64] = {};
            // The level must be info and the text must parse as T, L and payload; the exact
            // comparison below then catches text mixed in from another writer.
            ASSERT_TRUE(LoggingTest::ParseLogLine(l, parsed) && parsed.level == "info" &&
                        std::sscanf(parsed.text.c_str(), "T%d L%d {} %63s", &t, &n, payload) == 3)
                << "torn line in " << file.path() << ": " << l;
            EXPECT_EQ(parsed.name, "Writer" + std::to_string(t % 2)) << l;
            EXPECT_EQ(parsed.text,
                      "T" + std::to_string(t) + " L" + std::to_string(n) + " {} " + std::string(40, 'a' + t))
                << l;
            EXPECT_TRUE(seen.emplace(t, n).second) << "duplicate " << l;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
    EXPECT_GT(files, 10u);
    // The current file keeps the base name plus the log extension; rotated ones have a number
    // inserted before the extension.
    EXPECT_TRUE(std::filesystem::exists(dir / "rotated.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "rotated.1.log"));
}

TEST(SpdLoggerPluginTest, RotationKeepsOnlyMaxFilesBesidesTheCurrentOne)
{
    TempDir dir;
    Qor::LibraryLoader::LibraryLoader<Qor::Logging::Loader::ILoggingLoaderFactory> library(QOR_SPD_LOGGER_PATH);
    std::unique_ptr<Qor::Logging::Loader::ILoggingLoaderFactory> const loaderFactory(
        library.InstantiateFactory("ILoggingLoaderFactoryMaker"));
    Json::Value entry;
    entry["LoggerPath"] = dir / "small";
    entry["MaxSize"] = 1000;
    entry["MaxFiles"] = 2;
    {
        std::unique_ptr<qor::logging::ILoggerFactory> const factory(loaderFactory->Create(entry));
        auto logger = factory->Create("Rotating");
        for (int l = 0; l < 200; ++l)
            logger->Log(ILogger::Warning, "line " + std::to_string(l), "f", 1);
    }
    std::set<std::string> names;
    for (auto const& file : std::filesystem::directory_iterator(dir.Path()))
        names.insert(file.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"small.log", "small.1.log", "small.2.log"}));
    EXPECT_NE(ReadFile(dir / "small.log").find("line 199\n"), std::string::npos);
}
