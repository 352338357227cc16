// The main job (scripts/run-main.sh) in its appliance sandbox, with a network
// namespace of its own: management calls through the manager's port change
// the sandbox's files and reach only the recording stand-ins, and this
// machine's network files and host name stay byte for byte as they were; the
// job's start-up lines are true and every way of stopping it stops it cleanly.

#include <sys/resource.h>

#include "Support/MainJobRun.h"

using namespace MainJobTest;
using namespace QorSystemTest;
using namespace std::chrono_literals;

TEST(MainJobSandbox, ManagementCallsChangeOnlyTheSandbox)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    HostState const before = HostState::Now();
    TemporaryFolder run;
    std::string const appliance = run / "appliance";
    {
        MainJob job(run.Path());
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        EXPECT_NE(job.Output().find("host name zarnubo-sandbox"), std::string::npos) << job.Output();
        // The manager's answers as short labelled lines; the whole of them in the run folder.
        for (char const* label : {"\n  Config: \"factory-default\"", "\n  Ethernet: 48 ports, eth1/1 to "})
        {
            std::string const output = job.Output();
            auto const at = output.find(label);
            ASSERT_NE(at, std::string::npos) << label << "\n" << output;
            EXPECT_LE(output.find('\n', at + 1) - at - 1, 100u) << output;
        }
        EXPECT_NE(ReadWholeFile(run / "probe-9090.out").find("EthInfo_t { 01: EthName (string) = \"eth1/1\""),
                  std::string::npos);
        ASSERT_TRUE(JoinNetwork(job.Pid()));

        Qor::StandIns::SwitchBackend::SwitchBackendControl const control("127.0.0.1", BackendControlPort);
        auto const calls = [&] { return Lines(ReadWholeFile(appliance + "/records/calls.log")); };
        auto const backendReboots = [&] { return control.Calls("GeneralPurpose", "Reboot").size(); };
        using Recorded = std::vector<std::string>;

        // The host name: the sandbox's, then the one set, which restarts the
        // network at once.
        std::string name;
        Management([&](QorZarnAPI::ManagementClient& client) { client.GetHostname(name); });
        EXPECT_EQ(name, "zarnubo-sandbox");
        Management([](QorZarnAPI::ManagementClient& client)
                   { client.SetHostname("renamed-appliance", QorZarnAPI::CHANGE_MODE::Immediate); });
        Management([&](QorZarnAPI::ManagementClient& client) { client.GetHostname(name); });
        EXPECT_EQ(name, "renamed-appliance");
        EXPECT_EQ(ReadWholeFile(appliance + "/etc/hostname"), "renamed-appliance\n");
        EXPECT_EQ(calls(), (Recorded{"ifdown -a", "ifup -a"}));

        // The address of eth0: the sandbox's stanza, then the one set, which
        // reboots the switch at once (through the backend).
        QorZarnAPI::IPAddress_t address;
        Management([&](QorZarnAPI::ManagementClient& client) { client.GetIpAddress(address); });
        EXPECT_EQ(address.Address, "192.168.10.20");
        EXPECT_EQ(address.SubNetMask, "255.255.255.0");
        QorZarnAPI::IPAddress_t requested;
        requested.bIpv6 = false;
        requested.Address = "10.20.30.40";
        requested.SubNetMask = "255.255.0.0";
        requested.__set_DefaultGateway("10.20.0.1");
        Management([&](QorZarnAPI::ManagementClient& client)
                   { client.SetIpAddress(requested, QorZarnAPI::CHANGE_MODE::Immediate); });
        Management([&](QorZarnAPI::ManagementClient& client) { client.GetIpAddress(address); });
        EXPECT_EQ(address.Address, "10.20.30.40");
        EXPECT_EQ(address.SubNetMask, "255.255.0.0");
        EXPECT_EQ(address.DefaultGateway, "10.20.0.1");
        std::string const interfaces = ReadWholeFile(appliance + "/etc/network/interfaces");
        EXPECT_NE(interfaces.find("address 10.20.30.40"), std::string::npos) << interfaces;
        EXPECT_NE(interfaces.find("iface lo inet loopback"), std::string::npos) << interfaces;
        EXPECT_EQ(backendReboots(), 1u);

        // The same address under the IPv6 flag is refused: an inet6 stanza with
        // an IPv4 text would cost the appliance its address. Nothing is written
        // and no reboot follows.
        QorZarnAPI::IPAddress_t otherFamily = requested;
        otherFamily.bIpv6 = true;
        std::string const refusal = ApplicationError<QorZarnAPI::ManagementClient>(
            ManagerPort, "Management",
            [&](QorZarnAPI::ManagementClient& client)
            { client.SetIpAddress(otherFamily, QorZarnAPI::CHANGE_MODE::Immediate); });
        EXPECT_NE(refusal.find("Invalid IP Address: 10.20.30.40"), std::string::npos) << refusal;
        EXPECT_EQ(ReadWholeFile(appliance + "/etc/network/interfaces"), interfaces);
        EXPECT_EQ(backendReboots(), 1u);

        // The network restart reaches the recording ifdown and ifup.
        Management([](QorZarnAPI::ManagementClient& client) { client.RestartNetwork(); });
        EXPECT_EQ(calls(), (Recorded{"ifdown -a", "ifup -a", "ifdown -a", "ifup -a"}));

        // Reboot through the management API goes to the backend, which
        // answers; the local reboot program is not run.
        Management([](QorZarnAPI::ManagementClient& client) { client.Reboot(); });
        EXPECT_EQ(backendReboots(), 2u);
        // Reboot through GeneralPurpose is refused with the text, and reaches nothing.
        EXPECT_EQ(ApplicationError<QorSwitchApi::GeneralPurposeClient>(ManagerPort, "GeneralPurpose",
                                                                       [](QorSwitchApi::GeneralPurposeClient& client)
                                                                       { client.Reboot(QorSwitchApi::Header_t()); }),
                  "TApplicationException: Server GeneralPurpose::Reboot is deprecated and replaced by "
                  "Management::RebootFromManagement method");
        EXPECT_EQ(backendReboots(), 2u);
        EXPECT_EQ(calls().size(), 4u);
        // A reboot the backend refuses is done by the local reboot program; the
        // caller still learns of the refusal.
        control.SetFault("GeneralPurpose", "Reboot",
                         Qor::StandIns::SwitchBackend::FaultSpec::Fault(6, "reboot refused").Only(1));
        std::string const refused = ApplicationError<QorZarnAPI::ManagementClient>(
            ManagerPort, "Management", [](QorZarnAPI::ManagementClient& client) { client.Reboot(); });
        EXPECT_NE(refused.find("reboot refused"), std::string::npos) << refused;
        EXPECT_EQ(backendReboots(), 3u);
        EXPECT_EQ(calls(), (Recorded{"ifdown -a", "ifup -a", "ifdown -a", "ifup -a", "reboot"}));

        // Log extraction runs as a task and leaves its archive in the sandbox's /data.
        QorZarnAPI::Task_t task;
        Management([&](QorZarnAPI::ManagementClient& client)
                   { client.ExtractLog(task, QorZarnAPI::TARGET_LOCATION::LocalStorage); });
        auto const taskId = task.TaskId;
        for (auto until = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < until && task.Status != QorZarnAPI::TASK_STATUS::Finished &&
             task.Status != QorZarnAPI::TASK_STATUS::Failed && task.Status != QorZarnAPI::TASK_STATUS::Canceled;)
        {
            std::this_thread::sleep_for(200ms);
            Management([&](QorZarnAPI::ManagementClient& client) { client.GetTask(task, taskId); });
        }
        EXPECT_EQ(task.Status, QorZarnAPI::TASK_STATUS::Finished) << task.ErrorMessage;
        bool archived = false;
        if (auto* folder = ::opendir((appliance + "/data/tmp/ExtractLogs").c_str()))
        {
            while (auto* entry = ::readdir(folder))
            {
                std::string const file = entry->d_name;
                archived = archived || (file.rfind("zarnLogs_", 0) == 0 && file.find(".tar.gz") != std::string::npos);
            }
            ::closedir(folder);
        }
        EXPECT_TRUE(archived) << "no archive in " << appliance << "/data/tmp/ExtractLogs";
        EXPECT_EQ(calls().size(), 5u);

        // SIGTERM stops the job, the manager with its closing line first.
        auto const status = job.Stop(SIGTERM);
        ASSERT_TRUE(status.has_value()) << job.Output();
        EXPECT_NE(job.Output().find("The End With Exit Code"), std::string::npos) << job.Output();
    }
    EXPECT_TRUE(HostState::Now() == before) << "this machine's network files or host name changed";
}

