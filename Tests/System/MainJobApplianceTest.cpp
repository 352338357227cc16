// The main job as the whole appliance, in the job's own network: the stand-in
// board as a program of the job, the console and the updater against it, and
// the manager's firmware install through the real updater, to the backend or,
// in recovery mode, to the board.

#include <arpa/inet.h>

#include "PtyProcess.h"
#include "Support/MainJobRun.h"

using namespace MainJobTest;
using namespace QorSystemTest;
using namespace std::chrono_literals;

namespace
{

constexpr int BoardControlPort = 1981;

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// One line to the board's control channel on 127.0.0.1 and its answer, as
// lines: one, or for "journal" the count and then the requests; what came
// within 10 s.
std::vector<std::string> BoardControlLines(std::string const& line)
{
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in const board = Loopback(BoardControlPort);
    std::string answer;
    std::string const request = line + "\n";
    auto const complete = [&]
    {
        std::vector<std::string> const lines = Lines(answer);
        if (lines.empty() || answer.back() != '\n')
            return false;
        if (line != "journal" || lines[0].rfind("ok ", 0) != 0)
            return true;
        return lines.size() >= 1 + std::stoul(lines[0].substr(3));
    };
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr const*>(&board), sizeof board) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
    {
        for (auto until = std::chrono::steady_clock::now() + 10s;
             !complete() && std::chrono::steady_clock::now() < until;)
        {
            pollfd readable{fd, POLLIN, 0};
            char chunk[4096];
            ssize_t got = 0;
            if (::poll(&readable, 1, 100) == 1 && (got = ::recv(fd, chunk, sizeof chunk, 0)) <= 0)
                break;
            answer.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
    }
    if (fd >= 0)
        ::close(fd);
    return Lines(answer);
}

std::string BoardControl(std::string const& line)
{
    auto const lines = BoardControlLines(line);
    return lines.empty() ? std::string() : lines[0];
}

// Management.InstallFirmware of the file, the reboot postponed, once the
// backend has been told to refuse its next BoardUpdater: what the caller gets.
std::string InstallRefusedByTheBackend(Qor::StandIns::SwitchBackend::SwitchBackendControl const& control,
                                       std::string const& file)
{
    control.SetFault("GeneralPurpose", "BoardUpdater",
                     Qor::StandIns::SwitchBackend::FaultSpec::Fault(6, "update refused").Only(1));
    return ApplicationError<QorZarnAPI::ManagementClient>(
        ManagerPort, "Management",
        [&](QorZarnAPI::ManagementClient& client) { client.InstallFirmware(file, QorZarnAPI::CHANGE_MODE::Postpone); },
        120000);
}

// A job with the board's control port, serving, and this thread in its network.
class ApplianceJob
{
public:
    explicit ApplianceJob(std::string const& run, bool recovery = false)
        : m_job(run, Settings(recovery))
    {
        m_serving = m_job.WaitUntilServing() && JoinNetwork(m_job.Pid());
    }
    ~ApplianceJob()
    {
        auto const status = m_job.Stop(SIGTERM);
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << m_job.Describe();
        EXPECT_TRUE(m_job.Gone()) << m_job.Left();
    }
    bool Serving() const { return m_serving; }
    MainJob& Job() { return m_job; }

private:
    static JobSettings Settings(bool recovery)
    {
        JobSettings settings;
        settings.environment = {{"QOR_MAIN_BOARD_CONTROL_PORT", std::to_string(BoardControlPort)},
                                {"QOR_MAIN_BACKEND_RECOVERY", recovery ? "1" : "0"}};
        return settings;
    }

    MainJob m_job;
    bool m_serving = false;
};

} // namespace

TEST(MainJobAppliance, TheBoardAnswersADatagramAndTheUpdaterInItsNetwork)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder run;
    ApplianceJob appliance(run.Path());
    ASSERT_TRUE(appliance.Serving()) << appliance.Job().Describe();
    EXPECT_NE(appliance.Job().Output().find("\nStand-in service board: ready address=127.0.0.1 port=1979 "
                                            "tcp-port=1980 control-port=" +
                                            std::to_string(BoardControlPort) + "\n"),
              std::string::npos)
        << appliance.Job().Output();

    // GetVersion (group 0x00, command 0x01) to UDP 1979: an ACK with the text.
    int const udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(udp, 0);
    sockaddr_in const board = Loopback(1979);
    char const request[] = {0x00, 0x01, 0x00, 0x00};
    ASSERT_EQ(::sendto(udp, request, sizeof request, 0, reinterpret_cast<sockaddr const*>(&board), sizeof board),
              static_cast<ssize_t>(sizeof request));
    pollfd readable{udp, POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, 10000), 1);
    char reply[2048] = {};
    ssize_t const got = ::recv(udp, reply, sizeof reply - 1, 0);
    ::close(udp);
    ASSERT_GT(got, 1);
    EXPECT_EQ(reply[0], 0);
    EXPECT_NE(std::string(reply + 1).find("KTX board"), std::string::npos) << reply + 1;
    EXPECT_EQ(BoardControl("journal").rfind("ok 1", 0), 0u);

    // The updater in board mode gives the board at 127.0.0.1 the file's path.
    std::string const updated = QorTest::CommandOutput(
        "ZARNUBO_UPDATER_SYSLOG_SOCKET='" + run / "syslog.sock" +
        "' " QOR_UPDATER_PROGRAM " --hwproto --ip 127.0.0.1 --updatefile /data/firmware.bin 2>&1; echo \"exit $?\"");
    EXPECT_EQ(updated, "BoardUpdate Done!\nexit 0\n");
    EXPECT_EQ(BoardControl("update"), "ok blocks=0 bytes=0 applied=0 path=/data/firmware.bin");
}

