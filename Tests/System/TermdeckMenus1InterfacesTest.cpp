/*
 * Drives the terminal menu's Interfaces screen through a console, typing answers to prompts and
 * checking both the printed screen and the calls recorded in the backend journal. Each test begins
 * inside the Interfaces menu that SetUp opens. PortRow rebuilds the row a port has before anything
 * is changed, so the show tests can compare whole tables. Entries that ask a y/n question are
 * declined first, to prove nothing is sent, and then confirmed, to check the exact arguments.
 * Later reads of the table confirm that the backend stored what was set.
 */
#include "TermdeckMenus1Console.h"

#include <cstdio>
#include <functional>

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Every recorded call's argument text starts with this; expected strings below are Header, then ",
// ", then the call's own fields, or Header alone when the call has none.
constexpr char Header[] = "header=Header_t(Token=<null>)";
// Column titles and rule printed before every table of rows; an empty reply still prints them
// followed by "Done.", as the veth range check shows.
constexpr char Heading[] =
    "IfName   Type     Status  VID  Description   IpAddress       MacAddr            Vlan  IfList\n"
    "--------------------------------------------------------------------------------------------------------------\n";

// The row of a port as the stand-in starts: Ethernet, enabled, VID 1, VLAN 1.
std::string PortRow(int port)
{
    // The MAC's last byte is the port number in two hex digits, so port 10 gives
    // "02:5a:55:00:10:0a".
    char mac[32];
    std::snprintf(mac, sizeof mac, "02:5a:55:00:10:%02x", port);
    std::string name = "eth" + std::to_string(port) + "/1";
    // Right-aligns the name in seven columns: "eth1/1" (6 chars) gets one leading space, "eth12/1"
    // (7 chars) gets none.
    std::string const padded = std::string(name.size() < 7 ? 7 - name.size() : 0, ' ') + name;
    // Blank Description (11 wide) and IpAddress (16 wide) columns, then the MAC, VLAN 1 and the
    // padded name again as the only IfList member, each column followed by a separator space.
    return padded + " Ethernet  Enabled   1  " + std::string(11, ' ') + ' ' + std::string(16, ' ') + ' ' + mac +
           "     1  " + padded + " \n";
}

// Fixture whose helpers type lines or press single keys and then read the resulting screen and the
// journal of backend calls.
class TermdeckInterfacesMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        // Waits for the menu title, so each test starts from the same menu screen.
        Open("i", "Zarn UBO - Interfaces");
    }

    // Answers the four prompts of a name range; Range("eth", 2, 3) asks for eth2/1 and eth3/1, as
    // the recorded GetInfo arguments show, and step defaults to 1.
    void Range(std::string const& prefix, int begin, int end, int step = 1)
    {
        Type("Interface prefix: ", prefix);
        Type("Range begin: ", std::to_string(begin));
        Type("Range end: ", std::to_string(end));
        Type("Range step: ", std::to_string(step));
    }

    // Answers a question that is read as one key.
    void Answer(std::string const& question, std::string const& key)
    {
        // On a timeout the assertion prints the console output so far, which shows which prompt
        // was reached instead.
        ASSERT_TRUE(console->waitFor(question)) << Text(console->output());
        Press(key);
    }
};

