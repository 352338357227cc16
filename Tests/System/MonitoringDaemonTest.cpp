// The monitoring daemon binary as a process: its command line, Fake mode with
// the option file watched while it runs, the Thrift mode's port, and a
// hostile manager (huge, failing and trickling replies).

#include "ChildCommand.h"
#include "Ethernet.h"
#include "Interfaces.h"
#include "LoopbackServer.h"
#include "Support/Gate.h"
#include "Support/ManagerProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using Qor::ZarnUboSwitch::Domain::Manager::Testing::Gate;
using QorSystemTest::Lines;
using QorSystemTest::ReadWholeFile;
using QorSystemTest::TemporaryFolder;

// One daemon process; output and error into a file of its own folder. The
// net-snmp configuration path points into that folder, at an AgentX address
// on which no master listens, so no test reaches this machine's snmpd.
class MonitoringDaemon
{
public:
    // The parent returns right after fork without waiting for the daemon to be ready, so tests
    // poll Output or wait on gates. In the child, stdout is reopened onto output.txt and stderr is
    // duplicated onto it, so both streams interleave in one file. The SNMP variables must be set
    // before execv so the daemon reads the folder's configuration. If exec fails, _exit(127)
    // leaves without running the parent's atexit handlers or flushing its stdio buffers.
    explicit MonitoringDaemon(std::vector<std::string> arguments)
    {
        std::ofstream(m_folder / "zarnubo-snmpd.conf") << "agentXSocket tcp:127.0.1.201:7\n";
        arguments.insert(arguments.begin(), QOR_MONITORING_PROGRAM);
        arguments = QorTest::ChildCommand(std::move(arguments));
        m_pid = fork();
        if (m_pid == 0)
        {
            const std::string output = m_folder / "output.txt";
            FILE* file = std::freopen(output.c_str(), "w", stdout);
            dup2(fileno(file), STDERR_FILENO);
            setenv("SNMPCONFPATH", m_folder.Path().c_str(), 1);
            setenv("SNMP_PERSISTENT_DIR", m_folder.Path().c_str(), 1);
            std::vector<char*> argv;
            for (auto& argument : arguments)
            {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            // execv takes argv[0] as the path and needs the null entry pushed just above; the
            // strings stay alive because arguments outlives the call.
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    // Kills and reaps only a process that WaitForExit has not already reaped; a failed fork leaves
    // m_pid at -1 and nothing is signalled.
    ~MonitoringDaemon()
    {
        if (m_pid > 0 && !m_ended)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The exit code, or -1000 when it still ran after the bound.
    int WaitForExit(std::chrono::seconds bound = 20s)
    {
        // Polls with WNOHANG every 10 ms rather than blocking, so the bound holds even when the
        // daemon never ends.
        for (auto end = std::chrono::steady_clock::now() + bound; std::chrono::steady_clock::now() < end;)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_ended = true;
                // Normal exit gives the status 0..255, and a signal gives its number negated:
                // SIGKILL gives -9. A daemon that exits with -1 reports 255, as in the "port:9092"
                // case below.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        // -1000 cannot collide with any exit status or negated signal number.
        return -1000;
    }
    int Stop(int signalNumber = SIGTERM)
    {
        // Sends the signal, then waits the default 20 s; a daemon still running after that gives
        // -1000.
        kill(m_pid, signalNumber);
        return WaitForExit();
    }
    pid_t Pid() const { return m_pid; }
    // Rereads the whole file on each call, so every poll sees what the daemon has written so far.
    std::string Output() const { return ReadWholeFile(m_folder / "output.txt"); }
    const TemporaryFolder& Folder() const { return m_folder; }

    // Polls until the output holds text count times.
    bool WaitForOutput(const std::string& text, int count = 1, std::chrono::seconds bound = 20s) const
    {
        for (auto end = std::chrono::steady_clock::now() + bound; std::chrono::steady_clock::now() < end;)
        {
            if (Occurrences(text) >= count)
            {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    int Occurrences(const std::string& text) const
    {
        const std::string output = Output();
        int found = 0;
        // The search resumes one character after each match, so overlapping occurrences are each
        // counted.
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
        {
            ++found;
        }
        return found;
    }

private:
    TemporaryFolder m_folder;
    pid_t m_pid = -1;
    bool m_ended = false;
};

// The line Fake mode prints at each collection; counting it counts collections.
constexpr char Collected[] = "FakeMonitoringCollector::Collect(), called.";
// The daemon's closing line on exit code 0, with its newline, so a match at the end of the output
// means nothing followed it.
constexpr char ExitZero[] = "--- The End With Exit Code: (0) ---\n";

// Each left column is padded to 93 characters: "logger_configurations_path:<filepath>" has 37 plus
// 56 spaces, "-v, --version" has 13 plus 80. The text must match the daemon's help byte for byte,
// so changing a parameter's name changes its padding here.
std::string UsageText()
{
    std::string text = "Usage:\n ZarnUboSwitchMonitoring [OPTION] FILEPATH... [STDOUT REDIRECTION]\n"
                       "FILEPATH is a full filepath\nExample: ZarnUboSwitchMonitoring "
                       "logger_configurations_path:./LoggerConfigurationsForMonitoring.cfg "
                       "redirect_output:/mnt/APPS/data/log/zarnuboswitchManager.log redirect_output_split_period:300 "
                       "redirect_output_file_size:26214400 remote_ip_address:127.0.0.1 remote_port_number:9092 "
                       "remote_ms_connection_timeout:10000 remote_ms_receive_timeout:60000 log_level:Warning "
                       "monitoring_processor_mode:Thrift collect_metrics_period:5 data_setup_folder:/data "
                       "options_filename:SwitchMonitoringOptions.json \n\nMiscellaneous:\n";
    text += "  -v, --version" + std::string(80, ' ') + "display version information and exit\n";
    text += "  -h, --help" + std::string(83, ' ') + "display this help text and exit\n\nParameters:\n";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"logger_configurations_path:<filepath>" + std::string(56, ' '),
         "full logger configurations path (multiple loggers are supported)"},
        {"redirect_output:<filepath>" + std::string(67, ' '),
         "full file name to which the standard output will be redirected"},
        {"redirect_output_split_period:<period>" + std::string(56, ' '),
         "wait period before to check the redirect output file size before to split (express in seconds -> default = "
         "300 seconds)"},
        {"redirect_output_file_size:<size>" + std::string(61, ' '),
         "maximum size of the redirect output file before a split (express in bytes)"},
        {"remote_ip_address:<ip address>" + std::string(62, ' '), "remote ip address used by the client thrift"},
        {"remote_port_number:<port>" + std::string(68, ' '), "remote port number used by the client thrift"},
        {"remote_ms_connection_timeout:<Connection Timeout>" + std::string(44, ' '),
         "remote thrift connection timeout expressed in milli-seconds"},
        {"remote_ms_receive_timeout:<Receive Timeout>" + std::string(50, ' '),
         "remote thrift receive timeout expressed in milli-seconds"},
        {"log_level:<Log Level>" + std::string(72, ' '), "log level"},
        {"monitoring_processor_mode:<monitoring processor mode type>" + std::string(35, ' '),
         "monitoring processor mode type (Thrift = default / Fake)"},
        {"collect_metrics_period:<period>" + std::string(62, ' '),
         "wait period before to collect another sample of metrics (express in seconds -> default = 5 seconds)"},
        {"data_setup_folder:<filepath>" + std::string(65, ' '), "watch folder for dynamic parameters"},
        {"options_filename:<filename>" + std::string(66, ' '), "dynamic parameters filename"},
    };
    for (const auto& [left, description] : rows)
    {
        text += "  " + left + description + "\n";
    }
    return text;
}

TEST(MonitoringDaemonTest, CommandLineEnds)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string expected; // what the output ends with
        int exitCode;
    };
    // Fixed version text, trailing space included; it must follow the daemon's version.
    const std::string version = "project name: ZarnUboSwitchMonitoring version: 2.2.23 ";
    // No arguments, "-hx" and "--help" with a parameter all end with the usage and exit 0. An
    // unknown parameter prints exit code (-1), which the process reports as status 255.
    const Case cases[] = {
        {{}, UsageText() + ExitZero, 0},
        {{"-hx"}, UsageText() + ExitZero, 0},
        {{"--help", "log_level:Trace"}, UsageText() + ExitZero, 0},
        {{"port:9092"},
         "InputParameters:Parse Invalid Input Parameter port:9092\n--- The End With Exit Code: (-1) ---\n",
         255},
    };
    for (const auto& testCase : cases)
    {
        MonitoringDaemon daemon(testCase.arguments);
        EXPECT_EQ(testCase.exitCode, daemon.WaitForExit());
        const std::string output = daemon.Output();
        // Asserted first because output.size() - expected.size() would wrap around on a shorter
        // output and make substr throw.
        ASSERT_GE(output.size(), testCase.expected.size()) << output;
        EXPECT_EQ(testCase.expected, output.substr(output.size() - testCase.expected.size()));
    }
    // A version option before --help: the version is printed, the usage is not, and the exit is 0.
    for (const char* argument : {"-verbose", "--version"})
    {
        MonitoringDaemon daemon({argument, "--help"});
        EXPECT_EQ(0, daemon.WaitForExit());
        const std::string output = daemon.Output();
        EXPECT_NE(std::string::npos, output.find(version)) << output;
        EXPECT_EQ(std::string::npos, output.find("Usage:")) << "the version wins";
    }
}

void WriteOptions(const TemporaryFolder& folder, const std::string& text)
{
    // Written in place and closed: the watcher reads it on close after writing.
    std::ofstream(folder / "SwitchMonitoringOptions.json") << text;
}

TEST(MonitoringDaemonTest, FakeModeFollowsTheOptionFile)
{
    TemporaryFolder data;
    WriteOptions(data, R"({"SwitchMonitoringControl": {"CollectMetrics": false}})");
    // Fake mode with a one-hour period, so within this test only changes to the option file can
    // cause collections.
    MonitoringDaemon daemon(
        {"monitoring_processor_mode:fake", "collect_metrics_period:3600", "data_setup_folder:" + data.Path()});
    // Either line counts as a sign that the daemon has started; each wait may take its full 20 s.
    ASSERT_TRUE(daemon.WaitForOutput("zarnubo-snmpd is up and running.") || daemon.WaitForOutput("project name:"));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(0, daemon.Occurrences(Collected)) << "off from the file before the first collection";

    // Two invalid files in a row, an array root and a non-object control value; neither may turn
    // collection on.
    WriteOptions(data, R"([1, 2])"); // an array root is no control object
    WriteOptions(data, R"({"SwitchMonitoringControl": "on"})");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(0, daemon.Occurrences(Collected));

    // A valid file that turns collection on: two collections are expected, and the 500 ms pause
    // checks that no third follows within the hour-long period.
    WriteOptions(data, R"({"SwitchMonitoringControl": {"CollectMetrics": true, "CollectMetricsPeriod": 3600}})");
    ASSERT_TRUE(daemon.WaitForOutput(Collected, 2)) << daemon.Output();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(2, daemon.Occurrences(Collected)) << "two back to back, then the hour-long period";

    // SIGINT must end the daemon with status 0, as SIGTERM does in the later tests.
    EXPECT_EQ(0, daemon.Stop(SIGINT));
    const std::string output = daemon.Output();
    const auto exitLine = output.find(ExitZero);
    ASSERT_NE(std::string::npos, exitLine) << output;
    // The closing line must come before "MonitoringProcessor Closing" in the shared output file,
    // so the processor is torn down after the daemon's end line.
    EXPECT_LT(exitLine, output.find("MonitoringProcessor Closing")) << "the processor goes with the watcher";
    EXPECT_NE(std::string::npos, output.find("MonitoringProcessor Closed"));
}

#ifdef QOR_SPD_LOGGER_LIBRARY
// The start block of the daemon's log names the daemon itself.
TEST(MonitoringDaemonTest, TheStartIsLoggedUnderTheDaemonsName)
{
    TemporaryFolder logs;
    // A logger configuration with one spd logger that writes to monitoring.log in the folder and
    // flushes every line, so the file is complete when the daemon exits.
    std::ofstream(logs / "Loggers.json") << R"({"version":"1.0.0","loggers":[{"name":"spd","libraryPath":")"
                                         << QOR_SPD_LOGGER_LIBRARY << R"(","LoggerPath":")" << (logs / "monitoring")
                                         << R"(","Extension":"log","ForceFlush":true}]})";
    MonitoringDaemon daemon({"logger_configurations_path:" + (logs / "Loggers.json"), "--version"});
    EXPECT_EQ(0, daemon.WaitForExit());
    const std::string log = ReadWholeFile(logs / "monitoring.log");
    // argc 3 counts the program and the two arguments given here.
    EXPECT_NE(std::string::npos, log.find("* ZarnUboSwitchMonitoring started, argc: 3 **********")) << log;
    EXPECT_EQ(std::string::npos, log.find("ZarnUboSwitchManager started")) << log;
}
#endif

