#include "Support/ChildProcess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{

using namespace std::chrono_literals;
using QorTest::ChildLaunch;
using QorTest::ChildProcess;

// As the sanitizer stage sets it: a report ends a process with status 86.
class ChildProcessTest : public ::testing::Test
{
protected:
    ChildProcessTest()
    {
        if (char const* options = std::getenv("UBSAN_OPTIONS"))
            m_saved = options;
        ::setenv("UBSAN_OPTIONS", "print_stacktrace=1 halt_on_error=1 exitcode=86", 1);
    }
    ~ChildProcessTest() override
    {
        if (m_saved.empty())
            ::unsetenv("UBSAN_OPTIONS");
        else
            ::setenv("UBSAN_OPTIONS", m_saved.c_str(), 1);
        std::filesystem::remove(m_errors);
    }

    ChildLaunch Shell(std::string const& script) const
    {
        ChildLaunch launch;
        launch.arguments = {"sh", "-c", script};
        launch.errorFile = m_errors;
        return launch;
    }

    std::string const m_errors =
        (std::filesystem::temp_directory_path() / ("qor-child-" + std::to_string(::getpid()) + ".err")).string();

private:
    std::string m_saved;
};

struct EndCase
{
    char const* name;
    char const* script;
    int signal;          // sent by the test; 0: none
    char const* failure; // in the failure the end makes; empty: none
};

TEST_F(ChildProcessTest, AnEndIsCheckedWhenTheChildIsReaped)
{
    EndCase const cases[] = {
        {"report status", "echo 'log line'; echo '==7==ERROR: AddressSanitizer: heap-buffer-overflow' >&2; exit 86", 0,
         "ended with exit status 86, a sanitizer's report:\n==7==ERROR: AddressSanitizer: heap-buffer-overflow"},
        {"crash nobody sent", "kill -SEGV $$", 0, "ended with signal 11"},
        {"other status", "exit 3", 0, ""},
        {"signal the test sent", "exec sleep 60", SIGTERM, ""},
        {"crash signal the test sent", "exec sleep 60", SIGSEGV, ""},
    };
    for (EndCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        ChildProcess child(Shell(c.script));
        auto const end = [&]
        {
            if (c.signal != 0)
            {
                EXPECT_TRUE(child.Signal(c.signal));
            }
            EXPECT_TRUE(child.WaitForEnd(30s).ended);
        };
        if (*c.failure != '\0')
        {
            EXPECT_NONFATAL_FAILURE(end(), c.failure);
        }
        else
        {
            end();
        }
    }
}

TEST_F(ChildProcessTest, AReapedChildIsNeverSignalled)
{
    ChildProcess child(Shell("exit 0"));
    QorTest::ChildEnding const ending = child.WaitForEnd(30s);
    ASSERT_TRUE(ending.ended);
    EXPECT_TRUE(ending.exited);
    EXPECT_FALSE(child.Signal(SIGTERM));
    EXPECT_FALSE(child.Running());
}

TEST_F(ChildProcessTest, AProgramThatCannotStartIsAnErrorOfTheStart)
{
    ChildLaunch launch;
    launch.arguments = {"/nonexistent/program"};
    EXPECT_THROW(ChildProcess{launch}, std::runtime_error);
}

} // namespace
