#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