TEST(MainJobSandbox, EachStopEndsEveryProcessCleanly)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // In the order they stop.
    std::string const everyProgram = Monitored() ? "board monitoring snmpd manager backend" : "board manager backend";
    // signal 0: the reader of the job's output pipe goes away.
    using Case = StopSignal;
    for (Case const& stop : {Case{"SIGINT to the script", SIGINT, false, "Received SIGINT."},
                             Case{"SIGTERM to the script", SIGTERM, false, "Received SIGTERM."},
                             Case{"SIGHUP to the script", SIGHUP, false, "Received SIGHUP."},
                             Case{"SIGPIPE to the script", SIGPIPE, false, "Received SIGPIPE (the output was closed)."},
                             Case{"a closed terminal: SIGHUP to the group", SIGHUP, true, "Received SIGHUP."},
                             Case{"Ctrl-C: SIGINT to the group", SIGINT, true, "Received SIGINT."},
                             Case{"Ctrl-\\: SIGQUIT to the group", SIGQUIT, true, "Received SIGQUIT."},
                             Case{"the output pipe's reader ends", 0, false, nullptr}})
    {
        SCOPED_TRACE(stop.what);
        TemporaryFolder run;
        bool const piped = stop.signal == 0;
        MainJob job(run.Path(), piped ? Piped() : JobSettings{});
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        if (piped)
            job.CloseOutput();
        auto const status = job.Stop(stop.signal, stop.wholeGroup);
        ASSERT_TRUE(status.has_value()) << job.Output();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + (piped ? SIGPIPE : stop.signal))
            << *status << "\n"
            << job.Output();
        // Every process is gone: nothing of the job's process group is left,
        // and the manager ended with its closing line.
        EXPECT_TRUE(job.Gone()) << job.Left();
        EXPECT_EQ(job.Output().find("run-main.sh: line"), std::string::npos) << job.Output();
        if (!piped)
        {
            EXPECT_NE(job.Output().find(std::string("\n") + stop.reason + "\nStopping " + everyProgram + "..."),
                      std::string::npos)
                << job.Output();
        }
        std::string const manager = ReadWholeFile(run / "manager.out");
        EXPECT_NE(manager.find("--- The End With Exit Code: (0) ---"), std::string::npos) << manager;
        // snmpd's AgentX socket goes with it.
        EXPECT_NE(::access((run / "snmp/ax.sock").c_str(), F_OK), 0);
    }
}

TEST(MainJobSandbox, AProgramThatEndsOnItsOwnIsNamedAndFailsTheJob)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;
    bool const monitored = Monitored();

    struct Case
    {
        char const* program; // the end of its path
        int signal;          // sent to it by the test
        char const* named;   // the job's line
        bool closingLine;    // the manager's, after the stop
    };
    for (Case const& end : {Case{"/root/app/qor/QorSwitchApp", SIGKILL, "backend ended: killed by signal 9", true},
                            Case{"/Qor.ZarnUboSwitchManager", SIGKILL, "manager ended: killed by signal 9", false},
                            Case{"/Qor.ZarnUboSwitchMonitoring", SIGTERM, "monitoring ended with exit code 0", true},
                            Case{"/service-board-standin", SIGKILL, "board ended: killed by signal 9", true}})
    {
        SCOPED_TRACE(end.named);
        if (!monitored && std::strcmp(end.program, "/Qor.ZarnUboSwitchMonitoring") == 0)
            continue;
        TemporaryFolder run;
        MainJob job(run.Path());
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        pid_t const program = JobProgram(job.Pid(), end.program);
        ASSERT_GT(program, 0) << end.program;
        ASSERT_EQ(::kill(program, end.signal), 0);

        auto const status = job.Stop(0);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        std::string const output = job.Output();
        EXPECT_NE(output.find(std::string("\n") + end.named + "\nStopping "), std::string::npos) << output;
        // The closing line is shown only when the manager wrote one.
        std::string const shown = output.substr(output.find("\nStopping "));
        EXPECT_EQ(shown.find("--- The End With Exit Code: (0) ---") != std::string::npos, end.closingLine) << output;
        // Only the job's own line tells of it: nothing of the shell's.
        EXPECT_EQ(output.find("run-main.sh: line"), std::string::npos) << output;
        EXPECT_EQ(output.find("Killed"), std::string::npos) << output;
        EXPECT_TRUE(job.Gone()) << job.Left();
    }
}

TEST(MainJobSandbox, PrintedWalkShowsTheFirstCollection)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;
    if (!Monitored())
        GTEST_SKIP() << "the job runs the monitoring daemon only with snmpd, snmpwalk and the daemon built";

    TemporaryFolder run;
    MainJob job(run.Path());
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    // The walk's first line is the Ethernet count, which the first collection sets.
    std::smatch count;
    std::string const output = job.Output();
    ASSERT_TRUE(std::regex_search(output, count,
                                  std::regex("the start of a walk of 1\\.3\\.6\\.1\\.4\\.1\\.8642\\.3\\.5\\.1:\n"
                                             "  \\.1\\.3\\.6\\.1\\.4\\.1\\.8642\\.3\\.5\\.1\\.1\\.1\\.0 = "
                                             "Counter32: ([0-9]+)\n")))
        << output;
    EXPECT_EQ(count[1], "48") << output;
    EXPECT_EQ(output.find("no collection within"), std::string::npos) << output;
}

TEST(MainJobSandbox, ManagerPortHeldByAnotherProgramFailsTheStart)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // A backend that first has a second stand-in take 127.0.0.1:9091 in the
    // job's network, which answers the probe's calls as the manager would,
    // for as long as the backend runs. Only the run folder is written through
    // from the sandbox.
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "run");
    std::string const holder = folder / "run/holder.log";
    std::ostringstream backend;
    backend << "#!/bin/bash\n"
            << "real=" QOR_TEST_BINARY_DIR "/StandIns/SwitchBackend/switch-backend-standin\n"
            << "exec 3> >(exec \"$real\" --address 127.0.0.1 --port 9091 --exit-on-stdin-eof > " << holder << " 2>&1)\n"
            << "for _ in $(seq 300); do grep -qs '^ready ' " << holder << " && break; sleep 0.1; done\n"
            << "exec \"$real\" \"$@\"\n";
    std::string const build = BuildWithBackend(folder, backend.str());

    MainJob job(folder / "run", FromBuild(build));
    ASSERT_FALSE(job.WaitUntilServing()) << job.Output();
    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Output();
    std::string const output = job.Output();
    EXPECT_NE(ReadWholeFile(holder).find("ready address=127.0.0.1 port=9091"), std::string::npos)
        << ReadWholeFile(holder);
    EXPECT_NE(output.find("manager was not ready after 30 s: port 9091 is held by another program: pid "),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("switch-backend-standin --address 127.0.0.1 --port 9091 --exit-on-stdin-eof)"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Serving on"), std::string::npos) << output;
    // The manager was stopped, not left serving half.
    EXPECT_NE(ReadWholeFile(folder / "run/manager.out").find("The End With Exit Code"), std::string::npos);
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms));
}

TEST(MainJobSandbox, RefusedNamespacesStopTheJob)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the main job needs root";

    // An unshare that fails as on a kernel without namespaces.
    TemporaryFolder run;
    std::string const bin = run / "bin";
    WriteScript(bin + "/unshare", "#!/bin/sh\necho \"unshare: unshare failed: Operation not permitted\" >&2\nexit 1\n");

    JobSettings settings;
    settings.searchPath = bin;
    MainJob job(run.Path(), settings);
    EXPECT_FALSE(job.WaitUntilServing());
    auto const status = job.Stop(0);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Output();
    EXPECT_NE(job.Output().find("this kernel refuses mount and UTS namespaces"), std::string::npos) << job.Output();
    // Nothing was prepared or started.
    EXPECT_NE(::access((run / "appliance").c_str(), F_OK), 0);
    EXPECT_NE(::access((run / "manager.out").c_str(), F_OK), 0);
    EXPECT_NE(::access((run / "backend.out").c_str(), F_OK), 0);
}

TEST(MainJobSandbox, BackendThatCannotStartEndsTheJobWithoutAnOldClosingLine)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // A backend that fails at once, and the closing line of an earlier run.
    TemporaryFolder folder;
    std::string const build = BuildWithBackend(folder, "#!/bin/sh\necho \"cannot listen on 127.0.0.1:1976\"\nexit 1\n");
    std::filesystem::create_directories(folder / "run");
    std::ofstream(folder / "run/manager.out") << "--- The End With Exit Code: (0) ---\n";

    MainJob job(folder / "run", FromBuild(build));
    EXPECT_FALSE(job.WaitUntilServing());
    auto const status = job.Stop(0);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Output();
    EXPECT_NE(job.Output().find("backend ended before it was ready with exit code 1:\ncannot listen on 127.0.0.1:1976"),
              std::string::npos)
        << job.Output();
    EXPECT_EQ(job.Output().find("The End With Exit Code"), std::string::npos) << job.Output();
}

