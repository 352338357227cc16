/*
 * Exercises the static validators and an instance of NetworkTools rooted in a temporary directory
 * that holds the interfaces, hostname and hosts files. Each fixture test writes the three files,
 * opens a NetworkTools on that root, reads or changes settings, and for writes calls Save and
 * compares the files byte for byte. Changes live only in the opened tree until Save, and instances
 * built without a root share the tree of the path given to SetConfigPath. One test forks an
 * unprivileged child so that a read-only root makes Save fail.
 */
#include "Qor/NetApi/NetworkTools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

using Qor::NetApi::NetworkInterface;
using Qor::NetApi::NetworkTools;

namespace
{

// A throw-away Augeas root holding the three network files.
class TempRoot
{
public:
    TempRoot()
    {
        // mkdtemp replaces the six X characters in place with a unique suffix and creates the
        // directory, so the array must be writable; its result is copied into m_path.
        char pattern[] = "/tmp/netapi-test-XXXXXX";
        m_path = mkdtemp(pattern);
        std::filesystem::create_directories(m_path + "/etc/network");
    }
    ~TempRoot()
    {
        // SaveFailsOnAReadOnlyRoot strips the write bits from these two directories, so the owner
        // gets full rights back first or remove_all could not delete their contents.
        std::filesystem::permissions(m_path + "/etc", std::filesystem::perms::owner_all);
        std::filesystem::permissions(m_path + "/etc/network", std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_path);
    }
    char const* Path() const { return m_path.c_str(); }
    void Write(std::string const& file, std::string const& content) const
    {
        // The unnamed stream truncates the file and is flushed and closed at the end of this
        // statement, so a NetworkTools built afterwards sees the whole content.
        std::ofstream(m_path + "/" + file) << content;
    }
    std::string Read(std::string const& file) const
    {
        // Reads the whole file into one string through its buffer, so line endings and tabs come
        // back exactly as written.
        std::ifstream in(m_path + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_path;
};

// Path of the interfaces file relative to the root, as Write and Read expect it.
constexpr char const INTERFACES[] = "etc/network/interfaces";

// Loopback plus one static IPv4 stanza with a gateway; UnknownInterfaceChangesNothing expects Save
// to write this text back unchanged.
constexpr char const STATIC_ETH0[] = "auto lo\n"
                                     "iface lo inet loopback\n"
                                     "\n"
                                     "auto eth0\n"
                                     "iface eth0 inet static\n"
                                     "    address 192.168.1.10\n"
                                     "    netmask 255.255.255.0\n"
                                     "    gateway 192.168.1.1\n";

// The same interface twice, an inet stanza without a gateway followed by an inet6 one, for the
// tests that select a stanza by family.
constexpr char const DUAL_STACK_ETH0[] = "auto eth0\n"
                                         "iface eth0 inet static\n"
                                         "    address 192.168.1.10\n"
                                         "    netmask 255.255.255.0\n"
                                         "\n"
                                         "iface eth0 inet6 static\n"
                                         "    address fd00::10\n"
                                         "    netmask 64\n";

class NetworkToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.Write(INTERFACES, STATIC_ETH0);
        root.Write("etc/hostname", "old\n");
        root.Write("etc/hosts", "127.0.0.1\tlocalhost\n127.0.1.1\told\n");
    }
    TempRoot root;
};

} // namespace