TEST(MainJobAppliance, TheConsoleOnATerminalShowsTheBoardsAnswers)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder run;
    ApplianceJob appliance(run.Path());
    ASSERT_TRUE(appliance.Serving()) << appliance.Job().Describe();
    // The console in a mount namespace of its own, where /tmp, in which it
    // puts the archives it pulls, is an overlay whose changes stay in memory
    // (the build, which may be below /tmp, stays seen); once it has quit, the
    // archives' sizes.
    Qor::Tests::PtyProcess console(
        {"/usr/bin/unshare", "--mount", "/bin/sh", "-ec",
         "/bin/mount -t tmpfs console-layers /mnt\n"
         "/bin/mkdir /mnt/upper /mnt/work\n"
         "/bin/mount -t overlay console-tmp -o lowerdir=/tmp,upperdir=/mnt/upper,workdir=/mnt/work /tmp\n"
         "\"$0\" --ip 127.0.0.1 --port 1976\n"
         "/usr/bin/wc -c /mnt/upper/zarn_*\n",
         TERMDECK_PROGRAM});
    ASSERT_TRUE(console.waitFor("< Esc > Quit", 30s)) << console.output();
    console.settle();
    console.send("x");
    ASSERT_TRUE(console.waitFor("KTX cmd - Main Menu")) << console.output();
    console.settle();

    // Each entry's answer; a key goes back to the menu where the entry waits for one.
    struct Entry
    {
        char const* key;
        std::vector<char const*> shown;
        bool waitsForAKey;
    };
    for (Entry const& entry :
         {Entry{"v", {"Send cmd GetVersion", "KTX board 4.2.7 (stand-in)"}, true},
          Entry{"m", {"Send cmd GetModulesVersion", "fpga 1.12.0, cpld 0.9.3, mcu 3.1.4"}, true},
          Entry{"t",
                {"Send cmd GetTar /data/Logs => /tmp/zarn_Logs.tar.gz", "TCP port is 1980", "file received in: ",
                 "Send cmd GetTar /var/log/messages => /tmp/zarn_messages.tar.gz", "file received in: "},
                false},
          Entry{"r", {"Send cmd reboot", " => ACK"}, true}})
    {
        SCOPED_TRACE(entry.key);
        console.send(entry.key);
        for (char const* line : entry.shown)
            ASSERT_TRUE(console.waitFor(line, 60s)) << line << "\n" << console.output();
        console.settle();
        if (entry.waitsForAKey)
            console.send(" ");
        ASSERT_TRUE(console.waitFor("KTX cmd - Main Menu")) << console.output();
        console.settle();
    }
    // The reboot is only journalled: its request, with flag byte 1, is the
    // last the board got.
    auto const journal = BoardControlLines("journal");
    ASSERT_GT(journal.size(), 1u);
    EXPECT_EQ(journal.back().substr(journal.back().find(' ') + 1), "000b0100") << journal.back();
    console.send("\x1b");
    ASSERT_TRUE(console.waitFor("< Esc > Quit")) << console.output();
    console.settle();
    console.send("\x1b");
    EXPECT_EQ(console.wait(30s), 0) << console.output();
    for (char const* archive : {"100000 /mnt/upper/zarn_Logs.tar.gz", "100000 /mnt/upper/zarn_carsh.tar.gz",
                                "100000 /mnt/upper/zarn_messages.tar.gz"})
        EXPECT_NE(console.output().find(archive), std::string::npos) << archive << "\n" << console.output();
}