TEST(MainJobSandbox, ASecondStartRefusesBeforeItTouchesAnything)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder folder;
    std::string const run = folder / "run";
    std::filesystem::create_directories(run);
    std::string const calls = folder / "build-tools.log";
    JobSettings second;
    second.build = true;
    second.searchPath = RecordingBuildTools(folder / "tools", calls);
    second.outputFile = folder / "second.log";
    {
        MainJob job(run);
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        ASSERT_TRUE(JoinNetwork(job.Pid()));
        Management([](QorZarnAPI::ManagementClient& client) { client.RestartNetwork(); });
        std::string const manager = ReadWholeFile(run + "/manager.out");
        std::string const recorded = ReadWholeFile(run + "/appliance/records/calls.log");
        ASSERT_EQ(recorded, "ifdown -a\nifup -a\n");

        MainJob refused(run, second);
        auto const status = refused.Stop(0);
        ASSERT_TRUE(status.has_value()) << refused.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << refused.Describe();
        EXPECT_NE(refused.Output().find("run-main.sh: a main job is already running in " + run + " (pid " +
                                        std::to_string(job.Pid()) + "); stop it first."),
                  std::string::npos)
            << refused.Output();
        // Nothing was built, removed or made afresh, and the job goes on.
        EXPECT_EQ(ReadWholeFile(calls), "");
        EXPECT_EQ(ReadWholeFile(run + "/manager.out").substr(0, manager.size()), manager);
        EXPECT_EQ(ReadWholeFile(run + "/appliance/records/calls.log"), recorded);
        QorZarnAPI::IPAddress_t address;
        Management([&](QorZarnAPI::ManagementClient& client) { client.GetIpAddress(address); });
        EXPECT_EQ(address.Address, "192.168.10.20");
        ASSERT_TRUE(job.Stop(SIGTERM).has_value()) << job.Describe();
    }
    // Once the job has ended, the next one starts; so does one after a job
    // killed with all its programs, whose lock the kernel has dropped.
    {
        MainJob next(run, second);
        ASSERT_TRUE(next.WaitUntilServing()) << next.Describe();
        ::kill(-next.Pid(), SIGKILL);
        ASSERT_TRUE(next.Stop(0).has_value()) << next.Describe();
        EXPECT_TRUE(QorTest::WaitUntil([&] { return next.Gone(); }, 30s, 50ms));
    }
    EXPECT_NE(ReadWholeFile(calls).find("cmake --build"), std::string::npos) << ReadWholeFile(calls);
    MainJob afterKill(run);
    ASSERT_TRUE(afterKill.WaitUntilServing()) << afterKill.Describe();
}

TEST(MainJobSandbox, ListensOnlyOnTheReadmePorts)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;
    if (!Monitored())
        GTEST_SKIP() << "the job runs snmpd only with snmpd, snmpwalk and the monitoring daemon built";

    TemporaryFolder run;
    MainJob job(run.Path());
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    ASSERT_TRUE(JoinNetwork(job.Pid()));
    // Every socket that listens (TCP) or waits for datagrams (UDP) in the
    // job's network: the backend, the manager's three ports, snmpd's agent
    // address, the stand-in's control port that this test asked for, and the
    // board's command server and archive stream (no control port: none was
    // asked for).
    std::set<std::string> const expected = {"tcp 127.0.0.1:1976", "tcp 127.0.0.1:1977", "tcp 0.0.0.0:9090",
                                            "tcp 0.0.0.0:9091",   "tcp 0.0.0.0:9092",   "udp 127.0.0.1:10161",
                                            "udp 127.0.0.1:1979", "tcp 127.0.0.1:1980"};
    std::string const sockets = QorTest::CommandOutput("ss -Hltun");
    std::set<std::string> seen;
    for (std::string const& line : Lines(sockets))
    {
        std::istringstream fields(line);
        std::string protocol, state, received, sent, local;
        fields >> protocol >> state >> received >> sent >> local;
        seen.insert(protocol + " " + local);
    }
    EXPECT_EQ(seen, expected) << sockets;
}

TEST(MainJobSandbox, ATakenSnmpPortIsNamedInAFewLines)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;
    if (!Monitored())
        GTEST_SKIP() << "the job runs snmpd only with snmpd, snmpwalk and the monitoring daemon built";

    // A backend that first has a holder take UDP 127.0.0.1:10161 in the job's
    // network, for as long as the backend runs.
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "run");
    std::string const bound = folder / "run/holder.log";
    std::ostringstream backend;
    backend << "#!/bin/bash\n"
            << "exec 3> >(exec perl -MIO::Socket::INET -e '"
            << "my $s = IO::Socket::INET->new(LocalAddr => \"127.0.0.1:10161\", Proto => \"udp\") or die \"$!\\n\";"
            << " print \"bound\\n\"; close STDOUT; <STDIN>;' > " << bound << " 2>&1)\n"
            << "for _ in $(seq 300); do grep -qs '^bound' " << bound << " && break; sleep 0.1; done\n"
            << "exec " QOR_TEST_BINARY_DIR "/StandIns/SwitchBackend/switch-backend-standin \"$@\"\n";
    std::string const build = BuildWithBackend(folder, backend.str(), true);

    MainJob job(folder / "run", FromBuild(build));
    ASSERT_FALSE(job.WaitUntilServing()) << job.Describe();
    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
    ASSERT_EQ(ReadWholeFile(bound), "bound\n");
    // The report: the line that names the port, a few lines in all; the whole
    // of snmpd's output stays in its file.
    std::string const output = job.Output();
    auto const from = output.find("snmpd ended before it was ready with exit code 1:\n");
    ASSERT_NE(from, std::string::npos) << output;
    std::string const report = output.substr(from, output.find("\nStopping ", from) - from);
    EXPECT_NE(report.find("Error opening specified endpoint \"udp:127.0.0.1:10161\""), std::string::npos) << report;
    EXPECT_LE(Lines(report).size(), 6u) << report;
    EXPECT_NE(ReadWholeFile(folder / "run/snmpd.out").find("Error opening specified endpoint"), std::string::npos);
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms));
}

TEST(MainJobSandbox, OutputFilesStayWithinTheirBound)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;
    if (!Monitored())
        GTEST_SKIP() << "the job runs snmpd only with snmpd, snmpwalk and the monitoring daemon built";

    constexpr long long Size = 16384;
    TemporaryFolder run;
    JobSettings settings;
    settings.environment = {{"QOR_MAIN_OUTPUT_SIZE", std::to_string(Size)}, {"QOR_MAIN_SPLIT_PERIOD", "1"}};
    MainJob job(run.Path(), settings);
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    ASSERT_TRUE(JoinNetwork(job.Pid()));

    // Calls whose traces take the manager's output past its size: the
    // manager moves the file aside and starts a new one.
    for (int call = 0; call < 20; ++call)
        QorSystemTest::EthernetPorts(ManagerPort);
    EXPECT_TRUE(QorTest::WaitUntil(
        [&] { return SizeOf(run / "manager.out.bak") > Size && SizeOf(run / "manager.out") <= 2 * Size; }, 60s, 100ms))
        << SizeOf(run / "manager.out") << " " << SizeOf(run / "manager.out.bak");
    // What the manager writes to its standard error after the split lands
    // in its own file, not in the one moved aside.
    pid_t const manager = JobProgram(job.Pid(), "/Qor.ZarnUboSwitchManager");
    ASSERT_GT(manager, 0);
    std::ofstream(("/proc/" + std::to_string(manager) + "/fd/2").c_str()) << "written to standard error" << std::endl;
    EXPECT_TRUE(QorTest::WaitUntil(
        [&] { return ReadWholeFile(run / "manager.err").find("written to standard error\n") != std::string::npos; },
        30s, 100ms))
        << "manager.err: " << ReadWholeFile(run / "manager.err");
    EXPECT_EQ(ReadWholeFile(run / "manager.out.bak").find("written to standard error"), std::string::npos);
    // The stand-in writes its whole configuration at each dump; its file is
    // moved aside too.
    for (int call = 0; call < 300; ++call)
        QorSystemTest::Call<QorSwitchApi::GeneralPurposeClient>(
            ManagerPort, "GeneralPurpose",
            [](QorSwitchApi::GeneralPurposeClient& client)
            { client.DumpCurrentConfigToLog(QorSwitchApi::Header_t()); });
    EXPECT_TRUE(QorTest::WaitUntil([&] { return SizeOf(run / "backend.out.bak") > Size; }, 30s, 100ms))
        << SizeOf(run / "backend.out");
    EXPECT_NE(ReadWholeFile(run / "backend.out").find("switch-backend-standin: current configuration"),
              std::string::npos);
    // snmpd writes no line per request.
    long long const snmpd = SizeOf(run / "snmpd.out");
    for (int request = 0; request < 5; ++request)
        EXPECT_NE(QorTest::CommandOutput("snmpget -v2c -c public -Oqv 127.0.0.1:10161 1.3.6.1.4.1.8642.3.5.1.1.1.0"),
                  "");
    EXPECT_EQ(SizeOf(run / "snmpd.out"), snmpd) << ReadWholeFile(run / "snmpd.out");
    for (char const* file :
         {"manager.out", "manager.out.bak", "monitoring.out", "snmpd.out", "backend.out", "backend.out.bak"})
        EXPECT_TRUE(Within(run / file, 2 * Size));

    ASSERT_TRUE(job.Stop(SIGTERM).has_value()) << job.Describe();
    EXPECT_NE(
        job.Output().find("Stopping board monitoring snmpd manager backend...\n--- The End With Exit Code: (0) ---"),
        std::string::npos)
        << job.Output();
}