TEST_F(TermdeckInterfacesMenuTest, MenuHasItsThirtyThreeItems)
{
    // The whole screen is compared, so blank separator lines and the double spaces inside item
    // names matter.
    EXPECT_EQ(MenuScreen(),
              "Zarn UBO - Interfaces\n\n\n"
              "<1> Show All  Interfaces\n<2> Show Some Interfaces\n<3> Show One  Interface\n<4> Show Counters\n"
              "<5> Show all stats\n<6> Show Stats\n<7> Show Stat\n\n"
              "<8> Show All  Ethernets\n<9> Show Some Ethernets\n<:> Show One  Ethernet\n\n"
              "<A> Delete All Interfaces\n<B> Delete Some Interfaces\n<C> Delete One Interface\n\n"
              "<D> Delete Some Interfaces from Vlan\n<E> Delete One Interfaces from Vlan\n\n"
              "<a> Set Description for One Interface\n<b> Set Ip config for One Interface\n"
              "<c> Enable/Disable DHCP client\n\n"
              "<d> Set Status for Some Interfaces\n<e> Set Status for One Interface\n\n"
              "<f> Set VID for Some Interfaces\n<g> Set VID for One Interface\n\n"
              "<h> Add Some Interfaces to Vlan\n<i> Add One Interface to Vlan\n\n"
              "<j> Configure One Ethernet\n<k> Configure All SFP in 10G\n<l> Configure All SFP in 12.5G\n"
              "<m> Configure All QSFP in 100G\n\n"
              "<n> Configure Protection switching\n<o> Configure Link Aggregation\n<p> Configure virtual interface\n\n"
              "<q> Show Main Mac Address\n<r> Show All Mac Addresses\n\n<Esc> Go To Main Menu\n");
}

TEST_F(TermdeckInterfacesMenuTest, ShortcutMenusOfferTheInterfacesEntries)
{
    // Esc leaves the Interfaces menu for the main menu, which is recognised by its Quit line.
    console->send(Esc);
    ASSERT_TRUE(console->waitFor("< Esc > Quit"));
    console->settle();
    EXPECT_THAT(LastScreen(), HasSubstr("< i > Interfaces Menu\n"));
    Open("s", "Zarn UBO - Show Menu");
    auto const show = MenuScreen();
    EXPECT_THAT(show, HasSubstr("< m > Get Mac Addr\n"));
    EXPECT_THAT(show, HasSubstr("< c > Show Counters\n"));
    EXPECT_THAT(show, HasSubstr("< i > Show All Interfaces\n"));
    Press("i");
    // The Show menu's "i" runs the same entry as the Interfaces menu's "1": same title, command
    // and heading.
    EXPECT_THAT(Finish(), StartsWith(std::string("Show All Interfaces\n\nSendCmd GetAllInfo\n") + Heading));
    console->send(Esc);
    ASSERT_TRUE(console->waitFor("< Esc > Quit"));
    console->settle();
    Open("d", "Zarn UBO - Delete Menu");
    EXPECT_THAT(MenuScreen(), HasSubstr("< i > Delete All Interfaces\n"));
    Press("i");
    Answer("Do you want to delete all Interfaces (y/n)? ", "y");
    EXPECT_EQ(Finish(),
              "Delete All Interfaces\n\nDo you want to delete all Interfaces (y/n)? SendCmd DeleteAll\nDone.\n");
    // Confirms that the Delete menu's entry sends DeleteAll with nothing but the header.
    EXPECT_THAT(Args("Interfaces", "DeleteAll"), ElementsAre(Header));
    console->send(Esc);
    ASSERT_TRUE(console->waitFor("< Esc > Quit"));
    console->settle();
    // Returning to the Interfaces menu ends the test in the state SetUp left it.
    Open("i", "Zarn UBO - Interfaces");
}