// Port 70000 does not fit: the daemon asks 9092 on the given host.
TEST(MonitoringDaemonTest, PortOutOfRangeGivesTheDefaultPort)
{
    // An address of its own in 127/8, so binding port 9092 here does not clash with a listener on
    // 127.0.0.1.
    const char* host = "127.0.1.202";
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    const int yes = 1;
    // SO_REUSEADDR lets a rerun bind 9092 again while sockets from the last run are still in
    // TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(9092);
    inet_pton(AF_INET, host, &address.sin_addr);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, listen(listener, 4));

    TemporaryFolder data;
    // Period 0 and a 200 ms receive time-out: the daemon queries at once, and the connection
    // closed below makes the collection fail and log its error.
    MonitoringDaemon daemon({"remote_ip_address:" + std::string(host), "remote_port_number:70000",
                             "collect_metrics_period:0", "remote_ms_receive_timeout:200",
                             "data_setup_folder:" + data.Path()});
    // SO_RCVTIMEO on the listening socket bounds accept at 20 s, so a daemon that dials elsewhere
    // fails the test instead of hanging it.
    timeval timeout{20, 0};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    const int connection = accept(listener, nullptr, nullptr);
    EXPECT_GE(connection, 0) << "no connection to port 9092";
    if (connection >= 0)
    {
        close(connection);
    }
    close(listener);
    EXPECT_EQ(0, daemon.Stop());
    EXPECT_NE(std::string::npos, daemon.Output().find("ThriftMonitoringCollector::Collect(), Error: "));
}

