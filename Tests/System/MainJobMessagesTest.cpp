// What the main job says reaches its user and is true: every refusal of the
// script on a terminal and on a pipe, a program's own reason when it ends
// before it is ready, the job's lines kept in its run folder however its
// reader ends, a reader that ends noticed at every step, and the holders of a
// port named only when they keep it from the program.

#include "Support/MainJobRun.h"

using namespace MainJobTest;
using namespace QorSystemTest;
using namespace std::chrono_literals;

namespace
{

// The job's lines as the job's log keeps them.
std::string JobLog(std::string const& run)
{
    return ReadWholeFile(run + "/job.log");
}

} // namespace

TEST(MainJobMessages, EveryRefusalReachesATerminalAndAPipe)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    struct Case
    {
        std::string what;
        int code;
        bool lockHeld; // a program of another job holds the run folder's lock
        bool logged;   // refused once the job has its lock: job.log keeps how it ended
        // Sets the case up in the folder; gives the refusal's line (the part
        // after who says it).
        std::function<std::string(TemporaryFolder const&, JobSettings&)> setUp;
        char const* who = "run-main.sh: ";
    };
    std::vector<Case> cases = {
        {"a setting out of its range", 1, false, false,
         [](TemporaryFolder const&, JobSettings& settings)
         {
             settings.environment = {{"QOR_MAIN_STOP_TIME", "abc"}};
             return std::string("QOR_MAIN_STOP_TIME is \"abc\"; it must be a whole number from 1 to 3600.");
         }},
        // As "nobody", on a terminal and a pipe of root's, which it may
        // write to but not open anew.
        {"not root", 1, false, false,
         [](TemporaryFolder const&, JobSettings& settings)
         {
             settings.user = 65534;
             return std::string("run as root (the appliance sandbox needs mount and UTS namespaces).");
         }},
        // The job's root would be a user of this machine.
        {"the job's ids taken", 1, false, false,
         [](TemporaryFolder const& folder, JobSettings& settings)
         {
             WriteScript(folder / "bin/getent",
                         "#!/bin/sh\n[ \"$1\" = passwd ] && echo 'clash:x:1879048200:100::/:/bin/sh'\nexit 0\n");
             settings.searchPath = folder / "bin";
             return std::string("the ids 1879048192 to 1879113727, the job's own on this machine, are taken (user "
                                "clash (uid 1879048200)); the job's root would be that user, so the main job stops.");
         }},
        {"a build folder the job's root cannot read", 1, false, true,
         [](TemporaryFolder const& folder, JobSettings& settings)
         {
             settings.buildFolder = BuildWithBackend(folder, "#!/bin/sh\nexit 0\n");
             std::filesystem::permissions(settings.buildFolder, std::filesystem::perms::owner_all);
             return "the build folder " + settings.buildFolder +
                    " cannot be read by the job's root (uid 1879048192 on this machine); make it readable by all "
                    "users (chmod -R a+rX, and a+x on the folders above it).";
         },
         "appliance sandbox: "},
        {"a job already running", 1, true, false,
         [](TemporaryFolder const& folder, JobSettings&)
         { return "a main job is already running in " + folder / "run" + " (pid "; }},
        {"the namespaces refused", 1, false, true,
         [](TemporaryFolder const& folder, JobSettings& settings)
         {
             WriteScript(folder / "bin/unshare", "#!/bin/sh\nexit 1\n");
             settings.searchPath = folder / "bin";
             return std::string("this kernel refuses mount and UTS namespaces");
         }},
        {"the install failed", 100, false, true,
         [](TemporaryFolder const& folder, JobSettings& settings)
         {
             settings.build = true;
             settings.environment = {{"CI", "true"}};
             settings.searchPath = RecordingBuildTools(folder / "bin", folder / "calls.log");
             WriteScript(folder / "bin/apt-get", "#!/bin/sh\necho 'E: no network'\nexit 100\n");
             return "the install failed (exit code 100); see " + folder / "run/build.log" + ".";
         }},
        {"the build failed", 2, false, true,
         [](TemporaryFolder const& folder, JobSettings& settings)
         {
             settings.build = true;
             settings.searchPath = RecordingBuildTools(folder / "bin", folder / "calls.log",
                                                       "case \"$*\" in *--build*) echo 'x.cpp:1: error: boom'; "
                                                       "exit 2 ;; esac\n");
             return "the build failed (exit code 2); the end of " + folder / "run/build.log" +
                    ":\nx.cpp:1: error: boom\n";
         }},
    };
    // A file of the run folder that is a link to a file of root's (or a
    // second name of it), in a run folder of root's or of another user's:
    // the start refuses before it opens the file, and the file pointed to
    // keeps what it holds.
    for (char const* file : {"job.lock", "job.log", "build.log"})
    {
        for (uid_t const owner : {0u, 65534u})
        {
            bool const build = std::string(file) == "build.log";
            cases.push_back(
                {std::string("a linked ") + file + " in a run folder of uid " + std::to_string(owner), 1, false, build,
                 [=](TemporaryFolder const& folder, JobSettings& settings)
                 {
                     std::filesystem::create_directories(folder / "run");
                     EXPECT_EQ(::chown((folder / "run").c_str(), owner, owner), 0);
                     std::ofstream(folder / "target") << "kept\n";
                     std::string const path = folder / "run/" + file;
                     std::filesystem::create_symlink(folder / "target", path);
                     settings.build = build;
                     settings.searchPath = RecordingBuildTools(folder / "bin", folder / "calls.log");
                     return path + " is a link or not a plain file; the job opens no other in its run folder "
                                   "(remove it).";
                 }});
        }
    }
    cases.push_back({"a job.log that is a second name of a file of root's", 1, false, false,
                     [](TemporaryFolder const& folder, JobSettings&)
                     {
                         std::filesystem::create_directories(folder / "run");
                         std::ofstream(folder / "target") << "kept\n";
                         std::filesystem::create_hard_link(folder / "target", folder / "run/job.log");
                         return folder / "run/job.log" +
                                " is a link or not a plain file; the job opens no other in its run folder (remove it).";
                     }});
    for (Case const& refusal : cases)
    {
        for (bool const terminal : {true, false})
        {
            SCOPED_TRACE(std::string(refusal.what) + (terminal ? " on a terminal" : " on a pipe"));
            TemporaryFolder folder;
            JobSettings settings;
            std::string const line = refusal.who + refusal.setUp(folder, settings);
            std::optional<LockHolder> holder;
            if (refusal.lockHeld)
            {
                holder.emplace(folder / "run");
                ASSERT_TRUE(holder->Held());
            }
            // Both streams on the terminal or the pipe, as a user runs it
            // (2>&1 | cat).
            settings.terminal = terminal;
            settings.pipedOutput = !terminal;
            settings.errorsToReader = true;
            settings.outputFile = folder / "nothing.log";
            MainJob job(folder / "run", settings);
            auto const status = job.Stop(0, false, 60s);
            ASSERT_TRUE(status.has_value()) << job.Describe();
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == refusal.code) << job.Describe();
            EXPECT_NE(job.PipedOutput().find(line), std::string::npos) << job.Describe();
            EXPECT_EQ(ReadWholeFile(folder / "nothing.log"), "");
            if (std::filesystem::exists(folder / "target"))
            {
                EXPECT_EQ(ReadWholeFile(folder / "target"), "kept\n");
                EXPECT_EQ(ReadWholeFile(folder / "calls.log"), "");
            }
            // How the job ended, once it had taken the lock.
            std::string const log = JobLog(folder / "run");
            if (refusal.logged)
            {
                EXPECT_NE(log.find(line), std::string::npos) << log;
                EXPECT_TRUE(LogTellsTheEnd(folder / "run", refusal.code));
            }
            else
                EXPECT_EQ(log.find("(the job ended"), std::string::npos) << log;
        }
    }
}