TEST_F(TermdeckInterfacesMenuTest, ItemsOfOtherMenusRunTheirEntries)
{
    // Answers "n" to a y/n question and returns the screen of an entry that stops without
    // finishing.
    auto const declined = [this](std::string const& question)
    {
        EXPECT_TRUE(console->waitFor(question));
        Press("n");
        return Back();
    };
    struct Case
    {
        char const* key;
        std::function<std::string()> run; // the entry's screen
        char const* title;
    };
    Case const cases[] = {
        {"8", [&] { return Finish(); }, "Show All  Ethernets\n\n"},
        {"9",
         [&]
         {
             Range("eth", 1, 2);
             return Finish();
         },
         "Show Some Ethernets\n\n"},
        {":",
         [&]
         {
             Type("Get Eth Info for: ", "eth1/1");
             return Finish();
         },
         "Show One Ethernet\n\n"},
        {"j",
         [&]
         {
             Type("Ethernet Name (ethx/y): ", "eth1/1");
             // Mode 9 lies outside 0-5, which leads to the "Bad value" question instead of a
             // command.
             Type("Choose an interface mode (0-5): ", "9");
             return declined("Bad value, continue (y/n)? ");
         },
         "Configure One Ethernet\n\n"},
        {"k", [&] { return declined("(y/n)? "); }, "Configure All SFP in 10G\n\n"},
        {"l", [&] { return declined("(y/n)? "); }, "Configure All SFP in 12.5G\n\n"},
        {"m", [&] { return declined("(y/n)? "); }, "Configure All QSFP in 100G\n\n"},
        {"n",
         [&]
         {
             Type("prs Interface Name: ", "prs1");
             Type("Primary Interface Name: ", "eth1/1");
             Type("Secondary Interface Name: ", "eth2/1");
             return declined("(y/n)? ");
         },
         "Configure Protection Switching\n\n"},
    };
    for (auto const& entry : cases)
    {
        Press(entry.key);
        EXPECT_THAT(entry.run(), StartsWith(entry.title)) << entry.key;
    }
    // Only the three show entries reach the backend; every configure entry was declined before
    // sending anything.
    EXPECT_THAT(Methods(), ElementsAre("Ethernet.GetEthInfo", "Ethernet.GetEthInfo", "Ethernet.GetEthInfo"));
}

TEST_F(TermdeckInterfacesMenuTest, ShowEntriesPrintTheTableInByteOrder)
{
    Press("1");
    auto const all = Finish();
    // Rows come in byte order of the names, not port order: eth1/1, eth10/1, eth11/1, and so on,
    // ending with eth8/1 and eth9/1.
    EXPECT_THAT(all, StartsWith(std::string("Show All Interfaces\n\nSendCmd GetAllInfo\n") + Heading + PortRow(1) +
                                PortRow(10) + PortRow(11)));
    EXPECT_THAT(all, EndsWith(PortRow(8) + PortRow(9) + "Done.\n"));
    // Show All first fetches the list of names, then asks for their info.
    EXPECT_THAT(Methods(), ElementsAre("Interfaces.GetIfList", "Interfaces.GetInfo"));

    Press("2");
    Range("eth", 2, 3);
    EXPECT_EQ(Finish(), std::string("Show Some Interfaces\n\nInterface prefix: eth\nRange begin: 2\nRange end: 3\n"
                                    "Range step: 1\nSendCmd GetAllInfo\n") +
                            Heading + PortRow(2) + PortRow(3) + "Done.\n");
    // Names the service lacks: an empty reply.
    Press("2");
    Range("veth", 1, 2);
    EXPECT_THAT(Finish(), EndsWith(std::string("SendCmd GetAllInfo\n") + Heading + "Done.\n"));
    // The first call carries every name from the show-all list, so only its start is checked; the
    // two ranges send exactly the names they built.
    EXPECT_THAT(Args("Interfaces", "GetInfo"),
                ElementsAre(HasSubstr("IfList=[eth1/1, "), std::string(Header) + ", IfList=[eth2/1, eth3/1]",
                            std::string(Header) + ", IfList=[veth1/1, veth2/1]"));

    Press("3");
    Type("Interface Name: ", "eth12/1");
    EXPECT_EQ(Finish(), std::string("Show One Interface\n\nInterface Name: eth12/1\nSendCmd GetAllInfo\n") + Heading +
                            PortRow(12) + "Done.\n");
    Press("3");
    Type("Interface Name: ", "eth99/1");
    // An unknown name prints a not-found line and no heading.
    EXPECT_EQ(Finish(), "Show One Interface\n\nInterface Name: eth99/1\nSendCmd GetAllInfo\n"
                        "IfName eth99/1 not found\nDone.\n");
}