TEST(NetworkToolsValidation, HostNames)
{
    struct Case
    {
        std::string text;
        bool valid;
    };
    // One letter and 62 digits make a 63-character label, the longest accepted; one more character
    // gives the rejected 64-character case.
    std::string const longLabel = "a" + std::string(62, '0');
    // The cases show that a label must start with a letter and must not end in a hyphen, that
    // empty labels and leading dots fail, that a one-character name or final label fails, and that
    // underscores, spaces, shell characters and newlines are refused.
    Case const cases[] = {
        {"switch-01", true},
        {"sw.example", true},
        {"Sw--1.lab2", true},
        {longLabel, true},
        {longLabel + "0", false}, // 64-character label
        {"a", false},
        {"ab.c", false},
        {"1switch", false},
        {"switch-", false},
        {"sw..lab", false},
        {".switch", false},
        {"", false},
        {"sw_1", false},
        {"sw 1", false},
        {"sw;reboot", false},
        {"sw$(reboot)", false},
        {"sw\nsecond", false},
        {std::string(254, 'a'), false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.valid, NetworkTools::ValidateHostname(c.text.c_str())) << c.text;
    // A null pointer yields false.
    EXPECT_FALSE(NetworkTools::ValidateHostname(nullptr));
}

TEST(NetworkToolsValidation, CraftedLabelIsRejectedWithoutBacktracking)
{
    // A pattern with nested quantifiers takes exponential time on this label.
    std::string const crafted = "a" + std::string(61, '0') + "-";
    // Running the check on its own thread lets the test fail after 30 seconds instead of hanging;
    // the label has 63 characters and ends in a hyphen, so it must come back invalid.
    auto check = std::async(std::launch::async, [&] { return NetworkTools::ValidateHostname(crafted.c_str()); });
    ASSERT_EQ(std::future_status::ready, check.wait_for(std::chrono::seconds(30)));
    EXPECT_FALSE(check.get());
}

TEST(NetworkToolsValidation, AddressesAndMasks)
{
    struct Case
    {
        char const* text;
        bool address;
        bool mask;
        char const* canonical;
    };
    Case const cases[] = {
        {"192.168.1.10", true, false, "192.168.1.10"},
        {"255.255.255.0", true, true, "255.255.255.0"},
        {"255.255.254.0", true, true, "255.255.254.0"},
        {"255.255.255.255", true, true, "255.255.255.255"},
        {"255.0.255.0", true, false, "255.0.255.0"},
        {"255.255.255.1", true, false, "255.255.255.1"},
        {"0.0.0.0", true, false, "0.0.0.0"},
        {"192.168.1.10.", false, false, ""},
        {"192.168.1", false, false, ""},
        {"1.2.3.4.5", false, false, ""},
        {"256.1.1.1", false, false, ""},
        {"10.0.0.300", false, false, ""},
        {"a.b.c.d", false, false, ""},
        {"", false, false, ""},
        {" 10.0.0.5", false, false, ""},
        {"10.0.0.5 ", false, false, ""},
        {"10.0.0.5;reboot", false, false, ""},
        {"10.0.0.5\n", false, false, ""},
        {"$(reboot)", false, false, ""},
        {"-1.2.3.4", false, false, ""},
        {"fd00::10", false, false, ""},
    };
    for (auto const& c : cases)
    {
        EXPECT_EQ(c.address, NetworkTools::ValidateIpAddress(c.text)) << c.text;
        EXPECT_EQ(c.mask, NetworkTools::ValidateNetMask(c.text)) << c.text;
        EXPECT_EQ(c.canonical, NetworkTools::CanonicalIpAddress(c.text)) << c.text;
    }
    EXPECT_FALSE(NetworkTools::ValidateIpAddress(nullptr));
    EXPECT_FALSE(NetworkTools::ValidateNetMask(nullptr));
}

TEST_F(NetworkToolsTest, ReadsAStaticStanza)
{
    // Construction parses the three files under the given root, and IsOpen reports whether that
    // worked.
    NetworkTools tools(root.Path());
    ASSERT_TRUE(tools.IsOpen());
    auto const eth0 = tools.GetInterface("eth0");
    // The braces list name, address, netmask, gateway, method, family and the hostname option, the
    // last one empty for a static stanza.
    EXPECT_EQ((NetworkInterface{"eth0", "192.168.1.10", "255.255.255.0", "192.168.1.1", "static", "inet", ""}), eth0);
    EXPECT_EQ("old", std::string(tools.GetHostname()));
    // An unknown name or a null pointer gives a default-constructed NetworkInterface instead of an
    // error.
    EXPECT_EQ(NetworkInterface{}, tools.GetInterface("eth1"));
    EXPECT_EQ(NetworkInterface{}, tools.GetInterface(nullptr));
    // Two stanzas: lo and eth0.
    EXPECT_EQ(2u, tools.GetInterfaces().size());
    // GetHost looks the hosts entry up by its name, old, and reports its address.
    auto const host = tools.GetHost("old");
    EXPECT_EQ("127.0.1.1", host.ipaddr);
}

TEST_F(NetworkToolsTest, DualStackChoosesTheStanzaOfTheFamily)
{
    // Written before the tools are built so that they parse the dual-stack file.
    root.Write(INTERFACES, DUAL_STACK_ETH0);
    NetworkTools tools(root.Path());
    // Without a family the inet6 stanza is returned here; naming inet selects the first stanza.
    EXPECT_EQ("inet6", tools.GetInterface("eth0").family);
    EXPECT_EQ("inet", tools.GetInterface("eth0", "inet").family);
    // GetInterfaces with a name lists that interface's stanzas in file order, so index 1 is the
    // inet6 one.
    ASSERT_EQ(2u, tools.GetInterfaces("eth0").size());
    EXPECT_EQ("fd00::10", tools.GetInterfaces("eth0")[1].address);

    NetworkInterface settings{"eth0", "10.0.0.5", "255.0.0.0", "10.0.0.1", "static", "inet", ""};
    // Only the inet stanza is changed; the inet6 stanza is written back exactly as it was.
    ASSERT_TRUE(tools.SetInterface("eth0", "inet", settings));
    ASSERT_TRUE(tools.Save());
    EXPECT_EQ("auto eth0\n"
              "iface eth0 inet static\n"
              "    address 10.0.0.5\n"
              "    netmask 255.0.0.0\n"
              "\n" // the lens appends a new node after the stanza's blank line
              "   gateway 10.0.0.1\n"
              "iface eth0 inet6 static\n"
              "    address fd00::10\n"
              "    netmask 64\n",
              root.Read(INTERFACES));
}

TEST_F(NetworkToolsTest, StaticWithoutGatewayOnAStanzaWithoutOneReportsFalse)
{
    root.Write(INTERFACES, DUAL_STACK_ETH0);
    NetworkTools tools(root.Path());
    // An empty gateway is requested on a stanza that has none; SetInterface reports false, yet the
    // address and netmask are still changed in the tree.
    NetworkInterface settings{"eth0", "10.0.0.5", "255.0.0.0", "", "static", "inet", ""};
    EXPECT_FALSE(tools.SetInterface("eth0", "inet", settings));
    auto const written = tools.GetInterface("eth0", "inet");
    EXPECT_EQ("10.0.0.5", written.address);
    EXPECT_EQ("255.0.0.0", written.netmask);
}

TEST_F(NetworkToolsTest, DhcpRemovesTheAddressLines)
{
    NetworkTools tools(root.Path());
    // With dhcp the address, netmask and gateway lines are removed, and the last field becomes a
    // hostname option indented by three spaces.
    NetworkInterface settings{"eth0", "", "", "", "dhcp", "inet", "sw1"};
    ASSERT_TRUE(tools.SetInterface("eth0", settings));
    ASSERT_TRUE(tools.Save());
    EXPECT_EQ("auto lo\n"
              "iface lo inet loopback\n"
              "\n"
              "auto eth0\n"
              "iface eth0 inet dhcp\n"
              "   hostname sw1\n",
              root.Read(INTERFACES));
}

TEST_F(NetworkToolsTest, UnknownInterfaceChangesNothing)
{
    NetworkTools tools(root.Path());
    NetworkInterface settings{"eth1", "10.0.0.5", "255.0.0.0", "", "static", "inet", ""};
    EXPECT_FALSE(tools.SetInterface("eth1", settings));
    // A null name is refused like an unknown one.
    EXPECT_FALSE(tools.SetInterface(nullptr, settings));
    // Save still succeeds when no change was made, and the file keeps the exact text the fixture
    // wrote.
    ASSERT_TRUE(tools.Save());
    EXPECT_EQ(STATIC_ETH0, root.Read(INTERFACES));
}

TEST_F(NetworkToolsTest, SetHostnameRewritesTheMatchingHostsEntry)
{
    NetworkTools tools(root.Path());
    ASSERT_TRUE(tools.SetHostname("newname"));
    ASSERT_TRUE(tools.Save());
    EXPECT_EQ("newname\n", root.Read("etc/hostname"));
    EXPECT_EQ("127.0.0.1\tlocalhost\n127.0.1.1\tnewname\n", root.Read("etc/hosts"));
}

TEST_F(NetworkToolsTest, SetHostnameAddsAnEntryWhenOnlyAnAliasCarriesTheName)
{
    root.Write("etc/hosts", "127.0.0.1\tlocalhost\n10.0.0.1\tother old\n");
    NetworkTools tools(root.Path());
    ASSERT_TRUE(tools.SetHostname("newname"));
    ASSERT_TRUE(tools.Save());
    EXPECT_EQ("newname\n", root.Read("etc/hostname"));
    EXPECT_EQ("127.0.0.1\tlocalhost\n10.0.0.1\tother old\n127.0.1.1\tnewname\n", root.Read("etc/hosts"));
}

TEST_F(NetworkToolsTest, SaveFailsOnAReadOnlyRoot)
{
    // Root ignores permission bits, so the save runs in a child without privileges.
    std::filesystem::permissions(root.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                  std::filesystem::perms::group_exec |
                                                  std::filesystem::perms::others_read |
                                                  std::filesystem::perms::others_exec);
    // The root itself is opened to group and others so the unprivileged child can reach it, while
    // etc and etc/network lose every write bit; TempRoot's destructor gives those bits back.
    auto const readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                          std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                          std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
    std::filesystem::permissions(std::string(root.Path()) + "/etc", readOnly);
    std::filesystem::permissions(std::string(root.Path()) + "/etc/network", readOnly);

    // The child's exit code tells the parent what happened: 3 for a failed id switch, 2 for a
    // failed open or hostname change, 1 for a failed Save and 0 for success; only 1 passes.
    pid_t const child = fork();
    ASSERT_NE(-1, child);
    if (child == 0)
    {
        // Only when running as root does the child switch to group and user 65534, group first
        // because a process that has left root can no longer change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        NetworkTools tools(root.Path());
        if (!tools.IsOpen() || !tools.SetHostname("newname"))
            _exit(2);
        // _exit ends the child without running exit handlers or destructors inherited from the
        // parent, so the child's fixture never removes the shared directory.
        _exit(tools.Save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
    // The failed Save left both files as the fixture wrote them.
    EXPECT_EQ("old\n", root.Read("etc/hostname"));
    EXPECT_EQ("127.0.0.1\tlocalhost\n127.0.1.1\told\n", root.Read("etc/hosts"));
}

TEST_F(NetworkToolsTest, SharedAccessorUsesTheConfiguredRoot)
{
    // SetConfigPath is static and sets the root that default-constructed instances open.
    NetworkTools::SetConfigPath(root.Path());
    NetworkTools first;
    ASSERT_TRUE(first.SetHostname("shared1"));
    // A second default-constructed instance is built while first still holds its change.
    NetworkTools second;
    EXPECT_EQ("shared1", std::string(second.GetHostname())); // same tree, not yet saved
    EXPECT_EQ("old\n", root.Read("etc/hostname"));
}