// A manager that answers the collector's first queries with what a broken or
// hostile peer may send: huge member lists, a huge fault text, or a query it
// holds until released.
class HostileManager
{
public:
    struct Behaviour
    {
        int interfaces = 0;           // interfaces listed
        int members = 0;              // members per interface
        bool distinctMembers = false; // else every interface has the same members
        std::string faultText;        // GetIfList fails with this text, when not empty
    };

    // Only the Interfaces and Ethernet services are registered on the multiplexed processor;
    // Port() is valid once m_server is built here.
    explicit HostileManager(Behaviour behaviour)
        : m_behaviour(behaviour)
    {
        auto processor = std::make_shared<apache::thrift::TMultiplexedProcessor>();
        processor->registerProcessor(
            "Interfaces", std::make_shared<QorSwitchApi::InterfacesProcessor>(std::make_shared<Interfaces>(*this)));
        processor->registerProcessor(
            "Ethernet", std::make_shared<QorSwitchApi::EthernetProcessor>(std::make_shared<Ethernet>(*this)));
        m_server = std::make_unique<QorTest::LoopbackServer>(processor);
    }
    // Opens m_release before destroying the server, so a GetEthInfo held in Wait returns first.
    ~HostileManager()
    {
        m_release.Open();
        m_server.reset();
    }

