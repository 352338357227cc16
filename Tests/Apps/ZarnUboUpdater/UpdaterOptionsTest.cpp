// The updater's command line and its syslog sink, in process.
#include "ZarnUboUpdater/CLogger.h"
#include "ZarnUboUpdater/Updater.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using ZarnUboUpdater::UpdaterOptions;
using Action = UpdaterOptions::Action;

// Puts a program name in front of the arguments, as a real command line has in argv[0], so the
// parser sees the options from index 1 on. The char pointers point into the strings of args, a
// by-value copy that lives until the call returns.
UpdaterOptions Parse(std::vector<std::string> args)
{
    args.insert(args.begin(), "ZarnUboUpdater");
    std::vector<char*> argv;
    // Since C++17, std::string::data() returns a non-const char*, so no cast is needed.
    for (auto& a : args)
        argv.push_back(a.data());
    return ZarnUboUpdater::ParseUpdaterOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(UpdaterOptions, Table)
{
    const struct
    {
        std::vector<std::string> args;
        Action action;
        bool update;
        const char* path;
        const char* address;
        unsigned short port;
        bool quiet, reboot, hwproto;
    } cases[] = {
        {{"--updatefile", "/tmp/a.bin"}, Action::Run, true, "/tmp/a.bin", "127.0.0.1", 0, false, false, false},
        {{"--hwproto", "--updatefile", "p", "--reboot", "--quiet"},
         Action::Run,
         true,
         "p",
         "127.0.0.1",
         0,
         true,
         true,
         true},
        {{"--reboot"}, Action::Run, false, "", "127.0.0.1", 0, false, true, false},
        {{"--reboot", "--updatefile"}, Action::Run, true, "", "127.0.0.1", 0, false, true, false},
        {{"--ip", "10.0.0.2", "--port", "70000"}, Action::Run, false, "", "10.0.0.2", 4464, false, false, false},
        {{"--port", "abc"}, Action::Run, false, "", "127.0.0.1", 0, false, false, false},
        {{"--port", "1979x"}, Action::Run, false, "", "127.0.0.1", 1979, false, false, false},
        {{"--ip"}, Action::Run, false, "", "127.0.0.1", 0, false, false, false},
        {{"--port", "--reboot"}, Action::Run, false, "", "127.0.0.1", 0, false, false, false},
        {{"/a/file", "--reboot", "--Reboot", "-reboot"}, Action::Run, false, "", "127.0.0.1", 0, false, true, false},
        {{"--hwproto--updatefile", "/tmp/x"}, Action::Run, false, "", "127.0.0.1", 0, false, false, false},
        {{"--ip", "1.2.3.4", "--help", "--reboot"}, Action::Help, false, "", "1.2.3.4", 0, false, false, false},
        {{"--quiet", "--version", "--help"}, Action::Version, false, "", "127.0.0.1", 0, true, false, false},
        {{"--updatefile", "--help"}, Action::Run, true, "--help", "127.0.0.1", 0, false, false, false},
    };
    // Some rules the table pins down. "--port 70000" gives 4464, which is 70000 - 65536, so the
    // value wraps to 16 bits. "1979x" keeps its leading digits, and "abc" gives 0. A value is
    // taken from the next word even when that word looks like an option: "--updatefile --help"
    // gives path "--help", and "--port --reboot" swallows the reboot. Parsing stops at "--help" or
    // "--version", so later options are ignored, but earlier ones stay set.
    for (const auto& c : cases)
    {
        std::string joined;
        for (const auto& a : c.args)
            joined += a + ' ';
        // Labels any failure with the joined command line of its row.
        SCOPED_TRACE(joined);
        const UpdaterOptions o = Parse(c.args);
        EXPECT_EQ(o.action, c.action);
        EXPECT_EQ(o.update, c.update);
        EXPECT_EQ(o.path, c.path);
        EXPECT_EQ(o.address, c.address);
        EXPECT_EQ(o.port, c.port);
        EXPECT_EQ(o.quiet, c.quiet);
        EXPECT_EQ(o.reboot, c.reboot);
        EXPECT_EQ(o.hwproto, c.hwproto);
    }
}

TEST(UpdaterVersion, OwnRecord)
{
    char text[64];
    // A null buffer of size zero gives -1.
    EXPECT_EQ(ZarnUboUpdater::GetVersionStr(nullptr, 0), -1);
    const int length = ZarnUboUpdater::GetVersionStr(text, sizeof text);
    EXPECT_STREQ(text, "ZarnUboUpdater - 1.0.2 - 20/05/21");
    // 33 is the number of characters in the text above, without the terminating zero.
    EXPECT_EQ(length, 33);
}

// Binds a Unix datagram socket in a fresh folder and points the sink at it through the
// environment. Each message is then checked twice: unchanged on standard output, and as one
// prefixed datagram on the socket.
TEST(UpdaterSyslogSink, SendsToTheConfiguredSocketAndStandardOutput)
{
    char dir[] = "/tmp/updater-syslog-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/log";
    const int server = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Set before the sink is constructed, so the path is in place whenever the sink reads it.
    setenv(ZarnUboUpdater::SyslogSocketVariable, path.c_str(), 1);
    {
        // The inner block destroys the sink before the variable is removed and before the socket
        // is read.
        ZarnUboUpdater::CLogger sink;
        testing::internal::CaptureStdout();
        sink.Message(1, "(Reboot) failed: NACK\n", 22);
        sink.Message(2, 5, "warn\n", 5);
        sink.Message(3, "info", 4);
        // The text goes out as given. "info" has no newline and gets none added.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "(Reboot) failed: NACK\nwarn\ninfo");
    }
    unsetenv(ZarnUboUpdater::SyslogSocketVariable);
    // Each prefix follows syslog's priority rule, facility times 8 plus severity. With facility 1,
    // <11> is severity 3, <12> is 4 and <14> is 6, so levels 1, 2 and 3 map to those severities.
    const std::vector<std::string> expected{"<11>ZarnUboUpdater: (Reboot) failed: NACK\n", "<12>ZarnUboUpdater: warn\n",
                                            "<14>ZarnUboUpdater: info"};
    for (const auto& line : expected)
    {
        char buffer[256];
        // MSG_DONTWAIT makes a missing datagram fail ASSERT_GT instead of blocking the test. Each
        // recv returns exactly one datagram.
        const ssize_t n = recv(server, buffer, sizeof buffer, MSG_DONTWAIT);
        ASSERT_GT(n, 0);
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), line);
    }
    // The socket file must be unlinked before rmdir can remove the folder.
    close(server);
    unlink(path.c_str());
    rmdir(dir);
}

} // namespace
