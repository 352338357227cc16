#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "ApplianceTestSupport.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"
#include "Qor/ZarnUboSwitchManager/NetworkReboot.h"

using namespace ApplianceTest;
using Qor::ZarnUboSwitch::Domain::Dto::IPAddress;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Qor::ZarnUboSwitch::Domain::Manager::NetworkManagement;
using Qor::ZarnUboSwitch::Domain::Manager::NetworkSettings;

namespace
{

// Starting interfaces file: one static IPv4 stanza for eth0 with address, netmask and gateway.
// Tests compare the file back to this text to prove that nothing was written.
constexpr char const STATIC_ETH0[] = "auto eth0\n"
                                     "iface eth0 inet static\n"
                                     "    address 192.168.1.10\n"
                                     "    netmask 255.255.255.0\n"
                                     "    gateway 192.168.1.1\n";

constexpr char const HOSTS[] = "127.0.0.1\tlocalhost\n127.0.1.1\told\n";

// Builds a request with only the address text and the IPv6 flag set, leaving SubNetMask and
// DefaultGateway unset; per the AddressAloneKeepsMaskAndGateway test, unset fields keep the values
// already in the file.
IPAddress Address(std::string address, bool ipv6 = false)
{
    IPAddress result;
    result.bIpv6 = ipv6;
    result.Address = std::move(address);
    return result;
}

class NetworkManagementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteFile(Interfaces(), STATIC_ETH0);
        WriteFile(root / "etc/hostname", "old\n");
        WriteFile(root / "etc/hosts", HOSTS);
        settings.augeasRoot = root.Path();
        settings.ifdownCommand = {ifdown.Path(), "-a"};
        settings.ifupCommand = {ifup.Path(), "-a"};
        settings.rebootCommand = {reboot.Path()};
    }
    std::string Interfaces() const { return root / "etc/network/interfaces"; }

    // The message of the DomainException that the call throws.
    template <typename Call>
    std::string Failure(Call call)
    {
        // Exceptions of any other type leave this helper, and gtest reports them as test errors.
        try
        {
            call();
        }
        catch (DomainException const& e)
        {
            return e.what();
        }
        // Records a non-fatal failure and returns an empty text, so the caller's EXPECT_EQ also
        // fails and the test goes on with the next case.
        ADD_FAILURE() << "no DomainException";
        return {};
    }

    // Root that augeasRoot points at; all edited files live under it.
    TempDir root;
    TempDir programs;
    // Each StandIn records the arguments of every call, which Calls() returns as one list per
    // call.
    StandIn ifdown{programs / "ifdown"};
    StandIn ifup{programs / "ifup"};
    StandIn reboot{programs / "reboot"};
    NetworkSettings settings;
};

} // namespace

TEST_F(NetworkManagementTest, InvalidSettingsAreRefusedBeforeAnythingIsWritten)
{
    NetworkManagement management(settings);
    struct Case
    {
        IPAddress request;
        std::string message;
    };
    std::vector<Case> cases;
    // Each text fails as an IPv4 address: an octet over 255, letters, text after a semicolon or a
    // newline, only three octets, and an IPv6 text without the IPv6 flag. The expected message is
    // the prefix plus the text exactly as given.
    for (char const* bad : {"10.0.0.300", "a.b.c.d", "10.0.0.5;reboot", "10.0.0.5\nreboot", "192.168.1", "fd00::10"})
    {
        cases.push_back({Address(bad), std::string("Invalid IP Address: ") + bad});
    }
    // The same IPv6 text with the flag set is still refused, with the same message.
    cases.push_back({Address("fd00::10", true), "Invalid IP Address: fd00::10"});
    // Texts of the other family than the IPv6 flag names, either way round.
    IPAddress ipv4WithFlag = Address("10.0.0.5", true);
    ipv4WithFlag.SubNetMask = std::string("255.255.255.0");
    ipv4WithFlag.DefaultGateway = std::string("10.0.0.1");
    cases.push_back({ipv4WithFlag, "Invalid IP Address: 10.0.0.5"});
    cases.push_back({Address("10.0.0.5", true), "Invalid IP Address: 10.0.0.5"});
    // Masks refused for an IPv4 address: non-contiguous ones bits, an IPv6-style mask and a bare
    // prefix length.
    for (auto const& mask : {"255.0.255.0", "ffff:ffff:ffff:ffff::", "64"})
    {
        IPAddress badMask = Address("10.0.0.5");
        badMask.SubNetMask = std::string(mask);
        cases.push_back({badMask, std::string("Invalid Subnet Mask: ") + mask});
    }
    // Gateways refused for an IPv4 address: trailing shell text, an IPv6 address and an
    // IPv4-mapped IPv6 address.
    for (auto const& gateway : {"10.0.0.1 $(reboot)", "fd00::1", "::ffff:10.0.0.1"})
    {
        IPAddress badGateway = Address("10.0.0.5");
        badGateway.DefaultGateway = std::string(gateway);
        cases.push_back({badGateway, std::string("Invalid Default Gateway: ") + gateway});
    }

    // All cases share one NetworkManagement, so a refusal must leave it usable for the next
    // request.
    for (auto const& c : cases)
        EXPECT_EQ(c.message, Failure([&] { management.SetIpAddress(c.request); }));
    EXPECT_EQ("Invalid Hostname: a", Failure([&] { management.SetHostname("a"); }));
    EXPECT_EQ("Invalid Hostname: sw;reboot", Failure([&] { management.SetHostname("sw;reboot"); }));
    // After every refusal the files still match SetUp and none of the three programs was called.
    EXPECT_EQ(STATIC_ETH0, ReadFile(Interfaces()));
    EXPECT_EQ("old\n", ReadFile(root / "etc/hostname"));
    EXPECT_TRUE(ifdown.Calls().empty());
    EXPECT_TRUE(ifup.Calls().empty());
    EXPECT_TRUE(reboot.Calls().empty());
}