    int Port() const { return m_server->Port(); }
    Gate& InfoAnswered() { return m_infoAnswered; }
    Gate& EthInfoEntered() { return m_ethInfoEntered; }

private:
    using Header = QorSwitchApi::Header_t;
    using Names = std::vector<std::string>;

    class Interfaces : public QorSwitchApi::InterfacesNull
    {
    public:
        explicit Interfaces(HostileManager& owner)
            : m_owner(owner)
        {
        }
        // A non-empty faultText makes the first query throw the declared Fault_t, which the client
        // receives as a fault carrying that text.
        void GetIfList(Names& names, const Header&) override
        {
            if (!m_owner.m_behaviour.faultText.empty())
            {
                QorSwitchApi::Fault_t fault;
                fault.ErrCode = QorSwitchApi::ErrorCode_t::RuntimeError;
                fault.What = m_owner.m_behaviour.faultText;
                throw fault;
            }
            for (int i = 0; i < m_owner.m_behaviour.interfaces; ++i)
            {
                names.push_back("if" + std::to_string(i));
            }
        }
        void GetInfo(std::map<std::string, QorSwitchApi::IfInfo_t>& infos, const Header&, const Names& names) override
        {
            char letter = 'a'; // short names keep the reply far below the message limit
            for (const auto& name : names)
            {
                QorSwitchApi::IfInfo_t& info = infos[name];
                info.Type = QorSwitchApi::IfType_t::Ethernet;
                // With distinctMembers, 7 interfaces get the prefixes a to g, so their members run
                // a0..a65535 up to g0..g65535; without it every interface lists the same e0, e1
                // and so on.
                const std::string prefix(1, m_owner.m_behaviour.distinctMembers ? letter++ : 'e');
                for (int i = 0; i < m_owner.m_behaviour.members; ++i)
                {
                    info.IfList.push_back(prefix + std::to_string(i));
                }
            }
            // Opened once the map is filled, before the reply is sent, so a waiter knows the large
            // reply is on its way.
            m_owner.m_infoAnswered.Open();
        }

