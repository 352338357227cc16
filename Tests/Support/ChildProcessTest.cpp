/*
 * Runs ChildProcess on real shell children: which endings fail the running test, the check of a
 * child started another way, the file-size limit, refusing to signal a reaped child, the
 * listening-port check and a failed start. The fixture sets UBSAN_OPTIONS to report with exit
 * status 86 and gives each child an error file named for this process.
 */
#include "Support/ChildProcess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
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
    // The caller's UBSAN_OPTIONS is kept and restored in the destructor, which also removes the
    // error file.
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

    // The process id in the name keeps test processes running at the same time apart.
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
    // The report case echoes its log line to the inherited standard output, so only the standard
    // error line lands in the error file and in the failure text.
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
        // Reaping, and with it the check that makes the failure, happens in WaitForEnd, so that
        // call has to run inside EXPECT_NONFATAL_FAILURE.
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

// A child started another way (fork, popen, ProcessRunner) is checked on
// what waitpid gave and on its output.
TEST_F(ChildProcessTest, AnEndOfAChildStartedAnotherWayIsCheckedTheSameWay)
{
    struct WaitCase
    {
        char const* name;
        int status;
        char const* failure; // empty: none
    };
    std::string const report = "log line\n==7==ERROR: AddressSanitizer: heap-buffer-overflow\n";
    // Statuses are written as waitpid gives them: an exit code shifted up by 8, a signal number as
    // it is; SIGKILL is not a crash signal, so it fails nothing.
    WaitCase const cases[] = {
        {"report status", 86 << 8, "sh ended with exit status 86, a sanitizer's report:\n==7==ERROR: AddressSanitizer"},
        {"crash", SIGSEGV, "sh ended with signal 11"},
        {"other status", 3 << 8, ""},
        {"killed", SIGKILL, ""},
    };
    for (WaitCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        QorTest::ChildEnding const ending = QorTest::EndingOf(c.status);
        EXPECT_TRUE(ending.ended);
        if (*c.failure != '\0')
        {
            EXPECT_NONFATAL_FAILURE(QorTest::CheckChildEnd("sh", ending, report), c.failure);
        }
        else
        {
            QorTest::CheckChildEnd("sh", ending, report);
        }
    }
}

// A write past the file-size limit fails and does not end the child.
TEST_F(ChildProcessTest, AFileSizeLimitFailsTheWritePastIt)
{
    std::string const file = m_errors + ".big";
    // head writes 8192 bytes against a 4096-byte limit; exit 7 runs only if the shell survives the
    // failed write, so code 7 shows the write failed instead of SIGXFSZ ending a process.
    ChildLaunch launch = Shell("head -c 8192 /dev/zero > '" + file + "' || exit 7");
    launch.maximumFileSize = 4096;
    ChildProcess child(launch);
    QorTest::ChildEnding const ending = child.WaitForEnd(30s);
    std::error_code error;
    EXPECT_EQ(std::filesystem::file_size(file, error), 4096u);
    std::filesystem::remove(file, error);
    ASSERT_TRUE(ending.exited) << "signal " << ending.signal;
    EXPECT_EQ(ending.exitCode, 7);
}

TEST_F(ChildProcessTest, AReapedChildIsNeverSignalled)
{
    ChildProcess child(Shell("exit 0"));
    QorTest::ChildEnding const ending = child.WaitForEnd(30s);
    ASSERT_TRUE(ending.ended);
    EXPECT_TRUE(ending.exited);
    // The child is reaped, so Signal sends nothing and Running reports the stored ending.
    EXPECT_FALSE(child.Signal(SIGTERM));
    EXPECT_FALSE(child.Running());
}

// A listening socket on the loopback address; its port.
int Listen(int& fd)
{
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding port 0 lets the system pick a free port, which getsockname reads back.
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    return ntohs(address.sin_port);
}

// A port that accepts connections is the child's only when one of its own
// sockets listens there.
TEST_F(ChildProcessTest, ListensOnlyOnThePortsOfItsOwnSockets)
{
    int given = -1;
    int kept = -1;
    int const givenPort = Listen(given);
    int const keptPort = Listen(kept);
    ASSERT_GT(givenPort, 0);
    ASSERT_GT(keptPort, 0);
    ChildLaunch launch = Shell("exec sleep 60");
    // The child holds the given socket as its standard input; kept is not handed on, so only this
    // process holds it, though both ports appear in the shared table.
    launch.inputDescriptor = given;
    ChildProcess child(launch);
    EXPECT_TRUE(child.ListensOn(givenPort));
    EXPECT_FALSE(child.ListensOn(keptPort));
    ::close(given);
    ::close(kept);
}

TEST_F(ChildProcessTest, AProgramThatCannotStartIsAnErrorOfTheStart)
{
    ChildLaunch launch;
    launch.arguments = {"/nonexistent/program"};
    // The missing path makes execve fail in the child, and its errno comes back through the report
    // pipe as the exception.
    EXPECT_THROW(ChildProcess{launch}, std::runtime_error);
}

} // namespace
