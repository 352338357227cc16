#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Qor/RedirectOutput/DummyRedirectOutputWorker.h"
#include "Qor/RedirectOutput/RedirectOutputWorker.h"
#include "Qor/RedirectOutput/RedirectOutputWorkerFactory.h"
#include "Support/TestSupport.h"

using Qor::RedirectOutput::BannerProviders;
using Qor::RedirectOutput::RedirectOutputWorkerFactory;
using QorTest::Exists;
using QorTest::ReadFile;
using namespace std::chrono_literals;

namespace
{

class TextBanner : public Qor::BannerProvider::IBannerProvider
{
public:
    std::string GetBanner() override { return "BANNER"; }
};

bool WaitFor(std::function<bool()> const& condition)
{
    for (int attempt = 0; attempt < 400; ++attempt)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(25ms);
    }
    return false;
}

bool StandardOutputIs(std::string const& path)
{
    struct stat output, file;
    return ::fstat(1, &output) == 0 && ::stat(path.c_str(), &file) == 0 && output.st_dev == file.st_dev &&
           output.st_ino == file.st_ino;
}

} // namespace

TEST(RedirectOutputWorker, EmptyPathGivesTheDoNothingWorker)
{
    struct stat before, after;
    ASSERT_EQ(::fstat(1, &before), 0);
    auto worker = RedirectOutputWorkerFactory::CreateAndRun("", 1, 0, {});
    EXPECT_NE(dynamic_cast<Qor::RedirectOutput::DummyRedirectOutputWorker*>(worker.get()), nullptr);
    ASSERT_EQ(::fstat(1, &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_dev, after.st_dev);
}

// The real standard output of a child process: redirected at once, split by
// the worker thread after its period once the file is beyond the limit.
TEST(RedirectOutputWorker, StandardOutputIsRedirectedAndSplitAtATinySize)
{
    QorTest::TempDir dir;
    std::string const path = dir / "stdout.log";
    auto const outcome = QorTest::RunInChild(
        [&](int)
        {
            auto worker = RedirectOutputWorkerFactory::CreateAndRun(path, 1, 250,
                                                                    BannerProviders{std::make_shared<TextBanner>()});
            std::printf("%s", std::string(300, 'a').c_str());
            std::cout << "" << std::flush;
            // Split once the backup exists and descriptor 1 is the new file.
            if (!WaitFor([&] { return Exists(path + ".bak") && StandardOutputIs(path); }))
                return 2;
            std::printf("after split\n");
            worker.reset();
            std::printf("still redirected\n");
            return 0;
        });
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(ReadFile(path + ".bak"), std::string(300, 'a'));
    std::string const dashes(96, '-');
    EXPECT_EQ(ReadFile(path), dashes + "\nBANNER\n" + dashes + "\nafter split\nstill redirected\n");
}

TEST(RedirectOutputWorker, StopsPromptlyWhateverThePeriod)
{
    QorTest::TempDir dir;
    FILE* stream = std::fopen("/dev/null", "w");
    for (int period : {0, -3, 3600})
    {
        Qor::RedirectOutput::RedirectOutput output((dir / "out").c_str(), stream);
        auto worker = std::make_unique<Qor::RedirectOutput::RedirectOutputWorker>(std::move(output), period, -1);
        worker->Run();
        worker->Run();
        worker.reset(); // joins; would hang for an hour if the stop were not seen
    }
    std::fclose(stream);
    EXPECT_FALSE(Exists(dir / "out.bak"));
}

namespace
{

// A worker over a stream of its own (descriptor 1 of the runner stays), with
// the text banner and a long period, so that only SplitNow splits.
struct OwnStream
{
    OwnStream(int period, long limit)
        : stream(std::fopen("/dev/null", "w")),
          worker(Qor::RedirectOutput::RedirectOutput(path.c_str(), stream,
                                                     BannerProviders{std::make_shared<TextBanner>()}),
                 period, limit)
    {
        worker.Run();
    }
    ~OwnStream() { std::fclose(stream); }

    // True when the stream writes into the file now at the path.
    bool OnThePath() const
    {
        struct stat output, file;
        return ::fstat(::fileno(stream), &output) == 0 && ::stat(path.c_str(), &file) == 0 &&
               output.st_dev == file.st_dev && output.st_ino == file.st_ino;
    }

    QorTest::TempDir dir;
    std::string const path = dir / "out.log";
    FILE* stream;
    Qor::RedirectOutput::RedirectOutputWorker worker;
};

std::string const BannerBlock = std::string(96, '-') + "\nBANNER\n" + std::string(96, '-') + "\n";

} // namespace

// Right after the line that takes the file past the size, not a period later;
// a file at the size stays, and a period below 1 still means no splitting.
TEST(RedirectOutputWorker, SplitNowSplitsAFileBeyondTheSizeAtOnce)
{
    struct Case
    {
        int period;
        std::size_t length;
        bool splits;
    };
    for (auto const& c : {Case{3600, 251, true}, Case{3600, 250, false}, Case{0, 251, false}, Case{-1, 251, false}})
    {
        SCOPED_TRACE(testing::Message() << "period " << c.period << ", " << c.length << " bytes");
        OwnStream own(c.period, 250);
        std::string const line = std::string(c.length - 1, 'a') + "\n";
        std::fputs(line.c_str(), own.stream);
        EXPECT_EQ(own.worker.SplitNow(), c.splits);
        std::fputs("next\n", own.stream);
        EXPECT_TRUE(own.OnThePath());
        if (c.splits)
        {
            EXPECT_EQ(ReadFile(own.path + ".bak"), line);
            EXPECT_EQ(ReadFile(own.path), BannerBlock + "next\n");
            EXPECT_FALSE(own.worker.SplitNow()) << "the new file is not beyond the size";
        }
        else
        {
            EXPECT_FALSE(Exists(own.path + ".bak"));
            EXPECT_EQ(ReadFile(own.path), line + "next\n");
        }
    }
}

// Threads that each write lines and split after every one, while the
// periodic split runs too: one split at a time, so the stream always ends on
// the file at the path, the backup is a whole file that was beyond the size
// (not one begun by a split racing another), and no line is torn.
TEST(RedirectOutputWorker, SplitsAfterLinesOfManyThreadsOneAtATime)
{
    OwnStream own(1, 250);
    auto const end = std::chrono::steady_clock::now() + 1500ms;
    std::atomic<int> smallBackups{0};
    std::vector<std::thread> writers;
    for (int thread = 0; thread < 4; ++thread)
    {
        writers.emplace_back(
            [&, thread]
            {
                for (int line = 0; std::chrono::steady_clock::now() < end; ++line)
                {
                    std::fprintf(own.stream, "thread %d line %d\n", thread, line);
                    struct stat backup;
                    if (own.worker.SplitNow() &&
                        (::stat((own.path + ".bak").c_str(), &backup) != 0 || backup.st_size <= 250))
                        ++smallBackups;
                    std::this_thread::sleep_for(1ms);
                }
            });
    }
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(smallBackups, 0) << "a backup that was not beyond the size";
    EXPECT_TRUE(own.OnThePath());
    std::string const backup = ReadFile(own.path + ".bak");
    EXPECT_GT(backup.size(), 250u);
    EXPECT_EQ(backup.rfind(BannerBlock, 0), 0u);
    std::regex const whole("(-{96}|BANNER|thread [0-3] line [0-9]+)");
    for (std::string const& text : {backup, ReadFile(own.path)})
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(std::regex_match(line, whole)) << line;
        EXPECT_EQ(text.back(), '\n');
    }
}