TEST(MainJobMessages, AProgramsOwnReasonIsShownWithBothItsFiles)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    std::string const managerPath = "Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager";
    struct Case
    {
        char const* what;
        char const* script; // the manager (none: no program there)
        std::function<std::string(std::string const& run, std::string const& build)> shown;
    };
    Case const cases[] = {
        {"a manager that tells why on its standard error",
         "#!/bin/sh\necho starting\necho 'no options file' >&2\nexit 1\n",
         [](std::string const& run, std::string const&)
         {
             return "manager ended before it was ready with exit code 1:\n" + run + "/manager.out:\nstarting\n" + run +
                    "/manager.err:\nno options file\n";
         }},
        {"a manager that cannot be run", nullptr,
         [&](std::string const& run, std::string const& build)
         {
             return "manager ended before it was ready with exit code 127:\n" + run + "/manager.out: empty\n" + run +
                    "/manager.err:\ncannot run " + build + "/" + managerPath + ": No such file or directory\n";
         }},
    };
    for (Case const& test : cases)
    {
        SCOPED_TRACE(test.what);
        TemporaryFolder folder;
        std::string const run = folder / "run";
        // The backend starts once the test has seen the job's namespace: a
        // job this short may end before a look finds it.
        std::string const go = run + "/go";
        std::string const build = BuildWithBackend(folder, BackendAfter(go));
        std::filesystem::remove(build + "/" + managerPath);
        if (test.script)
            WriteScript(build + "/" + managerPath, test.script);
        MainJob job(run, FromBuild(build));
        ASSERT_TRUE(QorTest::WaitUntil(
            [&]
            {
                job.Observe();
                return job.Seen();
            },
            60s, 5ms))
            << job.Describe();
        std::ofstream(go).flush();
        auto const status = job.Stop(0, false, 120s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        EXPECT_NE(job.Output().find(test.shown(run, build)), std::string::npos) << job.Describe();
        EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms)) << job.Left();
    }
}

