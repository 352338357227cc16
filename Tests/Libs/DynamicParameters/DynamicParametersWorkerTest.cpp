#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "Qor/DynamicParameters/DynamicParametersWorkerFactory.h"
#include "Support/TestSupport.h"

using Qor::DynamicParameters::DynamicParametersWorkerFactory;
using Qor::DynamicParameters::IDynamicParametersUpdater;
using namespace std::chrono_literals;

namespace
{

// Records the "Value" member of every document it is given; a document that
// is not an object makes it throw, as a real updater would.
class RecordingUpdater : public IDynamicParametersUpdater
{
public:
    void Update(Json::Value const& document) override
    {
        std::string const value = document["Value"].asString();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(value);
        m_changed.notify_all();
    }
    // Waits (with a generous bound against hangs) until count values came.
    std::vector<std::string> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, 20s, [&] { return m_seen.size() >= count; });
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_seen;
};

// Events are handled in order, so a final in-place write shows whether an
// earlier event was wrongly taken for an update.
class WorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteValue(m_file, "initial");
        m_worker = DynamicParametersWorkerFactory::CreateWorkerAndRun(m_updater, m_dir.Path(), "options.json");
        ASSERT_NE(m_worker, nullptr);
    }
    // Two in-place writes after the events under test: had any of those
    // events been taken for an update, an extra entry would come first.
    void ExpectOnlyTheLaterWritesApplied()
    {
        WriteValue(m_file, "final");
        m_updater->WaitFor(2);
        WriteValue(m_file, "check");
        EXPECT_EQ(m_updater->WaitFor(3), (std::vector<std::string>{"initial", "final", "check"}));
    }
    static void WriteValue(std::string const& path, std::string const& value)
    {
        std::ofstream file(path, std::ios::trunc);
        file << "{\"Value\": \"" << value << "\"}";
    }

    QorTest::TempDir m_dir;
    std::string const m_file = m_dir / "options.json";
    std::shared_ptr<RecordingUpdater> m_updater = std::make_shared<RecordingUpdater>();
    std::unique_ptr<Qor::DynamicParameters::DynamicParametersWorker> m_worker;
};

} // namespace

TEST_F(WorkerTest, RunAppliesTheFileOnceAndEveryInPlaceWriteAgain)
{
    m_worker->Run();
    EXPECT_EQ(m_updater->WaitFor(1), std::vector<std::string>{"initial"});
    WriteValue(m_file, "first");
    EXPECT_EQ(m_updater->WaitFor(2), (std::vector<std::string>{"initial", "first"}));
    WriteValue(m_file, "second");
    EXPECT_EQ(m_updater->WaitFor(3), (std::vector<std::string>{"initial", "first", "second"}));
}

TEST_F(WorkerTest, OtherFilesAndSimilarNamesAreIgnored)
{
    WriteValue(m_dir / "other.json", "other");
    WriteValue(m_dir / "options.json.tmp", "suffix");
    WriteValue(m_dir / "xoptions.json", "prefix");
    WriteValue(m_dir / "options.jso", "shorter");
    ExpectOnlyTheLaterWritesApplied();
}

TEST_F(WorkerTest, FileRenamedOntoTheNameIsNotNoticed)
{
    WriteValue(m_dir / "staging", "renamed");
    ASSERT_EQ(std::rename((m_dir / "staging").c_str(), m_file.c_str()), 0);
    ExpectOnlyTheLaterWritesApplied();
}

TEST_F(WorkerTest, BadFilesAndFailingUpdatesDoNotEndTheWatcher)
{
    for (auto const& bad : {"[1, 2]", "{ broken", "\"just text\"", "{\"Value\": {\"nested\": 1}}"})
    {
        std::ofstream(m_file, std::ios::trunc) << bad;
    }
    QorTest::WriteFile(m_file, std::string(50000, '[') + std::string(50000, ']'));
    WriteValue(m_file, "recovered");
    // The watcher reads the file when it handles an event, so an event of a
    // bad write may already find the good content: only good values appear.
    auto const seen = m_updater->WaitFor(2);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), "initial");
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], "recovered");
}

TEST(DynamicParametersWorker, MissingFileIsAppliedOnceItIsWritten)
{
    QorTest::TempDir dir;
    auto updater = std::make_shared<RecordingUpdater>();
    auto worker = DynamicParametersWorkerFactory::CreateWorkerAndRun(updater, dir.Path() + "/", "late.json");
    ASSERT_NE(worker, nullptr);
    std::ofstream(dir / "late.json") << "{\"Value\": \"late\"}";
    EXPECT_EQ(updater->WaitFor(1), std::vector<std::string>{"late"});
}

TEST(DynamicParametersWorker, DestroyingAWaitingWorkerReturnsWithoutAnUpdate)
{
    QorTest::TempDir dir;
    auto updater = std::make_shared<RecordingUpdater>();
    for (int round = 0; round < 20; ++round)
    {
        auto worker = DynamicParametersWorkerFactory::CreateWorkerAndRun(updater, dir.Path(), "absent.json");
        ASSERT_NE(worker, nullptr);
    }
    EXPECT_TRUE(updater->WaitFor(0).empty());
}