TEST(MainJobAppliance, AFirmwareInstallTheBackendRefusesGoesThroughTheUpdater)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    struct Case
    {
        bool recovery;
        char const* recorded;       // the updater's line in calls.log
        std::size_t backendUpdates; // GeneralPurpose.BoardUpdater calls the backend got
        char const* boardUpdate;    // the board's "update" line
    };
    for (Case const& mode :
         {Case{false, "ZarnUboUpdater --updatefile /data/firmware.bin", 2, "ok blocks=0 bytes=0 applied=0 path="},
          Case{true, "ZarnUboUpdater --hwproto --updatefile /data/firmware.bin", 1,
               "ok blocks=0 bytes=0 applied=0 path=/data/firmware.bin"}})
    {
        SCOPED_TRACE(mode.recovery ? "recovery mode" : "normal mode");
        TemporaryFolder run;
        ApplianceJob appliance(run.Path(), mode.recovery);
        ASSERT_TRUE(appliance.Serving()) << appliance.Job().Describe();
        EXPECT_EQ(appliance.Job().Output().find("--recovery\n") != std::string::npos, mode.recovery)
            << appliance.Job().Output();
        std::ofstream(run / "appliance/data/firmware.bin") << "firmware\n";

        Qor::StandIns::SwitchBackend::SwitchBackendControl const control("127.0.0.1", BackendControlPort);
        EXPECT_EQ(InstallRefusedByTheBackend(control, "/data/firmware.bin"), "(no exception)")
            << ReadWholeFile(run / "log/zarnuboswitchManager.log");
        EXPECT_EQ(Lines(ReadWholeFile(run / "appliance/records/calls.log")), std::vector<std::string>{mode.recorded});
        auto const updates = control.Calls("GeneralPurpose", "BoardUpdater");
        ASSERT_EQ(updates.size(), mode.backendUpdates);
        EXPECT_EQ(updates[0].outcome, "scripted fault");
        if (updates.size() > 1)
        {
            EXPECT_EQ(updates[1].outcome, "answered");
        }
        EXPECT_EQ(BoardControl("update"), mode.boardUpdate);
    }
}

// An archive that anybody may leave in reach of the manager, installed
// through the API once the backend refuses it: the manager runs its script,
// as the job's root, which is an unprivileged user of this machine.
TEST(MainJobAppliance, AnArchivesScriptRunsAsAnUnprivilegedUserOfThisMachine)
{
    if (std::string const why = SandboxRefusal(); !why.empty())
        GTEST_SKIP() << why;

    TemporaryFolder run;
    ApplianceJob appliance(run.Path());
    ASSERT_TRUE(appliance.Serving()) << appliance.Job().Describe();
    // What the script reaches, a line each; the test's own process is one
    // of this machine's.
    std::string const script = "#!/bin/sh\nexec > /data/reach 2>&1\n"
                               "head -c 1 /etc/shadow > /dev/null 2>&1 && echo 'reads /etc/shadow'\n"
                               "for f in /proc/sys/fs/file-max /proc/sys/vm/drop_caches /proc/sysrq-trigger "
                               "/sys/kernel/profiling /etc/passwd; do [ -w \"$f\" ] && echo \"writes $f\"; done\n"
                               "echo \"devices $(ls /dev | tr '\\n' ' ')\"\n"
                               "echo \"block devices $(find /dev -type b | wc -l)\"\n"
                               "grep NoNewPrivs /proc/self/status\n"
                               "kill -0 " +
                               std::to_string(::getpid()) +
                               " 2>/dev/null && echo 'signals this machine'\n"
                               "(: < /dev/tty) 2>/dev/null && echo 'opens a terminal'\n"
                               "touch /data/written\n";
    std::string const made = run / "archive";
    std::filesystem::create_directories(made);
    std::ofstream(made + "/UpdateFlash.sh") << script;
    std::string const archive = run / "appliance/data/UpdateFlash.tar.gz";
    ASSERT_EQ(QorTest::CommandOutput("chmod 755 '" + made + "/UpdateFlash.sh' && tar -czf '" + archive + "' -C '" +
                                     made + "' UpdateFlash.sh && chown 65534:65534 '" + archive + "'; echo $?"),
              "0\n");

    Qor::StandIns::SwitchBackend::SwitchBackendControl const control("127.0.0.1", BackendControlPort);
    EXPECT_EQ(InstallRefusedByTheBackend(control, "/data/UpdateFlash.tar.gz"), "(no exception)")
        << ReadWholeFile(run / "log/zarnuboswitchManager.log");

    EXPECT_EQ(ReadWholeFile(run / "appliance/data/reach"),
              "devices fd full null ptmx pts random shm stderr stdin stdout tty urandom zero \n"
              "block devices 0\n"
              "NoNewPrivs:\t1\n");
    struct stat written
    {
    };
    ASSERT_EQ(::stat((run / "appliance/data/written").c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, JobRootHere);
    EXPECT_EQ(written.st_gid, JobRootHere);
    // Readable by this machine's root, who started the job.
    EXPECT_EQ(ReadWholeFile(run / "appliance/data/written"), "");
}