TEST(MainJobMessages, TheJobsLinesAreKeptInItsRunFolder)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // On a terminal: the log holds what the screen shows, then how it ended.
    {
        TemporaryFolder folder;
        std::string const run = folder / "run";
        JobSettings settings;
        settings.terminal = true;
        MainJob job(run, settings);
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        auto const status = job.Stop(SIGINT, true, 60s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 130) << job.Describe();
        ASSERT_TRUE(QorTest::WaitUntil(
            [&] { return job.PipedOutput().find("--- The End With Exit Code") != std::string::npos; }, 10s, 50ms))
            << job.Describe();
        EXPECT_EQ(JobLog(run), job.PipedOutput() + "(the job ended with exit code 130)\n");
    }
    // A reader that ends: the output cannot tell why the job ended; its log
    // does.
    {
        TemporaryFolder folder;
        std::string const run = folder / "run";
        MainJob job(run, Piped());
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        job.CloseOutput();
        auto const status = job.Stop(0, false, 60s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 141) << job.Describe();
        std::string const log = JobLog(run);
        EXPECT_NE(log.find("Press Ctrl-C to stop.\n\nReceived SIGPIPE (the output was closed).\nStopping "),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("(the job ended with exit code 141)\n"), std::string::npos) << log;
    }
}

TEST(MainJobMessages, AReaderThatEndsIsNoticedDuringTheInstallAndTheBuild)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // During the build: the build is stopped at once, as for any signal.
    {
        TemporaryFolder folder;
        std::string const run = folder / "run", compiler = folder / "compiler.log";
        JobSettings settings = BuildingUntilStopped(folder, compiler);
        settings.pipedOutput = true;
        MainJob job(run, settings);
        ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(compiler) == "running\n"; }, 60s, 50ms))
            << job.Describe();
        job.CloseOutput();
        auto const status = job.Stop(0, false, 30s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 141) << job.Describe();
        EXPECT_EQ(ReadWholeFile(compiler), "running\nended\n");
        EXPECT_NE(JobLog(run).find("Received SIGPIPE (the output was closed). Stopping the build...\n"),
                  std::string::npos)
            << JobLog(run);
        EXPECT_TRUE(LogTellsTheEnd(run, 141));
        EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms)) << job.Left();
    }
    // During the install: noticed at once; the install goes on to its end,
    // as for any signal.
    {
        TemporaryFolder folder;
        std::string const run = folder / "run", apt = folder / "apt.log", go = folder / "go";
        JobSettings settings;
        settings.build = true;
        settings.pipedOutput = true;
        settings.environment = {{"CI", "true"}};
        settings.searchPath = RecordingBuildTools(folder / "tools", folder / "build-tools.log");
        WriteScript(folder / "tools/apt-get", "#!/bin/bash\n" + Pause(apt, go));
        MainJob job(run, settings);
        ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(apt) == "started\n"; }, 60s, 50ms)) << job.Describe();
        job.CloseOutput();
        EXPECT_TRUE(QorTest::WaitUntil(
            [&]
            {
                return JobLog(run).find("Received SIGPIPE (the output was closed). The install goes on to its end; "
                                        "then the job stops.\n") != std::string::npos;
            },
            30s, 50ms))
            << JobLog(run);
        std::ofstream(go).flush();
        auto const status = job.Stop(0, false, 60s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 141) << job.Describe();
        EXPECT_EQ(ReadWholeFile(folder / "build-tools.log").find("cmake"), std::string::npos);
        EXPECT_TRUE(LogTellsTheEnd(run, 141));
    }
}

