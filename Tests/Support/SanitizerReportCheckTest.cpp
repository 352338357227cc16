// The test main's check of sanitizer reports, on the probe's cases (a
// program with that main, run as a child with a log path of its own).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Support/ChildProcess.h"

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One run of the probe, given as a gtest filter, with the exit code and one text expected in its
// output.
struct ProbeCase
{
    char const* test;
    int exitCode;
    char const* shown; // in the probe's output, once; empty: no report
};

std::string Read(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each search restarts one character after the last match, so overlapping matches count: "aa"
// occurs twice in "aaa".
std::size_t Count(std::string const& text, std::string const& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(SanitizerReportCheckTest, AReportFromAnyProcessBelowATestFailsItOnce)
{
    // A run with several texts to check appears in several rows; each row runs the probe again and
    // checks one text.
    ProbeCase const cases[] = {
        {"Probe.NoReport", 0, ""},
        {"Probe.Child", 1, "a process below the test made a sanitizer report"},
        {"Probe.Child", 1, "ERROR: AddressSanitizer: planted by child"},
        {"Probe.Grandchild", 1, "ERROR: AddressSanitizer: planted by grandchild"},
        {"Probe.ReportStillBeingWritten", 1, "ERROR: AddressSanitizer: planted by a slow writer"},
        {"Probe.ChildWithReportStatus", 1, "ended with exit status 86, a sanitizer's report:\n==" /* pid */},
        {"Probe.ChildWithReportStatus", 1, "ERROR: AddressSanitizer: planted by status"},
        {"ProbeDaemon.ReportsInTheTeardown", 1, "ERROR: AddressSanitizer: planted by teardown"},
        {"ProbeSuite.ReportsAfterTheLastTest", 1, "ERROR: AddressSanitizer: planted by suite teardown"},
    };
    // The folder name includes this process's id, so test processes running at the same time use
    // separate folders.
    fs::path const folder = fs::temp_directory_path() / ("qor-reports-" + std::to_string(::getpid()));
    for (ProbeCase const& c : cases)
    {
        SCOPED_TRACE(std::string(c.test) + " shows " + c.shown);
        // The folder is emptied for each case, so no report from an earlier case carries over into
        // the next.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // An earlier run's report counts for no test.
        std::ofstream(folder / "report.1") << "==1==ERROR: AddressSanitizer: stale\n";
        // exitcode=86 and a log path are given to every sanitizer's options variable, so a report
        // from any of them goes to files under `folder`.
        std::string const options = "exitcode=86:log_path=" + (folder / "report").string();
        QorTest::ChildLaunch launch;
        launch.arguments = {QOR_SANITIZER_REPORT_PROBE, std::string("--gtest_filter=") + c.test};
        for (char const* variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"})
            launch.environment.push_back(std::string(variable) + "=" + options);
        // Standard output and standard error go to one file, so the count below covers both.
        launch.outputFile = launch.errorFile = (folder / "output").string();
        QorTest::ChildProcess probe(launch);
        QorTest::ChildEnding const end = probe.WaitForEnd(120s);
        std::string const output = Read(folder / "output");
        ASSERT_TRUE(end.exited) << output;
        EXPECT_EQ(end.exitCode, c.exitCode) << output;
        // The stale report planted above must not be shown, since it comes from no process of this
        // run.
        EXPECT_EQ(Count(output, "ERROR: AddressSanitizer: stale"), 0u) << output;
        // An empty text means no report is expected, so only the exit code is checked.
        if (*c.shown != '\0')
        {
            // Exactly once: the report must not be missed, nor shown twice by two separate checks.
            EXPECT_EQ(Count(output, c.shown), 1u) << output;
        }
    }
    fs::remove_all(folder);
}

} // namespace