TEST(MainJobSandbox, TheBuildWritesIntoItsLogSoTheFirstLinesAreTheJobs)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // `run-main.sh | head -n 5` with a build that says a lot.
    TemporaryFolder folder;
    std::string const run = folder / "run";
    std::filesystem::create_directories(run);
    JobSettings settings = Piped();
    settings.build = true;
    settings.searchPath =
        RecordingBuildTools(folder / "tools", folder / "build-tools.log",
                            "for n in $(seq 100); do echo \"[ $n%] Building CXX object $n.o\"; done\n");
    MainJob job(run, settings);
    ASSERT_TRUE(QorTest::WaitUntil([&] { return Lines(job.PipedOutput()).size() >= 5; }, 120s, 100ms))
        << job.Describe();
    job.CloseOutput();
    auto const status = job.Stop(0);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGPIPE) << job.Describe();
    std::vector<std::string> const lines = Lines(job.PipedOutput());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Building the main job's programs in " QOR_TEST_BINARY_DIR " (the build's output: " + run +
                            "/build.log)...");
    EXPECT_EQ(lines[1].rfind("Stand-in backend: ready ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Manager: project name: ", 0), 0u) << lines[2];
    EXPECT_NE(ReadWholeFile(run + "/build.log").find("[ 100%] Building CXX object 100.o"), std::string::npos);
    EXPECT_NE(ReadWholeFile(run + "/manager.out").find("--- The End With Exit Code: (0) ---"), std::string::npos);
}

TEST(MainJobSandbox, AStopIsBoundedAndASecondSignalDoesNotCutItShort)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // More signals come once the manager has stopped, while the job waits
    // for the backend; each kind is noted once.
    struct Case
    {
        char const* what;
        int first;
        bool firstToGroup;
        std::vector<int> more; // one after the other, as fast as they go
        char const* reason;
    };
    std::vector<int> burst;
    for (int round = 0; round < 50; ++round)
        burst.insert(burst.end(), {SIGINT, SIGHUP, SIGQUIT, SIGTERM});
    for (Case const& stop :
         {Case{"SIGTERM only", SIGTERM, false, {}, "Received SIGTERM."},
          Case{"SIGTERM, then Ctrl-C", SIGTERM, false, {SIGINT}, "Received SIGTERM."},
          Case{"a closed terminal: SIGHUP to the group, then SIGPIPE", SIGHUP, true, {SIGPIPE}, "Received SIGHUP."},
          Case{"SIGTERM, then 200 signals of four kinds", SIGTERM, false, burst, "Received SIGTERM."}})
    {
        SCOPED_TRACE(stop.what);
        TemporaryFolder folder;
        JobSettings settings = FromBuild(BuildWithBackend(folder, BackendIgnoringSigterm));
        settings.environment = {{"QOR_MAIN_STOP_TIME", "10"}};
        MainJob job(folder / "run", settings);
        ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        job.Signal(stop.first, stop.firstToGroup);
        ASSERT_TRUE(QorTest::WaitUntil(
            [&] { return job.Output().find("--- The End With Exit Code: (0) ---") != std::string::npos; }, 60s, 50ms))
            << job.Describe();
        // The manager has stopped; the backend, deaf to SIGTERM, holds the
        // job until its stop time has passed.
        ASSERT_TRUE(job.Running()) << job.Describe();
        for (int const signal : stop.more)
            ::kill(job.Pid(), signal);
        auto const status = job.Stop(0, false, 60s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + stop.first) << job.Describe();
        std::string const output = job.Output();
        // In this order, with only the notes of the signals between (and a
        // note of the manager's stop when it takes more than 5 s).
        std::size_t at = output.find(std::string("\n") + stop.reason + "\nStopping board manager backend...\n");
        EXPECT_NE(at, std::string::npos) << output;
        for (char const* line :
             {"--- The End With Exit Code: (0) ---\n", "waiting for backend to stop, up to 10 s...\n",
              "backend did not stop within 10 s; killed\n"})
        {
            at = at == std::string::npos ? at : output.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << "\n" << output;
        }
        EXPECT_EQ(Count(output, "waiting for backend to stop"), 1u) << output;
        std::set<int> const kinds(stop.more.begin(), stop.more.end());
        for (int const signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM})
        {
            std::string const name = signal == SIGHUP    ? "HUP"
                                     : signal == SIGINT  ? "INT"
                                     : signal == SIGQUIT ? "QUIT"
                                     : signal == SIGPIPE ? "PIPE"
                                                         : "TERM";
            EXPECT_EQ(Count(output, "Received SIG" + name + " during the stop; the stop goes on.\n"),
                      kinds.count(signal))
                << output;
        }
        EXPECT_TRUE(job.Gone()) << job.Left();
    }
}

TEST(MainJobSandbox, KillingTheScriptEndsEveryProgramBeforeTheLockIsFree)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder run;
    MainJob job(run.Path());
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    // Every program of the job keeps the lock open, but snmpd, which closes
    // every descriptor it inherits (and the keeper of the job's PID
    // namespace, which holds nothing of the supervisor's).
    std::string const lockFile = std::filesystem::canonical(run / "job.lock");
    std::vector<pid_t> programs;
    for (pid_t const pid : Processes())
    {
        if (ParentOf(pid) != job.Pid())
            continue;
        programs.push_back(pid);
        std::string const command = ReadProc("/proc/" + std::to_string(pid) + "/cmdline");
        if (command.rfind("/usr/sbin/snmpd", 0) != 0 && command.find("/main-job-supervisor") == std::string::npos)
        {
            EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/9"), lockFile) << command;
        }
    }
    ASSERT_GE(programs.size(), 3u); // the keeper of the job's PID namespace, the backend, the manager
    // The programs' ends; the keeper of the job's PID namespace (a copy of
    // the supervisor) finishes its own only once the machine's first process
    // has collected the rest.
    std::vector<int> ends;
    for (pid_t const pid : programs)
    {
        if (ReadProc("/proc/" + std::to_string(pid) + "/cmdline").find("/main-job-supervisor") == std::string::npos)
            ends.push_back(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    }

    ASSERT_EQ(::kill(job.Pid(), SIGKILL), 0);
    auto const status = job.Stop(0);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << *status;
    // The lock is free only once the programs end; each has ended at most a
    // moment later (the last holder drops it on its way out).
    int const lock = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    EXPECT_TRUE(QorTest::WaitUntil([&] { return ::flock(lock, LOCK_EX | LOCK_NB) == 0; }, 30s, 1ms));
    for (std::size_t index = 0; index < ends.size(); ++index)
    {
        pollfd ended{ends[index], POLLIN, 0};
        EXPECT_EQ(::poll(&ended, 1, 1000), 1) << "a program still runs after the lock was freed";
        ::close(ends[index]);
    }
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms));
    ::close(lock);
    // The job says how it ended.
    EXPECT_TRUE(QorTest::WaitUntil(
        [&]
        {
            return job.Output().find("The job's supervisor (pid " + std::to_string(job.Pid()) +
                                     ") ended without a stop; every program of the job ends with it.\n") !=
                   std::string::npos;
        },
        30s, 50ms))
        << job.Output();
    // The next start serves.
    MainJob next(run.Path());
    EXPECT_TRUE(next.WaitUntilServing()) << next.Describe();
}

TEST(MainJobSandbox, AStopDuringTheBuildEndsTheBuild)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    using Case = StopSignal;
    for (Case const& stop : {Case{"SIGTERM to the script", SIGTERM, false, "Received SIGTERM."},
                             Case{"SIGHUP to the script", SIGHUP, false, "Received SIGHUP."},
                             Case{"Ctrl-C: SIGINT to the group", SIGINT, true, "Received SIGINT."}})
    {
        SCOPED_TRACE(stop.what);
        TemporaryFolder folder;
        std::string const run = folder / "run";
        std::filesystem::create_directories(run);
        std::string const compiler = folder / "compiler.log";
        MainJob job(run, BuildingUntilStopped(folder, compiler));
        ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(compiler) == "running\n"; }, 60s, 50ms))
            << job.Describe();
        auto const status = job.Stop(stop.signal, stop.wholeGroup);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + stop.signal) << job.Describe();
        EXPECT_NE(job.Output().find(std::string(stop.reason) + " Stopping the build..."), std::string::npos)
            << job.Describe();
        // The compiler had ended when the job did, and nothing of it is left.
        EXPECT_EQ(ReadWholeFile(compiler), "running\nended\n");
        EXPECT_TRUE(job.Gone()) << job.Left();
        EXPECT_TRUE(LogTellsTheEnd(run, 128 + stop.signal));
    }
}