    private:
        HostileManager& m_owner;
    };

    class Ethernet : public QorSwitchApi::EthernetNull
    {
    public:
        explicit Ethernet(HostileManager& owner)
            : m_owner(owner)
        {
        }
        // Never answers on its own: it signals that it was entered, then blocks until the
        // destructor opens m_release.
        void GetEthInfo(std::vector<QorSwitchApi::EthInfo_t>&, const Header&, const Names&) override
        {
            m_owner.m_ethInfoEntered.Open();
            m_owner.m_release.Wait();
        }

    private:
        HostileManager& m_owner;
    };

    Behaviour m_behaviour;
    Gate m_infoAnswered;
    Gate m_ethInfoEntered;
    Gate m_release;
    std::unique_ptr<QorTest::LoopbackServer> m_server;
};

// A 1 s period restarts collections quickly, and the 60 s receive time-out is far above StopBound,
// so only the stop itself can end a held query in time.
std::vector<std::string> ThriftModeArguments(int port, const TemporaryFolder& data)
{
    return {"remote_ip_address:127.0.0.1", "remote_port_number:" + std::to_string(port), "collect_metrics_period:1",
            "remote_ms_receive_timeout:60000", "data_setup_folder:" + data.Path()};
}

// Seconds from SIGTERM to the end; far above the few seconds a stop takes, far
// below the minutes a collection may otherwise hold it.
constexpr auto StopBound = 15s;