TEST_F(TermdeckInterfacesMenuTest, MacAddressEntriesAskForTheFixedNameList)
{
    Press("q");
    // The main MAC ends in 00, while each port's MAC ends in its port number.
    EXPECT_EQ(Finish(), "Show Main Mac Address\n\nSendCmd GetMainMacAddr\nMain Mac Addr: 02:5a:55:00:10:00\nDone.\n");

    Press("r");
    auto const screen = Finish();
    EXPECT_THAT(screen, StartsWith("Show All Mac Address\n\nSendCmd GetMacAddr\n"
                                   " eth1/1: 02:5a:55:00:10:01\neth10/1: 02:5a:55:00:10:0a\n"));
    EXPECT_THAT(screen, EndsWith(" eth9/1: 02:5a:55:00:10:09\nDone.\n"));
    std::string names;
    // Rebuilds the fixed list in numeric order: ports 1 to 24 have one sub-port and 25 to 30 have
    // four, 24 + 24 = 48 names, while the screen prints the replies in byte order.
    for (int port = 1; port <= 30; ++port)
    {
        for (int sub = 1; sub <= (port < 25 ? 1 : 4); ++sub)
        {
            names += (names.empty() ? "" : ", ") + ("eth" + std::to_string(port) + "/" + std::to_string(sub));
        }
    }
    EXPECT_THAT(Args("Interfaces", "GetMacAddr"), ElementsAre(std::string(Header) + ", IfList=[" + names + "]"));
}