// The text before a NUL byte is valid: the whole text must be refused, not
// written as that prefix, and the message shows the NUL. Over-long texts are
// refused before any pass; the message shows the start and the length.
TEST_F(NetworkManagementTest, NulBytesAndOverlongTextsAreRefused)
{
    NetworkManagement management(settings);
    std::string const nul("10.0.0.5\0junk", 13);
    EXPECT_EQ("Invalid IP Address: 10.0.0.5\\x00junk", Failure([&] { management.SetIpAddress(Address(nul)); }));
    IPAddress badMask = Address("10.0.0.5");
    // 14 bytes: the valid mask followed by one trailing NUL, shown as \x00 in the message.
    badMask.SubNetMask = std::string("255.255.255.0\0", 14);
    EXPECT_EQ("Invalid Subnet Mask: 255.255.255.0\\x00", Failure([&] { management.SetIpAddress(badMask); }));
    IPAddress badGateway = Address("10.0.0.5");
    badGateway.DefaultGateway = std::string("10.0.0.1\0", 9);
    EXPECT_EQ("Invalid Default Gateway: 10.0.0.1\\x00", Failure([&] { management.SetIpAddress(badGateway); }));

    std::string const nulName("switch\0evil", 11);
    EXPECT_EQ("Invalid Hostname: switch\\x00evil", Failure([&] { management.SetHostname(nulName); }));
    // 255 characters of one-letter labels: over the 253 a host name may have.
    std::string longName("a");
    // Grows by two characters from 1: 1, 3, …, 255, giving 128 labels and 255 characters.
    while (longName.size() < 255)
        longName += ".a";
    EXPECT_EQ("Invalid Hostname: " + longName, Failure([&] { management.SetHostname(longName); }));
    // 5 * 1024 * 1024 = 5242880 bytes; the message keeps only the first 4096 characters, then "...
    // (5242880 bytes)".
    std::string const huge(5 * 1024 * 1024, 'a');
    EXPECT_EQ("Invalid Hostname: " + huge.substr(0, 4096) + "... (5242880 bytes)",
              Failure([&] { management.SetHostname(huge); }));

    EXPECT_EQ(STATIC_ETH0, ReadFile(Interfaces()));
    EXPECT_EQ("old\n", ReadFile(root / "etc/hostname"));
}

