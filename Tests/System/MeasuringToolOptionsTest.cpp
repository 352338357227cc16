// The measuring tools refuse an option they cannot use: one line naming it on
// standard error and exit status 1, before anything is started or measured.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Qor/SystemTools/ProcessRunner.h"
#include "Support/ProgramRun.h"
#include "Support/ManagerProcess.h"

namespace
{

// One refused command line: the tool with its arguments, the expected start of its single output
// line, and an optional QOR_MANAGER_PROGRAM value that is set only around that one run.
struct Case
{
    std::vector<std::string> arguments; // the program first
    // The line's beginning; the whole line when it ends with a newline.
    std::string line;
    char const* managerProgram = nullptr; // QOR_MANAGER_PROGRAM, when set
};

} // namespace

TEST(MeasuringToolOptionsTest, AnOptionThatCannotBeUsedIsRefusedWithALineAndStatusOne)
{
    QorSystemTest::TemporaryFolder folder;
    // A plain text file with a .so name exists, so loading it fails for a reason other than a
    // missing file; its expected line stops after "cannot be loaded: " and leaves the loader's own
    // text unchecked.
    std::string const notALibrary = folder / "not-a-library.so";
    std::ofstream(notALibrary) << "text\n";
    Dl_info libc{};
    // dladdr on getenv names the shared object that holds it, the C library: a real library that
    // loads but has no ILoggingLoaderFactoryMaker. A zero return ends the test before any case
    // runs.
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&::getenv), &libc), 0);
    std::string const libraryWithoutEntryPoint = libc.dli_fname;
    std::string const manager = QOR_MANAGER_BENCHMARK;
    std::string const soak = QOR_MANAGER_SOAK;
    std::string const updater = QOR_UPDATER_BENCHMARK;
    std::string const romwriter = QOR_ROMWRITER_BENCHMARK;
    // A line ending in "\n" is compared in full, while one that stops mid-line (the three --logger
    // load failures) is compared as a prefix only. Either way the newline check below still
    // requires the refusal to be the only line. In "8,300" the 8 passes and only the 300 is named,
    // and "8," gives an empty CLIENTS item, reported as "".
    std::vector<Case> const cases{
        {{manager, "--logger", "/nonexistent.so"},
         "manager-benchmark: --logger \"/nonexistent.so\": cannot be loaded: /nonexistent.so: "},
        {{manager, "--logger", notALibrary}, "manager-benchmark: --logger \"" + notALibrary + "\": cannot be loaded: "},
        {{manager, "--logger", libraryWithoutEntryPoint},
         "manager-benchmark: --logger \"" + libraryWithoutEntryPoint +
             "\": not a plug-in, it has no ILoggingLoaderFactoryMaker\n"},
        {{manager, "1", "8", "--logger"}, "manager-benchmark: --logger needs a LIBRARY\n"},
        {{manager, "--no-such-option"}, "manager-benchmark: unknown option --no-such-option (see --help)\n"},
        {{manager, "3s"}, "manager-benchmark: SECONDS \"3s\": not a number above 0 and up to 3600\n"},
        {{manager, "0"}, "manager-benchmark: SECONDS \"0\": not a number above 0 and up to 3600\n"},
        {{manager, "1", "8,300"}, "manager-benchmark: CLIENTS \"300\": not a whole number from 1 to 256\n"},
        {{manager, "1", "8,"}, "manager-benchmark: CLIENTS \"\": not a whole number from 1 to 256\n"},
        {{manager, "1", "8", "9"}, "manager-benchmark: unexpected argument 9 (see --help)\n"},
        {{manager},
         "manager-benchmark: QOR_MANAGER_PROGRAM \"/nonexistent/manager\": no such program\n",
         "/nonexistent/manager"},
        {{soak, "--no-such-option"}, "manager-soak: unknown option --no-such-option (see --help)\n"},
        {{soak, "many"}, "manager-soak: MESSAGES \"many\": not a whole number from 0 to 100000000\n"},
        {{soak, "10", "3601"}, "manager-soak: TRICKLE_SECONDS \"3601\": not a whole number from 0 to 3600\n"},
        {{soak, "10", "1", "2"}, "manager-soak: unexpected argument 2 (see --help)\n"},
        {{soak, "10", "0"},
         "manager-soak: QOR_MANAGER_PROGRAM \"/nonexistent/manager\": no such program\n",
         "/nonexistent/manager"},
        {{updater, "--no-such-option"}, "updater-benchmark: unknown option --no-such-option (see --help)\n"},
        {{updater, "--size", "10M"}, "updater-benchmark: --size \"10M\": not a whole number from 1 to 1073741824\n"},
        {{updater, "--runs", "0"}, "updater-benchmark: --runs \"0\": not a whole number from 1 to 1000\n"},
        {{updater, "--board-address", "127.0.10"},
         "updater-benchmark: --board-address \"127.0.10\": not an IPv4 address\n"},
        {{updater, "--tftp-address", "localhost"},
         "updater-benchmark: --tftp-address \"localhost\": not an IPv4 address\n"},
        {{updater, "--tftp-port", "70000"},
         "updater-benchmark: --tftp-port \"70000\": not a whole number from 1 to 65535\n"},
        {{updater, "--runs"}, "updater-benchmark: missing value after --runs\n"},
        {{updater, "--tftpd", "/nonexistent/in.tftpd"},
         "updater-benchmark: --tftpd \"/nonexistent/in.tftpd\": no such program\n"},
        {{updater, "--tftpd", "sh", "--tftp-client", "no-such-tftp-client"},
         "updater-benchmark: --tftp-client \"no-such-tftp-client\": no such program\n"},
        {{romwriter, "--no-such-option"}, "romwriter-benchmark: unknown option --no-such-option (see --help)\n"},
        {{romwriter, "/nonexistent/folder"}, "romwriter-benchmark: folder \"/nonexistent/folder\": no such folder\n"},
        {{romwriter, notALibrary}, "romwriter-benchmark: folder \"" + notALibrary + "\": no such folder\n"},
        {{romwriter, folder.Path(), "ten"}, "romwriter-benchmark: rounds \"ten\": not a whole number from 1 to 1000\n"},
        {{romwriter, folder.Path(), "0"}, "romwriter-benchmark: rounds \"0\": not a whole number from 1 to 1000\n"},
    };
    for (Case const& c : cases)
    {
        // The joined command serves only as the trace label, so a failing expectation names its
        // case.
        std::string command;
        for (std::string const& argument : c.arguments)
            command += argument + " ";
        SCOPED_TRACE(command);
        // setenv with overwrite 1 replaces any value from the environment. The unsetenv after
        // every run removes it again, so a case without managerProgram runs with no
        // QOR_MANAGER_PROGRAM at all.
        if (c.managerProgram != nullptr)
            ::setenv("QOR_MANAGER_PROGRAM", c.managerProgram, 1);
        Qor::SystemTools::ProcessOptions options;
        // Bounds a tool that starts measuring instead of refusing; such a run fails the exit-code
        // and line checks rather than hanging the test.
        options.deadline = std::chrono::seconds(60);
        auto const run = QorTest::RunProgram(c.arguments, options);
        ::unsetenv("QOR_MANAGER_PROGRAM");
        // If the program could not be launched, the remaining checks mean nothing, so ASSERT ends
        // the whole test at the first such case.
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.exitCode, 1);
        // substr with the expected length compares a prefix; when the output is shorter, substr
        // yields all of it and the comparison fails.
        EXPECT_EQ(run.output.substr(0, c.line.size()), c.line);
        // Exactly one newline: a second line, such as a start-up message before the refusal, fails
        // here even when the first line matched.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}