// 7 interfaces of 65,536 members each, all different: the names are matched
// in time linear in the reply, so the next query (whose 458,752 names the
// peer refuses to read) follows within seconds, not minutes.
TEST(MonitoringDaemonTest, HugeMemberListsAreMatchedInLinearTime)
{
    // 7 × 65,536 = 458,752 member names, each distinct.
    HostileManager manager({7, 65536, true, {}});
    TemporaryFolder data;
    MonitoringDaemon daemon(ThriftModeArguments(manager.Port(), data));
    ASSERT_TRUE(manager.InfoAnswered().Wait(30s));
    EXPECT_TRUE(daemon.WaitForOutput("ThriftMonitoringCollector::Collect(), Error: ", 1, 20s))
        << "the member names are still being matched";
    // The daemon must still stop cleanly within StopBound after the huge reply.
    kill(daemon.Pid(), SIGTERM);
    EXPECT_EQ(0, daemon.WaitForExit(StopBound));
}

// A stop during a query that the peer never answers ends the daemon at once,
// without waiting out the receive time-out.
TEST(MonitoringDaemonTest, SigtermEndsACollectionHeldByThePeer)
{
    // One interface with one member is the smallest reply that lets the collection reach
    // GetEthInfo, which then holds.
    HostileManager manager({1, 1, false, {}});
    TemporaryFolder data;
    MonitoringDaemon daemon(ThriftModeArguments(manager.Port(), data));
    ASSERT_TRUE(manager.EthInfoEntered().Wait(30s));
    kill(daemon.Pid(), SIGTERM);
    EXPECT_EQ(0, daemon.WaitForExit(StopBound));
    const std::string output = daemon.Output();
    EXPECT_NE(std::string::npos, output.find("MonitoringProcessor Closed")) << output;
    // The query cut by the stop must not be logged as a collection error.
    EXPECT_EQ(std::string::npos, output.find("Collect(), Error:")) << "a query cut by the stop is no failure";
}

// A peer that sends its reply one byte at a time holds a query open for as
// long as it likes; SIGTERM still ends the daemon within seconds.
TEST(MonitoringDaemonTest, SigtermEndsACollectionWhosePeerTrickles)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Port left at 0, so bind takes a free port, which getsockname reads back for the daemon's
    // arguments.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, listen(listener, 4));
    socklen_t length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    timeval timeout{20, 0};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));

    TemporaryFolder data;
    MonitoringDaemon daemon(ThriftModeArguments(ntohs(address.sin_port), data));
    const int connection = accept(listener, nullptr, nullptr);
    ASSERT_GE(connection, 0) << "no query";
    char request[4096];
    // The request is read first, so the reply starts only after the daemon's query is on the wire.
    ASSERT_GT(recv(connection, request, sizeof(request), 0), 0);
    // A reply header announcing a 1000-byte method name, then the name byte by byte.
    std::atomic<bool> stop{false};
    // 300 bytes at 300 ms each last 90 s at most. MSG_NOSIGNAL makes a send to a closed connection
    // return an error instead of raising SIGPIPE in the test, and a failed send ends the loop.
    std::thread trickle(
        [&]
        {
            const unsigned char header[] = {0x80, 0x01, 0x00, 0x02, 0x00, 0x00, 0x03, 0xE8};
            bool sent = send(connection, header, sizeof(header), MSG_NOSIGNAL) == sizeof(header);
            for (int i = 0; sent && !stop && i < 300; ++i) // 90 s at most
            {
                sent = send(connection, "a", 1, MSG_NOSIGNAL) == 1;
                std::this_thread::sleep_for(300ms);
            }
        });
    // Two seconds into the trickle, the query is held mid-reply when SIGTERM arrives.
    std::this_thread::sleep_for(2s);
    kill(daemon.Pid(), SIGTERM);
    EXPECT_EQ(0, daemon.WaitForExit(StopBound));
    // The trickle is stopped and joined before its socket is closed, so it never sends on a closed
    // descriptor.
    stop = true;
    trickle.join();
    close(connection);
    close(listener);
    EXPECT_NE(std::string::npos, daemon.Output().find("MonitoringProcessor Closed"));
}