TEST_F(TermdeckInterfacesMenuTest, SettingEntriesSendWhatWasTypedAndADeclineSendsNothing)
{
    struct Case
    {
        std::string key;
        std::vector<std::pair<std::string, std::string>> inputs; // prompt, line; prompt "": the range eth 1 to 2
        std::string question;
        std::string method;
        std::string args;
    };
    std::string const names = "IfList=[eth1/1, eth2/1]";
    std::string const statuses = "Do you want to set this status to those Interfaces (y/n)? ";
    // Typed numbers wrap into a signed 16-bit VID: 70000 - 65536 = 4464, 40000 - 65536 = -25536,
    // and 65535 becomes -1. A status other than 0 or 1 is sent as Unknown, while "x" is sent as
    // Disabled. Only the first word of "uplink to core" is kept.
    Case const cases[] = {
        {"a",
         {{"Set Description for interface: ", "eth3/1"}, {"Description: ", "uplink to core"}},
         "Do you want to set this Description (y/n)? ",
         "SetDescription",
         "IfName=eth3/1, Description=uplink"},
        {"d", {{"", ""}, {"Enable (1) / Disable (0)? ", "2"}}, statuses, "SetStatus", names + ", status=Unknown"},
        {"d", {{"", ""}, {"Enable (1) / Disable (0)? ", "-3"}}, statuses, "SetStatus", names + ", status=Unknown"},
        {"e",
         {{"Set Status for Interface: ", "eth4/1"}, {"Enable (1) / Disable (0)? ", "x"}},
         "Do you want to set this status (y/n)? ",
         "SetStatus",
         "IfList=[eth4/1], status=Disabled"},
        {"e",
         {{"Set Status for Interface: ", "eth4/1"}, {"Enable (1) / Disable (0)? ", "1"}},
         "Do you want to set this status (y/n)? ",
         "SetStatus",
         "IfList=[eth4/1], status=Enabled"},
        {"f", {{"", ""}, {"VID: ", "70000"}}, "Do you want to set these VID (y/n)? ", "SetVID", names + ", vid=4464"},
        {"g",
         {{"Set VID for ", "eth4/1"}, {"VID: ", "40000"}},
         "Do you want to set this VID (y/n)? ",
         "SetVID",
         "IfList=[eth4/1], vid=-25536"},
        {"h",
         {{"", ""}, {"VlanId: ", "65535"}},
         "Do you want to add these Interfaces to the vlan (y/n)? ",
         "AddToVlan",
         names + ", vid=-1"},
        {"i",
         {{"Add Interface ", "eth4/1"}, {"to Vlan: ", "12"}},
         "Do you want to add this Interface to the vlan (y/n)? ",
         "AddToVlan",
         "IfList=[eth4/1], vid=12"},
        {"D",
         {{"", ""}, {"VlanId: ", "1"}},
         "Do you want to delete these Interfaces from the vlan (y/n)? ",
         "RemoveFromVlan",
         names + ", vid=1"},
        {"E",
         {{"Remove Interface ", "eth4/1"}, {"from vlan ", "12"}},
         "Do you want to delete this Interface from the vlan (y/n)? ",
         "RemoveFromVlan",
         "IfList=[eth4/1], vid=12"},
        {"A", {}, "Do you want to delete all Interfaces (y/n)? ", "DeleteAll", ""},
    };
    // An empty prompt stands for the fixed range eth1/1 to eth2/1, which gives the "names"
    // argument used above.
    auto const typeInputs = [&](Case const& entry)
    {
        for (auto const& input : entry.inputs)
        {
            if (input.first.empty())
            {
                Range("eth", 1, 2);
            }
            else
            {
                Type(input.first, input.second);
            }
        }
    };
    for (auto const& entry : cases)
    {
        // A capital "Y" declines each; Enter is tried on the first only.
        std::vector<char const*> const declines =
            &entry == cases ? std::vector<char const*>{"Y", "\n"} : std::vector<char const*>{"Y"};
        for (char const* decline : declines)
        {
            Press(entry.key);
            typeInputs(entry);
            Answer(entry.question, decline);
            // A declined entry's screen stops at the question, with no SendCmd or "Done." after
            // it.
            EXPECT_THAT(Back(), EndsWith(entry.question)) << entry.key;
        }
        // Neither decline may have produced a backend call.
        EXPECT_THAT(Methods(), IsEmpty()) << entry.key;

        Press(entry.key);
        typeInputs(entry);
        Answer(entry.question, "y");
        // Confirming prints the command name after the question and then "Done.".
        EXPECT_THAT(Finish(), EndsWith(entry.question + "SendCmd " + entry.method + "\nDone.\n")) << entry.key;
        EXPECT_THAT(Args("Interfaces", entry.method),
                    ElementsAre(std::string(Header) + (entry.args.empty() ? "" : ", ") + entry.args))
            << entry.key;
        // Clearing the journal lets the next entry's IsEmpty check see only its own calls and
        // makes its Args hold a single record.
        standIn.Control().ClearJournal();
    }

    // The table shows what was set.
    Press("3");
    Type("Interface Name: ", "eth3/1");
    // The description set by "a" is stored as the single word "uplink".
    EXPECT_THAT(Finish(), HasSubstr(" eth3/1 Ethernet  Enabled   1       uplink "));
    Press("3");
    Type("Interface Name: ", "eth4/1");
    // eth4/1 shows the VID from the last VID entry, "g", as -25536; the VLAN add and remove did
    // not change that column.
    EXPECT_THAT(Finish(), HasSubstr(" eth4/1 Ethernet  Enabled -25536  "));
}