TEST(MainJobSandbox, AStopDuringTheInstallWaitsForItAndNeverSignalsApt)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    using Case = StopSignal;
    for (Case const& stop : {Case{"SIGTERM to the script", SIGTERM, false, "Received SIGTERM."},
                             Case{"SIGHUP to the script", SIGHUP, false, "Received SIGHUP."}})
    {
        SCOPED_TRACE(stop.what);
        // An apt-get that records the signals it gets and installs until the
        // test lets it end.
        TemporaryFolder folder;
        std::string const run = folder / "run", apt = folder / "apt.log", go = folder / "go";
        std::filesystem::create_directories(run);
        JobSettings settings;
        settings.build = true;
        settings.environment = {{"CI", "true"}};
        settings.searchPath = RecordingBuildTools(folder / "tools", folder / "build-tools.log");
        WriteScript(folder / "tools/apt-get", "#!/bin/bash\n" + Pause(apt, go));
        MainJob job(run, settings);
        ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(apt) == "started\n"; }, 60s, 50ms)) << job.Describe();
        job.Signal(stop.signal, stop.wholeGroup);
        ASSERT_TRUE(Says(job, std::string(stop.reason) + " The install goes on to its end; then the job stops.\n"))
            << job.Describe();
        EXPECT_TRUE(job.Running()) << job.Describe();
        std::ofstream(go).flush();
        auto const status = job.Stop(0);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + stop.signal) << job.Describe();
        // apt ended on its own (each call), no signal reached it, and
        // nothing was built.
        EXPECT_EQ(ReadWholeFile(apt).rfind("started\nended\n", 0), 0u) << ReadWholeFile(apt);
        EXPECT_EQ(ReadWholeFile(apt).find("got"), std::string::npos) << ReadWholeFile(apt);
        EXPECT_EQ(ReadWholeFile(folder / "build-tools.log").find("cmake"), std::string::npos);
        EXPECT_TRUE(LogTellsTheEnd(run, 128 + stop.signal));
    }
}

TEST(MainJobSandbox, TheInstallWaitsForAnotherAptsLocks)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // An apt-get that fails as apt does while another apt holds its locks,
    // until the test takes the busy file away.
    TemporaryFolder folder;
    std::string const run = folder / "run", calls = folder / "build-tools.log", busy = folder / "busy";
    std::filesystem::create_directories(run);
    std::ofstream(busy).flush();
    JobSettings settings;
    settings.build = true;
    settings.environment = {{"CI", "true"}};
    settings.searchPath = RecordingBuildTools(folder / "tools", calls);
    WriteScript(folder / "tools/apt-get",
                "#!/bin/sh\necho \"apt-get $*\" >> '" + calls + "'\nif [ -e '" + busy +
                    "' ]; then\n  echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 "
                    "(apt-get)' >&2\n  exit 100\nfi\n");
    MainJob job(run, settings);
    std::string const waiting =
        "install-deps.sh: another apt or dpkg holds apt's locks; waiting for it (at most 600 s)...\n";
    ASSERT_TRUE(Says(job, waiting)) << job.Describe();
    // It tries again, and says so only once.
    ASSERT_TRUE(QorTest::WaitUntil([&] { return Lines(ReadWholeFile(calls)).size() >= 3; }, 60s, 50ms))
        << ReadWholeFile(calls);
    std::filesystem::remove(busy);
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    std::string const output = job.Output();
    EXPECT_EQ(output.find(waiting), output.rfind(waiting)) << output;
    // The installer's line is the job's as it goes: in build.log with apt's
    // output, and in job.log.
    EXPECT_NE(ReadWholeFile(run + "/build.log").find("held by process 4242 (apt-get)\n" + waiting), std::string::npos)
        << ReadWholeFile(run + "/build.log");
    EXPECT_NE(ReadWholeFile(run + "/job.log").find(waiting), std::string::npos) << ReadWholeFile(run + "/job.log");
    EXPECT_NE(ReadWholeFile(calls).find("apt-get install "), std::string::npos) << ReadWholeFile(calls);
    EXPECT_NE(ReadWholeFile(calls).find("cmake --build "), std::string::npos) << ReadWholeFile(calls);
    ASSERT_TRUE(job.Stop(SIGTERM).has_value()) << job.Describe();
}

TEST(MainJobSandbox, APortHeldFromOutsideTheJobIsNamedWithItsHolder)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // This test takes 127.0.0.1:9091 in the job's network, from outside the
    // job's PID namespace, before the backend goes on.
    TemporaryFolder folder;
    WaitingJob waiting(folder);
    MainJob& job = waiting.Job();
    ASSERT_TRUE(waiting.Joined()) << job.Describe();
    int const listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(9091);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr const*>(&address), sizeof address), 0) << std::strerror(errno);
    ASSERT_EQ(::listen(listener, 4), 0);
    waiting.Go();

    ASSERT_FALSE(job.WaitUntilServing()) << job.Describe();
    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
    std::string const command = ReadProc("/proc/self/cmdline");
    EXPECT_NE(job.Output().find("manager was not ready after 30 s: port 9091 is held by another program: pid " +
                                std::to_string(::getpid()) + " (" + command.substr(0, command.find('\0'))),
              std::string::npos)
        << job.Output();
    ::close(listener);
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms));
}

TEST(MainJobSandbox, ASignalOnTheWayIntoTheSandboxIsNotLost)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // The script's last step pauses before the real unshare runs: a signal
    // that comes then is the supervisor's first news.
    TemporaryFolder folder;
    std::string const state = folder / "unshare.log", go = folder / "go";
    WriteScript(folder / "bin/unshare", "#!/bin/bash\ncase \" $* \" in *enter.sh*)\n" + Pause(state, go) +
                                            ";;\nesac\nexec /usr/bin/unshare \"$@\"\n");
    JobSettings settings;
    settings.searchPath = folder / "bin";
    MainJob job(folder / "run", settings);
    ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(state) == "started\n"; }, 60s, 50ms)) << job.Describe();
    job.Signal(SIGTERM);
    std::ofstream(go).flush();
    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << job.Describe();
    EXPECT_NE(job.Output().find("\nReceived SIGTERM.\n"), std::string::npos) << job.Output();
    // It is read before anything starts.
    EXPECT_EQ(job.Output().find("Stopping"), std::string::npos) << job.Output();
    EXPECT_NE(::access((folder / "run/backend.out").c_str(), F_OK), 0);
    EXPECT_EQ(job.Output().find("Serving on"), std::string::npos) << job.Output();
}

TEST(MainJobSandbox, AScriptKilledAsItStartsTheBuildLeavesNothingRunning)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // setpriv, which gives the build its parent-death signal, waits to run
    // until the script has been killed.
    TemporaryFolder folder;
    std::string const run = folder / "run", state = folder / "setpriv.log", go = folder / "go";
    std::string const calls = folder / "build-tools.log";
    std::filesystem::create_directories(run);
    JobSettings settings;
    settings.build = true;
    settings.searchPath = RecordingBuildTools(folder / "tools", calls);
    WriteScript(folder / "tools/setpriv",
                "#!/bin/bash\necho $$ > '" + state + ".pid'\n" + Pause(state, go) + "exec /usr/bin/setpriv \"$@\"\n");
    MainJob job(run, settings);
    ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(state) == "started\n"; }, 60s, 50ms)) << job.Describe();
    int const setpriv =
        static_cast<int>(::syscall(SYS_pidfd_open, std::atoi(ReadWholeFile(state + ".pid").c_str()), 0));
    ASSERT_GE(setpriv, 0);
    ASSERT_EQ(::kill(job.Pid(), SIGKILL), 0);
    ASSERT_TRUE(job.Stop(0).has_value());
    std::ofstream(go).flush();
    // What the script started ends on its own, without building, and frees
    // the lock.
    int const lock = ::open((run + "/job.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    EXPECT_TRUE(QorTest::WaitUntil([&] { return ::flock(lock, LOCK_EX | LOCK_NB) == 0; }, 60s, 50ms));
    ::close(lock);
    pollfd ended{setpriv, POLLIN, 0};
    EXPECT_EQ(::poll(&ended, 1, 30000), 1);
    ::close(setpriv);
    EXPECT_EQ(ReadWholeFile(calls).find("cmake"), std::string::npos) << ReadWholeFile(calls);
}

TEST(MainJobSandbox, OutputWithoutLineBreaksStaysWithinItsBound)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // A backend that first writes 3 MB without a line break.
    constexpr long long Size = 16384;
    TemporaryFolder folder;
    std::string const build =
        BuildWithBackend(folder, "#!/bin/bash\nhead -c 3000000 /dev/zero | tr '\\0' x\necho\nexec " QOR_TEST_BINARY_DIR
                                 "/StandIns/SwitchBackend/switch-backend-standin \"$@\"\n");
    JobSettings settings = FromBuild(build);
    settings.environment = {{"QOR_MAIN_OUTPUT_SIZE", std::to_string(Size)}};
    MainJob job(folder / "run", settings);
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    EXPECT_NE(job.Output().find("Stand-in backend: ready address=127.0.0.1 port=1976"), std::string::npos)
        << job.Output();
    // Within the size plus one read of the job's (4 KiB) and the banner that
    // begins a new file.
    for (char const* file : {"backend.out", "backend.out.bak"})
        EXPECT_TRUE(Within(folder / (std::string("run/") + file), Size + 8192));
    ASSERT_TRUE(job.Stop(SIGTERM).has_value()) << job.Describe();
}