TEST(MainJobMessages, ARefusalNeverNamesItselfWhateverTheTiming)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // The lock's last holder ends at a moment of the refusal's search; a
    // start that then takes the lock stops at once (no supervisor built).
    for (int const delay : {0, 1, 2, 3, 5, 8, 12, 20, 30, 50, 80, 120, 200})
    {
        SCOPED_TRACE("the holder ends after " + std::to_string(delay) + " ms");
        TemporaryFolder folder;
        std::string const run = folder / "run";
        LockHolder holder(run);
        ASSERT_TRUE(holder.Held());
        pid_t const held = holder.Pid();
        MainJob job(run, FromBuild(folder / "empty"));
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        holder.End();
        auto const status = job.Stop(0, false, 60s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        std::string const output = job.Output();
        bool const refused = output.find("run-main.sh: a main job is already running in " + run + " (pid " +
                                         std::to_string(held) + ", ") != std::string::npos;
        bool const started = output.find("main-job-supervisor is missing") != std::string::npos;
        EXPECT_TRUE(refused != started) << output;
        EXPECT_EQ(Count(output, "(pid "), refused ? 1u : 0u) << output;
    }
}

TEST(MainJobMessages, AListenerThatDoesNotConflictIsNoHolder)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // An IPv6-only listener on the manager's port, and one on another
    // loopback address than the backend's: the job serves.
    TemporaryFolder folder;
    WaitingJob waiting(folder);
    MainJob& job = waiting.Job();
    ASSERT_TRUE(waiting.Joined()) << job.Describe();
    PortListener v6(folder.Path(), 9091, "v6 listener", "::1");
    PortListener other(folder.Path(), 1976, "other address", "127.0.0.2");
    ASSERT_TRUE(v6.Bound()) << v6.Log();
    ASSERT_TRUE(other.Bound()) << other.Log();
    waiting.Go();
    EXPECT_TRUE(job.WaitUntilServing()) << job.Describe();
    EXPECT_EQ(job.Output().find("is held by another program"), std::string::npos) << job.Output();
    auto const status = job.Stop(SIGTERM, false, 60s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 143) << job.Describe();
}

TEST(MainJobMessages, AHoldersLongCommandLineIsCut)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder folder;
    WaitingJob waiting(folder);
    MainJob& job = waiting.Job();
    ASSERT_TRUE(waiting.Joined()) << job.Describe();
    // Its command line: 500 KB of arguments.
    PortListener holder(folder.Path(), 1976, {}, "127.0.0.1", std::vector<std::string>(5000, std::string(100, 'x')));
    ASSERT_TRUE(holder.Bound()) << holder.Log();
    waiting.Go();
    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
    std::string const output = job.Output();
    std::string const start = "backend ended before it was ready with exit code 1: port 1976 is held by another "
                              "program: pid " +
                              std::to_string(holder.Pid()) + " (perl -MSocket=:all -e ";
    auto const at = output.find(start);
    ASSERT_NE(at, std::string::npos) << output.substr(0, 2000);
    std::string const line = output.substr(at, output.find('\n', at) - at);
    EXPECT_LT(line.size(), 600u);
    EXPECT_NE(line.find("...)"), std::string::npos) << line;
    EXPECT_LT(output.size(), 8000u);
}

TEST(MainJobMessages, FoldersReachedThroughLinksAreUsed)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "real-run");
    std::filesystem::create_directory_symlink(QOR_TEST_BINARY_DIR, folder / "build");
    std::filesystem::create_directory_symlink(folder / "real-run", folder / "run");
    MainJob job(folder / "run", FromBuild(folder / "build"));
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    EXPECT_NE(job.Output().find("Output in " + folder / "real-run" + " "), std::string::npos) << job.Output();
    auto const status = job.Stop(SIGTERM, false, 60s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 143) << job.Describe();
    EXPECT_NE(ReadWholeFile(folder / "real-run/manager.out").find("--- The End With Exit Code"), std::string::npos);
}

TEST(MainJobMessages, TheNamespacesEndDuringAStopKeepsTheSignalsCode)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // The backend does not stop on SIGTERM; the job's first process is
    // killed while the stop waits for it.
    TemporaryFolder folder;
    std::string const build = BuildWithBackend(folder, BackendIgnoringSigterm);
    MainJob job(folder / "run", FromBuild(build));
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    pid_t const keeper = KeeperOf(job.Pid());
    ASSERT_GT(keeper, 0);
    job.Signal(SIGTERM);
    ASSERT_TRUE(Says(job, "waiting for backend to stop")) << job.Describe();
    ::kill(keeper, SIGKILL);
    auto const status = job.Stop(0, false, 60s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 143) << job.Describe();
    EXPECT_NE(job.Output().find("The job's process namespace ended (its first process was killed by signal 9)"),
              std::string::npos)
        << job.Output();
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms)) << job.Left();
}