TEST_F(TermdeckInterfacesMenuTest, IpConfigAndDhcpSendTheirRecords)
{
    Press("b");
    Type("Set IP config for interface: ", "eth5/1");
    // An address with a 300 octet is refused and the same prompt is asked again.
    Type("Ip address: ", "300.1.1.1");
    Type("Ip address: ", "10.0.0.2");
    Type("Mask: ", "255.255.255.0");
    Type("Gateway: ", "10.0.0.1");
    Answer("Do you want to set this config (y/n)? ", "y");
    // The screen prints "SetIpCOnfig", while the journal records the call as SetIpConfig.
    EXPECT_EQ(Finish(), "Set IP config for interface: eth5/1\nIp address: 300.1.1.1\nIp address: 10.0.0.2\n"
                        "Mask: 255.255.255.0\nGateway: 10.0.0.1\n"
                        "Do you want to set this config (y/n)? SendCmd SetIpCOnfig\nDone.\n");

    // Neither answer declines; each sends a record, and the answer becomes the Dhcp flag.
    for (char const* answer : {"n", "y"})
    {
        Press("c");
        Type("Set DHCP for interface: ", "eth6/1");
        Answer("Do you want to enable DHCP (y/n)? ", answer);
        EXPECT_EQ(Finish(), "Set DHCP for interface: eth6/1\nDo you want to enable DHCP (y/n)? "
                            "SendCmd Set DHCP client\nDone.\n");
    }
    auto const address = [](char const* text) { return std::string("IPAddress_t(bIpv6=0, Address=") + text + ")"; };
    // The DHCP records carry empty addresses and a null gateway, while the static config carries a
    // null Dhcp.
    EXPECT_THAT(Args("Interfaces", "SetIpConfig"),
                ElementsAre(std::string(Header) + ", IfName=eth5/1, IfIp=IfIpConfig_t(Ip=" + address("10.0.0.2") +
                                ", Mask=" + address("255.255.255.0") + ", Gateway=" + address("10.0.0.1") +
                                ", Dhcp=<null>)",
                            std::string(Header) + ", IfName=eth6/1, IfIp=IfIpConfig_t(Ip=" + address("") +
                                ", Mask=" + address("") + ", Gateway=<null>, Dhcp=0)",
                            std::string(Header) + ", IfName=eth6/1, IfIp=IfIpConfig_t(Ip=" + address("") +
                                ", Mask=" + address("") + ", Gateway=<null>, Dhcp=1)"));

    Press("3");
    Type("Interface Name: ", "eth5/1");
    // The table's IpAddress column now shows the stored address for eth5/1.
    EXPECT_THAT(Finish(), HasSubstr(std::string(11, ' ') + "         10.0.0.2 02:5a:55:00:10:05     1   eth5/1 \n"));
}