TEST(MainJobSandbox, AStalledOutputHoldsNoStop)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    struct Case
    {
        char const* what;
        bool terminal; // else a pipe that nobody reads
        bool building;
    };
    for (Case const& stall : {Case{"Ctrl-S on the terminal while serving", true, false},
                              Case{"a full pipe that nobody reads while serving", false, false},
                              Case{"Ctrl-S on the terminal during the build's progress line", true, true}})
    {
        SCOPED_TRACE(stall.what);
        TemporaryFolder folder;
        std::string const run = folder / "run", compiler = folder / "compiler.log";
        std::filesystem::create_directories(run);
        JobSettings settings = stall.building ? BuildingUntilStopped(folder, compiler) : JobSettings{};
        settings.terminal = stall.terminal;
        settings.pipedOutput = !stall.terminal;
        MainJob job(run, settings);
        if (stall.building)
        {
            ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(compiler) == "running\n"; }, 60s, 50ms))
                << job.Describe();
            // The progress line, a share of the whole build, has been shown.
            ASSERT_TRUE(QorTest::WaitUntil([&] { return job.PipedOutput().find("  [3/12] 25% ") != std::string::npos; },
                                           30s, 50ms))
                << job.Describe();
        }
        else
        {
            ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        }
        if (stall.terminal)
        {
            job.Type("\x13");
        }
        else
        {
            // The pipe is filled to the brim, and nobody reads it from now on.
            int const writer =
                ::open(("/proc/" + std::to_string(job.Pid()) + "/fd/1").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(writer, 0) << std::strerror(errno);
            std::string const filler(4096, '.');
            while (::write(writer, filler.data(), filler.size()) > 0)
            {
            }
            ::close(writer);
        }
        job.Signal(SIGTERM);
        auto const status = job.Stop(0, false, 60s);
        ASSERT_TRUE(status.has_value()) << "the job did not stop while its output was stalled";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << *status;
        if (stall.building)
            EXPECT_EQ(ReadWholeFile(compiler), "running\nended\n");
        else
            EXPECT_NE(ReadWholeFile(run + "/manager.out").find("--- The End With Exit Code: (0) ---"),
                      std::string::npos);
        EXPECT_TRUE(job.Gone()) << job.Left();
        // Output flows again: what the job could still write is there.
        job.Type("\x11");
        EXPECT_EQ(job.Output().find("main-job-supervisor:"), std::string::npos) << job.Output();
    }
}

TEST(MainJobSandbox, TheEndOfAProgramsOutputIsBoundedInBytes)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // A backend that writes 3 MB without a line break and ends before it is
    // ready.
    TemporaryFolder folder;
    std::string const build = BuildWithBackend(folder, "#!/bin/bash\nhead -c 3000000 /dev/zero | tr '\\0' x\nexit 3\n");
    MainJob job(folder / "run", FromBuild(build));
    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    std::string const output = job.Output();
    EXPECT_NE(output.find("backend ended before it was ready with exit code 3:\n...xxx"), std::string::npos)
        << output.substr(0, 1000);
    EXPECT_NE(output.find("(all of it in " + folder / "run/backend.out" + ")"), std::string::npos)
        << output.substr(0, 1000);
    // Its lines, cut, within 4 KiB, and the job's own few lines.
    EXPECT_LT(output.size(), 6000u) << output.substr(0, 1000);
    EXPECT_TRUE(job.Gone()) << job.Left();
}

TEST(MainJobSandbox, AKilledKeeperIsToldAndNoProgramIsBlamed)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    for (bool const serving : {true, false})
    {
        SCOPED_TRACE(serving ? "while serving" : "while the manager starts");
        // While starting: this test holds 127.0.0.1:9091 in the job's
        // network, so that the manager's start lasts.
        TemporaryFolder folder;
        std::string const taken = folder / "run/taken";
        std::string const build = BuildWithBackend(folder, BackendAfter(serving ? "" : taken));
        MainJob job(folder / "run", FromBuild(build));
        std::optional<PortListener> holder;
        if (serving)
        {
            ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
        }
        else
        {
            ASSERT_TRUE(JoinTheJobsNetwork(job)) << job.Describe();
            holder.emplace(folder.Path(), 9091, "holder");
            ASSERT_TRUE(holder->Bound());
            std::ofstream(taken).flush();
            ASSERT_TRUE(
                QorTest::WaitUntil([&] { return JobProgram(job.Pid(), "/Qor.ZarnUboSwitchManager") > 0; }, 60s, 20ms))
                << job.Describe();
        }
        pid_t const keeper = KeeperOf(job.Pid());
        ASSERT_GT(keeper, 0);
        job.Observe();
        ASSERT_EQ(::kill(keeper, SIGKILL), 0);
        auto const status = job.Stop(0, false, 60s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        std::string const output = job.Output();
        EXPECT_NE(output.find("\nThe job's process namespace ended (its first process was killed by signal 9), "
                              "and every program of the job with it.\n"),
                  std::string::npos)
            << output;
        for (char const* blame : {"backend ended", "manager ended", "snmpd ended", "monitoring ended", "board ended",
                                  "Stopping ", "Cannot allocate memory", "main-job-supervisor:"})
            EXPECT_EQ(output.find(blame), std::string::npos) << blame << "\n" << output;
        EXPECT_TRUE(job.Gone()) << job.Left();
    }
}

TEST(MainJobSandbox, NoProcessOfTheJobButTheSupervisorHoldsItsDescriptors)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder run;
    MainJob job(run.Path());
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    // Every process of the job's PID namespace and the supervisor: each
    // descriptor, by what it is.
    ino_t const own = NamespaceOf(::getpid());
    std::string const self = std::to_string(::getpid());
    std::map<std::string, std::set<pid_t>> holders; // "signalfd", "pidfd", "the host's /proc"
    std::size_t processes = 0;
    for (pid_t const pid : Processes())
    {
        ino_t const space = NamespaceOf(pid);
        if (pid != job.Pid() && (space == 0 || space == own || !DescendsFrom(pid, job.Pid())))
            continue;
        ++processes;
        std::string const folder = "/proc/" + std::to_string(pid) + "/fd";
        DIR* descriptors = ::opendir(folder.c_str());
        ASSERT_NE(descriptors, nullptr) << folder;
        while (dirent const* entry = ::readdir(descriptors))
        {
            std::string const name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            std::string const path = folder + "/" + name;
            std::error_code error;
            std::string const target = std::filesystem::read_symlink(path, error).string();
            if (target == "anon_inode:[signalfd]")
                holders["signalfd"].insert(pid);
            if (target == "anon_inode:[pidfd]")
                holders["pidfd"].insert(pid);
            // A /proc that shows this test's process is the host's: the job's
            // own cannot.
            struct stat status
            {
            };
            if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                ::access((path + "/" + self + "/stat").c_str(), F_OK) == 0)
                holders["the host's /proc"].insert(pid);
        }
        ::closedir(descriptors);
    }
    // The supervisor, its keeper and the programs.
    EXPECT_GE(processes, Monitored() ? 6u : 4u);
    for (char const* kind : {"signalfd", "pidfd"})
        EXPECT_EQ(holders[kind], std::set<pid_t>{job.Pid()}) << kind;
    // Only the supervisor's host side, which stays in this machine's PID
    // namespace, holds the host's /proc.
    EXPECT_EQ(holders["the host's /proc"], std::set<pid_t>{}) << "the host's /proc";
    ASSERT_TRUE(job.Stop(SIGTERM).has_value()) << job.Describe();
}

TEST(MainJobSandbox, SeveralSignalsAtOnceEndTheJobWithTheLowestNumbersCode)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // The supervisor is stopped while the signals come, so that all four are
    // pending when it reads them.
    TemporaryFolder run;
    MainJob job(run.Path());
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    ASSERT_EQ(::kill(job.Pid(), SIGSTOP), 0);
    ASSERT_TRUE(QorTest::WaitUntil(
        [&]
        {
            std::string const stat = ReadProc("/proc/" + std::to_string(job.Pid()) + "/stat");
            return stat.size() > stat.rfind(')') + 2 && stat[stat.rfind(')') + 2] == 'T';
        },
        30s, 10ms));
    for (int const signal : {SIGTERM, SIGQUIT, SIGINT, SIGHUP})
        ASSERT_EQ(::kill(job.Pid(), signal), 0);
    ASSERT_EQ(::kill(job.Pid(), SIGCONT), 0);
    auto const status = job.Stop(0, false, 60s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGHUP) << job.Describe();
    std::string const output = job.Output();
    EXPECT_NE(output.find("\nReceived SIGHUP.\nStopping "), std::string::npos) << output;
    for (char const* kind : {"INT", "QUIT", "TERM"})
        EXPECT_EQ(Count(output, std::string("Received SIG") + kind + " during the stop; the stop goes on."), 1u)
            << output;
    EXPECT_TRUE(job.Gone()) << job.Left();
}