// A 4,000,000-character fault text is logged cut at 4096 bytes with its
// length, at every period.
TEST(MonitoringDaemonTest, APeersHugeFaultTextIsLoggedCutWithItsLength)
{
    // No interfaces and a 4,000,000-character fault text, so every collection fails at GetIfList
    // with this text.
    HostileManager manager({0, 0, false, std::string(4000000, 'x')});
    TemporaryFolder data;
    MonitoringDaemon daemon(ThriftModeArguments(manager.Port(), data));
    // Three error lines need at least three periods; the stop comes before the assertion so the
    // daemon ends even when the wait fails.
    const bool logged = daemon.WaitForOutput("ThriftMonitoringCollector::Collect(), Error: ", 3, 60s);
    EXPECT_EQ(0, daemon.Stop());
    ASSERT_TRUE(logged);
    const std::string output = daemon.Output();
    // Three lines cut to 4096 x's each, plus the daemon's other output, stay under 64 KiB; an
    // uncut text would be megabytes.
    EXPECT_LT(output.size(), 64u * 1024) << "three collections";
    // No run of 4097 x's: the cut holds on every logged line.
    EXPECT_EQ(std::string::npos, output.find(std::string(4097, 'x')));
    const auto error = output.find("ThriftMonitoringCollector::Collect(), Error: ");
    const auto line = output.substr(error, output.find('\n', error) - error);
    // At least 4000 x's kept on the first error line, followed by " bytes)", the tail that gives
    // the length.
    EXPECT_NE(std::string::npos, line.find(std::string(4000, 'x')));
    EXPECT_NE(std::string::npos, line.find(" bytes)")) << line.substr(0, 200);
}

// A fault text with line breaks and terminal controls stays within its one
// log line, its control characters written as \xHH: it can neither forge a
// line of its own nor reach a terminal that shows the log.
TEST(MonitoringDaemonTest, APeersFaultTextIsLoggedEscapedOnItsOwnLine)
{
    // The text carries a newline, a forged copy of the closing line, and a terminal title sequence
    // framed by ESC and BEL.
    HostileManager manager({0, 0, false, "refused\n--- The End With Exit Code: (0) ---\n\x1b]0;owned\x07"});
    TemporaryFolder data;
    MonitoringDaemon daemon(ThriftModeArguments(manager.Port(), data));
    const std::string errorLine = "ThriftMonitoringCollector::Collect(), Error: ";
    const bool logged = daemon.WaitForOutput(errorLine, 1, 60s);
    EXPECT_EQ(0, daemon.Stop());
    ASSERT_TRUE(logged);
    const std::string output = daemon.Output();
    // Neither raw ESC nor BEL may reach the output file.
    EXPECT_EQ(std::string::npos, output.find('\x1b')) << output;
    EXPECT_EQ(std::string::npos, output.find('\x07')) << output;
    int withText = 0;
    int closingLines = 0;
    for (const std::string& line : Lines(output))
    {
        // rfind with position 0 matches only at the start, so this counts lines that begin with
        // the closing text, not those that merely contain it.
        closingLines += line.rfind("--- The End With Exit Code: (0) ---", 0) == 0 ? 1 : 0;
        if (line.find("refused") != std::string::npos)
        {
            ++withText;
            // Escapes use uppercase hex, \x0A and \x1B, while the "]0;owned" between them stays as
            // written.
            EXPECT_NE(std::string::npos,
                      line.find("refused\\x0A--- The End With Exit Code: (0) ---\\x0A\\x1B]0;owned\\x07"))
                << line;
        }
    }
    EXPECT_GT(withText, 0) << output;
    // The forged closing line must stay inside the escaped error line, leaving only the daemon's
    // own.
    EXPECT_EQ(1, closingLines) << "only the daemon's own closing line: " << output;
}

} // namespace
