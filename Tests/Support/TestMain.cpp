// The main of every test program: GoogleTest's, with a check that fails a
// test when a process below it (a child of the test, or one that a child
// started) wrote a sanitizer report into the log path of the options, and
// /dev/null as standard input.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "Support/SanitizerReports.h"

// Present in a sanitizer build only.
extern "C" void __sanitizer_set_report_path(char const* path) __attribute__((weak));

namespace
{

class SanitizerReportCheck : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(::testing::UnitTest const&) override { QorTest::IgnoreEarlierSanitizerReports(); }
    // After the fixture's teardown, which ends the test's daemons.
    void OnTestEnd(::testing::TestInfo const&) override { Check(); }
    // After the suites' and environments' teardowns.
    void OnTestIterationEnd(::testing::UnitTest const&, int) override { Check(); }

private:
    static void Check()
    {
        for (QorTest::SanitizerReport const& report : QorTest::TakeSanitizerReports())
            ADD_FAILURE() << "a process below the test made a sanitizer report (" << report.file << "):\n"
                          << report.text;
    }
};

// Standard input, whatever the caller's was (a terminal, a pipe, closed),
// becomes /dev/null, for the test program and every process it starts: no
// test reads or switches the caller's terminal, and one that feeds keys
// gives its program an input of its own (a stream, a pipe, a pseudo-terminal).
bool InputFromNothing()
{
    int const nothing = ::open("/dev/null", O_RDONLY);
    if (nothing < 0)
        return false;
    if (nothing == STDIN_FILENO)
        return true;
    bool const placed = ::dup2(nothing, STDIN_FILENO) == STDIN_FILENO;
    ::close(nothing);
    return placed;
}

} // namespace

int main(int argc, char** argv)
{
    if (!InputFromNothing())
    {
        std::fprintf(stderr, "cannot make /dev/null the standard input: %s\n", std::strerror(errno));
        return 1;
    }
    // A report of this process itself goes to its standard error, where the
    // test's output shows it, and ends it with the report status.
    if (__sanitizer_set_report_path != nullptr)
        __sanitizer_set_report_path("stderr");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SanitizerReportCheck);
    return RUN_ALL_TESTS();
}