TEST_F(NetworkManagementTest, AddressAloneKeepsMaskAndGateway)
{
    // Only the address line changes; mask and gateway lines stay as they were in STATIC_ETH0.
    NetworkManagement(settings).SetIpAddress(Address("10.0.0.5"));
    EXPECT_EQ("auto eth0\n"
              "iface eth0 inet static\n"
              "    address 10.0.0.5\n"
              "    netmask 255.255.255.0\n"
              "    gateway 192.168.1.1\n",
              ReadFile(Interfaces()));
    // GetIpAddress is static and reads the file directly through settings, without a
    // NetworkManagement instance.
    auto const read = NetworkManagement::GetIpAddress(settings);
    EXPECT_FALSE(read.bIpv6);
    EXPECT_EQ("10.0.0.5", read.Address);
    EXPECT_EQ("255.255.255.0", read.SubNetMask.ThisRef());
    EXPECT_EQ("192.168.1.1", read.DefaultGateway.ThisRef());
}

TEST_F(NetworkManagementTest, EmptyGatewayRemovesTheLineAndIsNoFailureWithoutOne)
{
    IPAddress request = Address("10.0.0.5");
    request.SubNetMask = std::string("255.0.0.0");
    // A set but empty gateway, unlike an unset one, asks for the gateway line to be removed.
    request.DefaultGateway = std::string();
    NetworkManagement management(settings);
    management.SetIpAddress(request);
    std::string const expected = "auto eth0\n"
                                 "iface eth0 inet static\n"
                                 "    address 10.0.0.5\n"
                                 "    netmask 255.0.0.0\n";
    EXPECT_EQ(expected, ReadFile(Interfaces()));
    management.SetIpAddress(request); // no gateway line left to remove
    EXPECT_EQ(expected, ReadFile(Interfaces()));
}

TEST_F(NetworkManagementTest, DualStackEditsTheStanzaOfTheRequestedFamily)
{
    std::string const inet6 = "iface eth0 inet6 static\n"
                              "    address fd00::10\n"
                              "    netmask 64\n";
    // Appends an IPv6 stanza for the same interface after the IPv4 one.
    WriteFile(Interfaces(), std::string(STATIC_ETH0) + inet6);
    IPAddress request = Address("10.0.0.5");
    request.DefaultGateway = std::string("10.0.0.1");
    NetworkManagement(settings).SetIpAddress(request);
    // Only the inet stanza is edited; the inet6 stanza stays byte for byte, including its netmask
    // 64.
    EXPECT_EQ("auto eth0\n"
              "iface eth0 inet static\n"
              "    address 10.0.0.5\n"
              "    netmask 255.255.255.0\n"
              "    gateway 10.0.0.1\n" +
                  inet6,
              ReadFile(Interfaces()));
}

TEST_F(NetworkManagementTest, MissingInterfaceIsReported)
{
    // The file describes only eth1, so there is no stanza to edit.
    std::string const other = "auto eth1\niface eth1 inet static\n    address 10.1.1.1\n";
    WriteFile(Interfaces(), other);
    EXPECT_EQ("Fail to set the IP address: no eth0 interface",
              Failure([&] { NetworkManagement(settings).SetIpAddress(Address("10.0.0.5")); }));
    EXPECT_EQ(other, ReadFile(Interfaces()));
    // Reading without an eth0 stanza gives an empty address but still reports mask and gateway as
    // set.
    auto const read = NetworkManagement::GetIpAddress(settings);
    EXPECT_TRUE(read.Address.empty());
    EXPECT_TRUE(read.SubNetMask.IsSet());
    EXPECT_TRUE(read.DefaultGateway.IsSet());
}

TEST_F(NetworkManagementTest, EditsOfOtherProgramsBetweenTwoCallsAreKept)
{
    NetworkManagement management(settings);
    management.SetIpAddress(Address("10.0.0.5"));
    management.SetHostname("first");
    // Another program edits the files, within the same second.
    WriteFile(Interfaces(), "# edited elsewhere\n" + ReadFile(Interfaces()) + "\nauto eth1\niface eth1 inet dhcp\n");
    // Adds a hosts entry between the two hostname changes.
    WriteFile(root / "etc/hosts", ReadFile(root / "etc/hosts") + "10.9.9.9\tprinter\n");

    management.SetIpAddress(Address("10.0.0.6"));
    management.SetHostname("second");
    // The second round works on the files as they now are on disk: the comment, the blank line,
    // the eth1 stanza and the printer line all survive.
    EXPECT_EQ("# edited elsewhere\n"
              "auto eth0\n"
              "iface eth0 inet static\n"
              "    address 10.0.0.6\n"
              "    netmask 255.255.255.0\n"
              "    gateway 192.168.1.1\n"
              "\n"
              "auto eth1\n"
              "iface eth1 inet dhcp\n",
              ReadFile(Interfaces()));
    EXPECT_EQ("127.0.0.1\tlocalhost\n127.0.1.1\tsecond\n10.9.9.9\tprinter\n", ReadFile(root / "etc/hosts"));
    EXPECT_EQ("second", NetworkManagement::GetHostname(settings));
}