TEST(MainJobSandbox, SettingsOutOfTheirRangeAreRefusedBeforeAnythingRuns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the main job needs root";

    struct Case
    {
        char const* name;
        char const* value;
        char const* range;
    };
    for (Case const& setting :
         {Case{"QOR_MAIN_STOP_TIME", "4294967297", "1 to 3600"}, Case{"QOR_MAIN_STOP_TIME", "0", "1 to 3600"},
          Case{"QOR_MAIN_STOP_TIME", "3601", "1 to 3600"}, Case{"QOR_MAIN_STOP_TIME", "10s", "1 to 3600"},
          Case{"QOR_MAIN_STOP_TIME", "-5", "1 to 3600"}, Case{"QOR_MAIN_OUTPUT_SIZE", "100", "4096 to 1073741824"},
          Case{"QOR_MAIN_OUTPUT_SIZE", "99999999999", "4096 to 1073741824"},
          Case{"QOR_MAIN_SPLIT_PERIOD", "0", "1 to 3600"}, Case{"QOR_MAIN_BACKEND_CONTROL_PORT", "70000", "1 to 65535"},
          Case{"QOR_MAIN_BACKEND_CONTROL_PORT", "0", "1 to 65535"}, Case{"QOR_MAIN_SKIP_BUILD", "yes", "0 to 1"},
          Case{"QOR_MAIN_OWN_NETWORK", "2", "0 to 1"}})
    {
        SCOPED_TRACE(std::string(setting.name) + "=" + setting.value);
        TemporaryFolder folder;
        std::string const calls = folder / "build-tools.log";
        JobSettings settings;
        settings.build = true;
        settings.searchPath = RecordingBuildTools(folder / "tools", calls);
        settings.environment = {{setting.name, setting.value}};
        settings.outputFile = folder / "job.log";
        MainJob job(folder / "run", settings);
        auto const status = job.Stop(0);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        EXPECT_EQ(job.Output(), std::string("run-main.sh: ") + setting.name + " is \"" + setting.value +
                                    "\"; it must be a whole number from " + setting.range + ".\n");
        // Nothing ran: no install, no build, no run folder.
        EXPECT_EQ(ReadWholeFile(calls), "");
        EXPECT_NE(::access((folder / "run").c_str(), F_OK), 0);
    }
    // The supervisor refuses the same, with the same line.
    TemporaryFolder folder;
    std::string const command = "QOR_MAIN_STOP_TIME=4294967297 " QOR_TEST_BINARY_DIR
                                "/StandIns/MainJob/main-job-supervisor " +
                                folder.Path() + " " + folder.Path() + " 2>&1; echo \"exit $?\"";
    EXPECT_EQ(QorTest::CommandOutput(command),
              "main-job-supervisor: QOR_MAIN_STOP_TIME is \"4294967297\"; it must be a whole number from 1 to "
              "3600.\nexit 1\n");
}

TEST(MainJobSandbox, ARefusalNamesTheLocksHolderNeverItself)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // What a job killed a moment ago leaves: its pid, gone, in the lock's
    // file, and a program still holding the lock (on a descriptor of its
    // own choosing).
    TemporaryFolder folder;
    std::string const run = folder / "run";
    LockHolder lockHolder(run);
    ASSERT_TRUE(lockHolder.Held());
    pid_t const holder = lockHolder.Pid();

    MainJob refused(run);
    auto const status = refused.Stop(0);
    lockHolder.End();
    ASSERT_TRUE(status.has_value()) << refused.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << refused.Describe();
    std::string const output = refused.Output();
    EXPECT_NE(
        output.find("run-main.sh: a main job is already running in " + run + " (pid " + std::to_string(holder) + ", "),
        std::string::npos)
        << output;
    EXPECT_EQ(output.find("(pid " + std::to_string(refused.Pid())), std::string::npos) << output;
}

TEST(MainJobSandbox, AHeldPortIsNamedWithItsHolderOnOneLine)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // A holder whose command line holds a line break takes the port in the
    // job's network before the backend goes on.
    struct Case
    {
        int port;
        char const* line; // the job's, up to the holder
    };
    for (Case const& held : {Case{1976, "backend ended before it was ready with exit code 1: port 1976"},
                             Case{9090, "manager was not ready after 30 s: port 9090"},
                             Case{1980, "board ended before it was ready with exit code 2: port 1980"}})
    {
        SCOPED_TRACE(held.port);
        TemporaryFolder folder;
        WaitingJob waiting(folder);
        MainJob& job = waiting.Job();
        ASSERT_TRUE(waiting.Joined()) << job.Describe();
        PortListener holder(folder.Path(), held.port, "port holder\nsecond line");
        ASSERT_TRUE(holder.Bound());
        waiting.Go();
        auto const status = job.Stop(0, false, 120s);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        EXPECT_NE(job.Output().find(std::string(held.line) + " is held by another program: pid " +
                                    std::to_string(holder.Pid()) + " (port holder\\nsecond line)\n"),
                  std::string::npos)
            << job.Output();
        EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms));
    }
}

TEST(MainJobSandbox, ACtrlCDuringTheInstallIsToldAndItsOutputKept)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // An apt-get that says what it does, then works until Ctrl-C ends it, as
    // it ends apt.
    TemporaryFolder folder;
    std::string const run = folder / "run", temporary = folder / "tmp";
    std::filesystem::create_directories(run);
    std::filesystem::create_directories(temporary);
    JobSettings settings;
    settings.build = true;
    settings.environment = {{"CI", "true"}, {"TMPDIR", temporary}};
    settings.searchPath = RecordingBuildTools(folder / "tools", folder / "build-tools.log");
    WriteScript(folder / "tools/apt-get",
                "#!/bin/bash\necho 'Reading package lists...'\nwhile :; do sleep 0.1; done\n");
    MainJob job(run, settings);
    // What apt writes reaches the build's log as it writes it.
    auto const log = [&] { return ReadWholeFile(run + "/build.log"); };
    std::string const reading = "Reading package lists...\n";
    ASSERT_TRUE(QorTest::WaitUntil(
        [&]
        {
            return log().size() >= reading.size() &&
                   log().compare(log().size() - reading.size(), reading.size(), reading) == 0;
        },
        60s, 50ms))
        << job.Describe() << "\nbuild.log: " << log();
    auto const status = job.Stop(SIGINT, true);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGINT) << job.Describe();
    std::string const output = job.Output();
    EXPECT_NE(output.find("Received SIGINT."), std::string::npos) << output;
    EXPECT_NE(output.find("The install was interrupted (exit code 130; its output so far: " + run +
                          "/build.log); the job stops.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("the install failed"), std::string::npos) << output;
    EXPECT_NE(log().find(reading), std::string::npos) << log();
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_EQ(ReadWholeFile(folder / "build-tools.log").find("cmake"), std::string::npos);
    EXPECT_TRUE(LogTellsTheEnd(run, 128 + SIGINT));
}

TEST(MainJobSandbox, NoCollectionIsToldAsTheWalkShowsIt)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;
    if (!Monitored())
        GTEST_SKIP() << "the job runs the monitoring daemon only with snmpd, snmpwalk and the daemon built";

    // A monitoring daemon that polls a port where nothing answers: it serves
    // the MIB, and never collects.
    TemporaryFolder folder;
    std::string const build = BuildWithBackend(folder, BackendAfter());
    WriteScript(build + "/" + MonitoringProgram, std::string("#!/bin/bash\nexec " QOR_TEST_BINARY_DIR "/") +
                                                     MonitoringProgram +
                                                     " \"${@/remote_port_number:9092/remote_port_number:9}\"\n");
    MainJob job(folder / "run", FromBuild(build));
    ASSERT_TRUE(job.WaitUntilServing()) << job.Describe();
    std::string const output = job.Output();
    std::string const told = "Monitoring daemon: no collection within 30 s (see " + folder / "run/monitoring.out" +
                             "); the walk below shows the MIB's initial values.\n";
    ASSERT_NE(output.find(told), std::string::npos) << output;
    // The walk shows the Ethernet count at its initial value.
    EXPECT_NE(output.find("the start of a walk of 1.3.6.1.4.1.8642.3.5.1:\n"
                          "  .1.3.6.1.4.1.8642.3.5.1.1.1.0 = Counter32: 0\n",
                          output.find(told)),
              std::string::npos)
        << output;
    ASSERT_TRUE(job.Stop(SIGTERM).has_value()) << job.Describe();
}