TEST_F(TermdeckInterfacesMenuTest, VirtualInterfaceAndLagAreConfiguredShownAndDeleted)
{
    Press("p");
    Type("Ethernet Name (vethx): ", "veth1");
    Type("vlan: ", "70000");
    Type("Ip address: ", "300.0.0.1");
    Type("Ip address: ", "10.1.0.1");
    Type("Mask: ", "255.255.0.0");
    EXPECT_EQ(Finish(), "Configure One Virtual interface:\n\nEthernet Name (vethx): veth1\nvlan: 70000\n"
                        "Ip address: 300.0.0.1\nIp address: 10.1.0.1\nMask: 255.255.0.0\nDone.\n");
    EXPECT_THAT(Args("VirtualInterfaces", "Configure"),
                ElementsAre(std::string(Header) +
                            ", interfaceName=veth1, ipConfig=IfIpConfig_t(Ip=IPAddress_t(bIpv6=0, "
                            "Address=10.1.0.1), Mask=IPAddress_t(bIpv6=0, Address=255.255.0.0), "
                            "Gateway=<null>, Dhcp=<null>), vid=4464"));

    Press("o");
    Type("lag Interface Name: ", "lag1");
    // Member names are read one per line until a line holding only ".".
    ASSERT_TRUE(console->waitFor("Add ethx/x to lag1 (type . to stop reading)"));
    Type("Interfaces : ", "eth1/1");
    Type("Interfaces : ", "eth2/1");
    Type("Interfaces : ", ".");
    EXPECT_EQ(Finish(), "Configure Link aggregation\n\nlag Interface Name: lag1\n"
                        "Add ethx/x to lag1 (type . to stop reading)\nInterfaces : eth1/1\nInterfaces : eth2/1\n"
                        "Interfaces : .\nSendCmd Configure Lag\nDone.\n");
    EXPECT_THAT(Args("LagIf", "Configure"),
                ElementsAre(std::string(Header) + ", lagName=lag1, EthList=[eth1/1, eth2/1]"));

    Press("3");
    Type("Interface Name: ", "lag1");
    // The LAG row takes the MAC of its first member and lists both members in IfList.
    EXPECT_THAT(Finish(), EndsWith("   lag1 BasicLag  Enabled   1  " + std::string(11, ' ') + ' ' +
                                   std::string(16, ' ') + " 02:5a:55:00:10:01     1   eth1/1  eth2/1 \nDone.\n"));
    Press("3");
    Type("Interface Name: ", "veth1");
    // The virtual interface gets the main MAC, and both its VID and VLAN columns show 4464.
    EXPECT_THAT(Finish(), EndsWith("  veth1  Virtual  Enabled 4464  " + std::string(11, ' ') +
                                   "         10.1.0.1 02:5a:55:00:10:00  4464  \nDone.\n"));

    // A physical port cannot be deleted: the fault's code name.
    Press("B");
    Range("eth", 1, 2);
    Answer("Do you want to delete these Interfaces (y/n)? ", "y");
    // The whole request fails on the first physical port; the message is followed by the error's
    // code name.
    EXPECT_THAT(Finish(), EndsWith("SendCmd Delete\n'eth1/1' is a physical port and cannot be deleted\n"
                                   "Errno: InvalidArgument\nDone.\n"));
    Press("C");
    Type("Delete Interface ", "veth1");
    Answer("Do you want to delete this Interface (y/n)? ", "y");
    EXPECT_THAT(Finish(), EndsWith("(y/n)? SendCmd Delete\nDone.\n"));
    // The refused request is still recorded with its full list.
    EXPECT_THAT(Args("Interfaces", "Delete"), ElementsAre(std::string(Header) + ", IfList=[eth1/1, eth2/1]",
                                                          std::string(Header) + ", IfList=[veth1]"));
    Press("3");
    Type("Interface Name: ", "veth1");
    // The deleted virtual interface is gone from the table.
    EXPECT_THAT(Finish(), EndsWith("IfName veth1 not found\nDone.\n"));
}

TEST_F(TermdeckInterfacesMenuTest, AnUnreachableSwitchIsReportedAndTheMenuStaysUsable)
{
    // From here on the backend cannot be reached.
    standIn.Stop();
    Press("1");
    auto const all = Finish();
    EXPECT_THAT(all, StartsWith("Show All Interfaces\n\n"));
    EXPECT_THAT(all, Not(HasSubstr("IfName ")));
    EXPECT_THAT(all, EndsWith("\nDone.\n"));
    // Some error text must be printed between the title and "Done.", with no table heading.
    EXPECT_NE(all, "Show All Interfaces\n\nDone.\n");

    // The virtual interface asks everything first; the LAG fails at once.
    Press("p");
    Type("Ethernet Name (vethx): ", "veth1");
    Type("vlan: ", "3");
    Type("Ip address: ", "10.1.0.1");
    Type("Mask: ", "255.255.0.0");
    // Every prompt of the virtual interface entry is asked before the failure appears.
    EXPECT_THAT(Finish(), StartsWith("Configure One Virtual interface:\n\nEthernet Name (vethx): veth1\nvlan: 3\n"
                                     "Ip address: 10.1.0.1\nMask: 255.255.0.0\n"));
    Press("o");
    auto const lag = Finish();
    EXPECT_THAT(lag, StartsWith("Configure Link aggregation\n\n"));
    // The LAG entry stops before its first prompt.
    EXPECT_THAT(lag, Not(HasSubstr("lag Interface Name: ")));
    EXPECT_THAT(lag, EndsWith("\nDone.\n"));
}

} // namespace