TEST_F(NetworkManagementTest, ReadOnlyRootFailsTheChange)
{
    ::chmod((root / "etc").c_str(), 0555);
    ::chmod((root / "etc/network").c_str(), 0555);
    // The permission check runs in a child process, so dropping privileges there leaves the test
    // process unchanged.
    pid_t const child = fork();
    ASSERT_NE(-1, child);
    // A failed drop exits with 3; since that is not 2, the parent's check then fails.
    if (child == 0)
    {
        // Root ignores permission bits: the change is tried without privileges.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        int result = 0;
        // The unary plus turns each captureless lambda into a plain function pointer, giving both
        // elements one type for the initializer list.
        for (auto change : {+[](NetworkManagement& m) { m.SetHostname("newname"); },
                            +[](NetworkManagement& m) { m.SetIpAddress(Address("10.0.0.5")); }})
        {
            try
            {
                // A fresh instance per change, so the first failure cannot affect the second
                // attempt.
                NetworkManagement management(NetworkSettings{settings});
                change(management);
            }
            catch (DomainException const&)
            {
                ++result;
            }
        }
        // _exit ends the child without running atexit handlers or static destructors inherited
        // from the test process; the status counts the DomainExceptions caught.
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    // 2 means both changes threw DomainException; any other exception type escapes in the child
    // and ends it abnormally, failing WIFEXITED.
    EXPECT_EQ(2, WEXITSTATUS(status));
    EXPECT_EQ("old\n", ReadFile(root / "etc/hostname"));
    EXPECT_EQ(HOSTS, ReadFile(root / "etc/hosts"));
    EXPECT_EQ(STATIC_ETH0, ReadFile(Interfaces()));
}

TEST_F(NetworkManagementTest, MissingHostnameIsALogicError)
{
    // Without the hostname file, reading throws std::logic_error rather than DomainException.
    std::filesystem::remove(root / "etc/hostname");
    EXPECT_THROW(NetworkManagement::GetHostname(settings), std::logic_error);
}

TEST_F(NetworkManagementTest, RestartRunsIfupAfterIfdown)
{
    NetworkManagement(settings).RestartNetworkService();
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"-a"}}), ifdown.Calls());
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"-a"}}), ifup.Calls());
}

TEST_F(NetworkManagementTest, RestartRunsIfupEvenWhenIfdownFailed)
{
    StandIn failingDown(programs / "ifdown-failing", "echo 'eth0: down failed'; exit 1");
    settings.ifdownCommand = {failingDown.Path(), "-a"};
    // ifup still runs once even though ifdown failed.
    EXPECT_EQ("eth0: down failed\n", Failure([&] { NetworkManagement(settings).RestartNetworkService(); }));
    EXPECT_EQ(1u, ifup.Calls().size());

    StandIn failingUp(programs / "ifup-failing", "exit 2");
    settings.ifupCommand = {failingUp.Path(), "-a"};
    // With both failing, the message holds ifdown's output and an exit-status text for ifup, which
    // prints nothing.
    auto const both = Failure([&] { NetworkManagement(settings).RestartNetworkService(); });
    EXPECT_NE(std::string::npos, both.find("eth0: down failed")) << both;
    EXPECT_NE(std::string::npos, both.find("ended with exit status 2")) << both;
}

TEST_F(NetworkManagementTest, RebootRunsTheConfiguredProgram)
{
    NetworkManagement(settings).Reboot();
    EXPECT_EQ(1u, reboot.Calls().size());
    // A reboot program that prints "busy" and exits with 1.
    StandIn refusing(programs / "reboot-refusing", "echo busy; exit 1");
    settings.rebootCommand = {refusing.Path()};
    EXPECT_EQ("busy\n", Failure([&] { NetworkManagement(settings).Reboot(); }));
    // NetworkReboot built from the same settings reports the same message as
    // NetworkManagement::Reboot.
    EXPECT_EQ("busy\n", Failure([&] { Qor::ZarnUboSwitch::Domain::Manager::NetworkReboot(settings).Reboot(); }));
}