TEST(MainJobSandbox, AnInstallLeftRunningHoldsNoneOfTheJobsOutput)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // None of the packages installed, and an apt-get that installs until the
    // test lets it end; both streams of the job on a pipe.
    TemporaryFolder folder;
    std::string const run = folder / "run", apt = folder / "apt.log", go = folder / "go";
    JobSettings settings;
    settings.build = true;
    settings.pipedOutput = true;
    settings.errorsToReader = true;
    settings.searchPath = RecordingBuildTools(folder / "tools", folder / "build-tools.log");
    NothingInstalled(folder / "tools");
    WriteScript(folder / "tools/apt-get", "#!/bin/bash\n" + Pause(apt, go));
    MainJob job(run, settings);
    // The install says what it installs before apt is done, on the job's
    // output and in its log.
    std::string const installing = "install-deps.sh: installing ";
    ASSERT_TRUE(QorTest::WaitUntil([&] { return job.PipedOutput().find(installing) != std::string::npos; }, 60s, 50ms))
        << job.Describe();
    EXPECT_NE(job.PipedOutput().find(" missing packages ("), std::string::npos) << job.Describe();
    EXPECT_NE(ReadWholeFile(run + "/job.log").find(installing), std::string::npos) << ReadWholeFile(run + "/job.log");
    ASSERT_TRUE(QorTest::WaitUntil([&] { return ReadWholeFile(apt) == "started\n"; }, 60s, 50ms)) << job.Describe();
    // The script killed, the install goes on alone, and nothing of it holds
    // the job's output: its reader sees the end at once.
    ASSERT_EQ(::kill(job.Pid(), SIGKILL), 0);
    ASSERT_TRUE(job.Stop(0).has_value());
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.OutputEnded(); }, 30s, 50ms)) << job.Describe();
    EXPECT_EQ(ReadWholeFile(apt), "started\n");
    std::ofstream(go).flush();
    EXPECT_TRUE(QorTest::WaitUntil([&] { return Count(ReadWholeFile(apt), "ended\n") == 2; }, 60s, 50ms))
        << ReadWholeFile(apt);
}

TEST(MainJobSandbox, PortsThatClashAreRefusedBeforeAnythingRuns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the main job needs root";

    struct Case
    {
        std::vector<std::pair<std::string, std::string>> ports;
        std::string line; // after "run-main.sh: " or "main-job-supervisor: "
    };
    std::string const backend = "QOR_MAIN_BACKEND_CONTROL_PORT", board = "QOR_MAIN_BOARD_CONTROL_PORT";
    std::string const fixed = "\", a port the job takes itself (";
    Case const cases[] = {
        {{{backend, "9093"}, {board, "9093"}}, board + " is \"9093\", as " + backend + " is; the two must differ."},
        {{{backend, "9094"}, {board, "09094"}}, board + " is \"9094\", as " + backend + " is; the two must differ."},
        {{{board, "1980"}},
         board + " is \"1980" + fixed + "TCP 1980, the stand-in board's log-archive stream); it must be another."},
        {{{backend, "1976"}}, backend + " is \"1976" + fixed + "TCP 1976, the stand-in backend); it must be another."},
        {{{board, "9092"}},
         board + " is \"9092" + fixed + "TCP 9092, the manager's monitoring services); it must be another."},
        // A UDP port of the job's is refused to a control port too.
        {{{board, "1979"}},
         board + " is \"1979" + fixed + "UDP 1979, the stand-in board's command server); it must be another."},
        {{{backend, "10161"}}, backend + " is \"10161" + fixed + "UDP 10161, the private snmpd); it must be another."},
    };
    for (Case const& clash : cases)
    {
        std::string settingsLine;
        for (auto const& [name, value] : clash.ports)
            settingsLine += name + "=" + value + " ";
        SCOPED_TRACE(settingsLine);
        TemporaryFolder folder;
        std::string const calls = folder / "build-tools.log";
        JobSettings settings;
        settings.build = true;
        settings.searchPath = RecordingBuildTools(folder / "tools", calls);
        settings.environment = clash.ports;
        settings.outputFile = folder / "job.log";
        MainJob job(folder / "run", settings);
        auto const status = job.Stop(0);
        ASSERT_TRUE(status.has_value()) << job.Describe();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
        EXPECT_EQ(job.Output(), "run-main.sh: " + clash.line + "\n");
        // Nothing ran: no install, no build, no run folder.
        EXPECT_EQ(ReadWholeFile(calls), "");
        EXPECT_NE(::access((folder / "run").c_str(), F_OK), 0);
        // The supervisor refuses the same, with the same line.
        EXPECT_EQ(QorTest::CommandOutput("env " + settingsLine +
                                         QOR_TEST_BINARY_DIR "/StandIns/MainJob/main-job-supervisor " + folder.Path() +
                                         " " + folder.Path() + " 2>&1; echo \"exit $?\""),
                  "main-job-supervisor: " + clash.line + "\nexit 1\n");
    }
}

TEST(MainJobSandbox, AStartThatFailsLeavesNoProgramToWaitFor)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    // While the backend waits for the test's word, the supervisor's limit of
    // open files is lowered to leave it two free descriptors: the backend's
    // file is still read, but the manager's start finds no room for its
    // pipes. The manager never ran; the stop is the backend's alone.
    TemporaryFolder folder;
    std::string const run = folder / "run", go = run + "/go";
    JobSettings settings = FromBuild(BuildWithBackend(folder, BackendAfter(go)));
    settings.environment = {{"QOR_MAIN_STOP_TIME", "3"}};
    MainJob job(run, settings);
    ASSERT_TRUE(QorTest::WaitUntil(
        [&]
        {
            return FindProcess(
                       [&](pid_t pid, std::string const& command) {
                           return ParentOf(pid) == job.Pid() && command.find("/QorSwitchApp") != std::string::npos;
                       }) > 0;
        },
        60s, 20ms))
        << job.Describe();
    // The supervisor's open descriptors, those it holds throughout (seen in
    // each of a few looks, not a file its check has open for a moment).
    std::set<int> held;
    for (int look = 0; look < 3; ++look)
    {
        std::set<int> seen;
        std::string const fds = "/proc/" + std::to_string(job.Pid()) + "/fd";
        for (auto const& entry : std::filesystem::directory_iterator(fds))
            seen.insert(std::stoi(entry.path().filename()));
        if (look == 0)
            held = seen;
        std::set<int> both;
        for (int const fd : held)
        {
            if (seen.count(fd) > 0)
                both.insert(fd);
        }
        held = both;
        std::this_thread::sleep_for(30ms);
    }
    rlimit limit{};
    ASSERT_EQ(::prlimit(job.Pid(), RLIMIT_NOFILE, nullptr, &limit), 0);
    rlim_t free = 0;
    rlim_t lowest = 0;
    while (free < 2)
    {
        if (held.count(static_cast<int>(lowest)) == 0)
            ++free;
        ++lowest;
    }
    limit.rlim_cur = lowest;
    ASSERT_EQ(::prlimit(job.Pid(), RLIMIT_NOFILE, &limit, nullptr), 0);
    std::ofstream(go).flush();

    auto const status = job.Stop(0, false, 120s);
    ASSERT_TRUE(status.has_value()) << job.Describe();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << job.Describe();
    std::string const output = job.Output();
    EXPECT_NE(output.find("\nmain-job-supervisor: cannot start manager: "), std::string::npos) << output;
    EXPECT_NE(output.find("\nStopping backend...\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("manager to stop"), std::string::npos) << output;
    EXPECT_EQ(output.find("manager did not stop"), std::string::npos) << output;
    EXPECT_TRUE(QorTest::WaitUntil([&] { return job.Gone(); }, 30s, 50ms)) << job.Left();
}

TEST(MainJobSandbox, ARecordedCallIsOneLineWhateverItsArguments)
{
    // The recording stand-ins as the sandbox is made with them.
    TemporaryFolder folder;
    std::string const appliance = folder / "appliance";
    ASSERT_EQ(std::system(("'" QOR_TEST_SOURCE_DIR "/scripts/appliance-sandbox/prepare.sh' '" + appliance + "' '" +
                           folder.Path() + "' " + std::to_string(::geteuid()))
                              .c_str()),
              0);
    // What a program prints, run with the arguments given.
    auto const run = [&](std::vector<std::string> arguments)
    {
        std::string const out = folder / "out";
        pid_t const child = ::fork();
        if (child == 0)
        {
            int const fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ::dup2(fd, STDOUT_FILENO);
            std::vector<char*> argv;
            for (auto& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = -1;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments[0];
        return ReadWholeFile(out);
    };
    struct Case
    {
        std::vector<std::string> call; // the program's name, then its arguments
        char const* line;              // nullptr: any, so long as it is one
    };
    Case const cases[] = {
        {{"ifup", "-a"}, "ifup -a"},
        {{"reboot"}, "reboot"},
        {{"ifdown", "--force", "/data/firmware.bin"}, "ifdown --force /data/firmware.bin"},
        {{"reboot", "/data/firmware\nreboot"}, "reboot $'/data/firmware\\nreboot'"},
        {{"ifup", "", "two words", "it's", "$(id)", "tab\there", "\r\n"}, nullptr},
    };
    std::string expected;
    for (Case const& test : cases)
    {
        std::vector<std::string> call = test.call;
        call[0] = appliance + "/bin/" + call[0];
        run(call);
        std::vector<std::string> const lines = Lines(ReadWholeFile(appliance + "/records/calls.log"));
        ASSERT_FALSE(lines.empty());
        std::string const line = lines.back();
        SCOPED_TRACE(line);
        if (test.line)
        {
            EXPECT_EQ(line, test.line);
        }
        expected += line + "\n";
        // The line is one call and gives back its words as they were.
        EXPECT_EQ(ReadWholeFile(appliance + "/records/calls.log"), expected);
        std::string words;
        for (auto const& word : test.call)
            words += "[" + word + "]";
        EXPECT_EQ(run({"/bin/bash", "-c", "eval \"words=($1)\"; printf '[%s]' \"${words[@]}\"", "bash", line}), words);
    }
}
