/*
 * Tests the dynamic-parameters helpers and the serializer, then DynamicParameters::Update on top
 * of them. The worker factory's path joining and suffix test are checked first. The serializer is
 * checked for its write/read round trip and its log lines, and for refusing missing, malformed,
 * too-deep or too-large files without changing the caller's document. Update is checked against
 * files whose shape makes the updater throw. Each SerializerTest gets a fresh temporary directory,
 * a serializer bound to options.json inside it, and a recording logger that the checks search.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <json/writer.h>
#include <stdexcept>

#include "Qor/DynamicParameters/DynamicParameters.h"
#include "Qor/DynamicParameters/DynamicParametersSerializer.h"
#include "Qor/DynamicParameters/DynamicParametersWorkerFactory.h"
#include "Support/RecordingLogger.h"
#include "Support/TestSupport.h"

using Qor::DynamicParameters::DynamicParameters;
using Qor::DynamicParameters::DynamicParametersSerializer;
using Qor::DynamicParameters::DynamicParametersWorkerFactory;
using Qor::DynamicParameters::IDynamicParametersUpdater;
using QorTest::RecordingLogger;
using QorTest::WriteFile;

namespace
{

// Reads the member the manager's updater reads, so that a document of the
// wrong shape throws as it would there.
class LevelUpdater : public IDynamicParametersUpdater
{
public:
    void Update(Json::Value const& document) override
    {
        // jsoncpp's const operator[] throws when the value it indexes is neither null nor an
        // object. So a top-level array or string, or an array under SwitchManagerControl, throws
        // before anything is recorded.
        seen.push_back(document["SwitchManagerControl"]["LogLevel"].asString());
    }
    // Values in the order the updater received them.
    std::vector<std::string> seen;
};

class SerializerTest : public ::testing::Test
{
protected:
    QorTest::TempDir m_dir;
    // Members initialise in declaration order, so m_dir exists before m_path uses it, and m_path
    // and m_logger are ready before m_serializer is built from them.
    std::string const m_path = m_dir / "options.json";
    std::shared_ptr<RecordingLogger> m_logger = std::make_shared<RecordingLogger>();
    DynamicParametersSerializer m_serializer{m_path, m_logger};
};

} // namespace

TEST(DynamicParametersWorkerFactory, BuildsPathsAndComparesEndings)
{
    EXPECT_EQ(DynamicParametersWorkerFactory::BuildFilepath("/data", "a.json"), "/data/a.json");
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(DynamicParametersWorkerFactory::BuildFilepath("/data/", "a.json"), "/data/a.json");
    // An empty folder still gets the separator, giving a root-relative path.
    EXPECT_EQ(DynamicParametersWorkerFactory::BuildFilepath("", "a.json"), "/a.json");
    EXPECT_TRUE(DynamicParametersWorkerFactory::IsEndingWith("options.json", ".json"));
    // An empty suffix matches any text.
    EXPECT_TRUE(DynamicParametersWorkerFactory::IsEndingWith("x", ""));
    // A suffix longer than the text is never a match, even though the text is the suffix without
    // its dot.
    EXPECT_FALSE(DynamicParametersWorkerFactory::IsEndingWith("json", ".json"));
    EXPECT_FALSE(DynamicParametersWorkerFactory::IsEndingWith("options.jsonx", ".json"));
}

TEST_F(SerializerTest, WritesTheDefaultFormatAndReadsItBack)
{
    Json::Value document;
    document["SwitchMonitoringControl"]["CollectMetrics"] = true;
    document["Other"] = "kept";
    m_serializer.Write(document);
    // The file must equal jsoncpp's default StreamWriterBuilder output byte for byte.
    EXPECT_EQ(QorTest::ReadFile(m_path), Json::writeString(Json::StreamWriterBuilder(), document));

    Json::Value read;
    ASSERT_TRUE(m_serializer.Read(read));
    EXPECT_EQ(read, document);
    EXPECT_TRUE(m_logger->Contains("Write Options file:  " + m_path));
    EXPECT_TRUE(m_logger->Contains("Read Options file:  " + m_path));
}

TEST_F(SerializerTest, CommentsAreAllowed)
{
    // Both comment forms must be accepted: the line comment before the object and the block
    // comment inside it.
    WriteFile(m_path, "// level\n{ \"SwitchManagerControl\": { /* inline */ \"LogLevel\": \"Debug\" } }\n");
    Json::Value read;
    ASSERT_TRUE(m_serializer.Read(read));
    EXPECT_EQ(read["SwitchManagerControl"]["LogLevel"].asString(), "Debug");
}

TEST_F(SerializerTest, MissingOrUnusableFilesAreRefusedAndTheDocumentStays)
{
    // Seeded with a string so that any write to it by a failed Read shows.
    Json::Value read("untouched");
    EXPECT_FALSE(m_serializer.Read(read));
    EXPECT_TRUE(m_logger->Contains("No file:  " + m_path));

    // The last case's string alone is MaximumFileSize bytes, so the whole file exceeds the limit
    // by the nine bytes of braces, key and quotes.
    std::string const cases[] = {
        "{ not json",
        "",
        std::string(100000, '[') + std::string(100000, ']'), // nesting beyond the reader's limit
        "{\"a\": \"" + std::string(DynamicParametersSerializer::MaximumFileSize, 'x') + "\"}",
    };
    for (auto const& content : cases)
    {
        WriteFile(m_path, content);
        // Only the first 20 characters are printed, so a failure does not dump 100000 brackets.
        EXPECT_FALSE(m_serializer.Read(read)) << content.substr(0, 20);
        EXPECT_EQ(read, Json::Value("untouched"));
    }
    EXPECT_TRUE(m_logger->Contains("Invalid file:  " + m_path));
}

TEST_F(SerializerTest, UpdateAppliesAValidFileAndSurvivesEveryBadOne)
{
    auto updater = std::make_shared<LevelUpdater>();
    // This serializer has no logger; only the DynamicParameters log is checked below.
    auto serializer = std::make_shared<DynamicParametersSerializer>(m_path, nullptr);
    DynamicParameters parameters(updater, serializer, m_logger);

    WriteFile(m_path, "{\"SwitchManagerControl\": {\"LogLevel\": \"Info\"}}");
    parameters.Update();
    // The cases are an array, a string, an object whose SwitchManagerControl is an array, and text
    // that does not parse.
    for (auto const& bad : {"[1, 2, 3]", "\"text\"", "{\"SwitchManagerControl\": [1]}", "garbage"})
    {
        WriteFile(m_path, bad);
        EXPECT_NO_THROW(parameters.Update()) << bad;
    }
    // Only the one valid file reached the updater's list; each bad one either failed to read or
    // threw before push_back.
    EXPECT_EQ(updater->seen, std::vector<std::string>{"Info"});
    EXPECT_TRUE(m_logger->Contains("DynamicParameters::Update() is called"));
    EXPECT_TRUE(m_logger->Contains("Unable to apply the options file: "));
}

TEST(DynamicParametersWorkerFactory, UnwatchableFolderGivesNoWorker)
{
    auto updater = std::make_shared<LevelUpdater>();
    // The folder does not exist, so no worker comes back and no update runs.
    EXPECT_EQ(DynamicParametersWorkerFactory::CreateWorkerAndRun(updater, "/nonexistent/folder", "a.json"), nullptr);
    EXPECT_TRUE(updater->seen.empty());
}
