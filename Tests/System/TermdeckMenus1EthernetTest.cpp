#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class TermdeckEthernetMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        // The Ethernet menu is reached from the main menu with key "e".
        Open("e", "Zarn UBO - Ethernet");
    }
};

// The journal form of the names eth<first>/1 ... by step, or of every
// sub-port of the cages.
std::string Names(int first, int last, int step, bool subPorts = false)
{
    // Example: Names(1, 24, 4) gives [eth1/1, eth5/1, eth9/1, eth13/1, eth17/1, eth21/1], because
    // the next port, 25, is past 24. With subPorts set, each port gets /1 to /4, so Names(25, 30,
    // 1, true) starts [eth25/1, eth25/2, eth25/3, eth25/4, eth26/1. When first is greater than
    // last, the result is "[]".
    std::string names;
    for (int port = first; port <= last; port += step)
    {
        for (int sub = 1; sub <= (subPorts ? 4 : 1); ++sub)
        {
            // The ", " separator is left out only before the first name.
            names += (names.empty() ? "eth" : ", eth") + std::to_string(port) + "/" + std::to_string(sub);
        }
    }
    return "[" + names + "]";
}

// names must already carry its brackets, as Names returns them.
std::string ConfigureArgs(char const* mode, char const* speed, char const* fec, std::string const& names)
{
    return std::string("header=Header_t(Token=<null>), Config=EthConfig_t(Mode=") + mode + ", Speed=" + speed +
           ", FecType=" + fec + "), EthList=" + names;
}

// Heading is the column heading printed after the SendCmd line and before the rows.
constexpr char Heading[] = "IfName   NbPhy / Speed / Mode / FecType / State / FailureStatus\n"
                           "----------------------------------------------------------------------------\n";

TEST_F(TermdeckEthernetMenuTest, MenuHasItsTwelveItems)
{
    EXPECT_EQ(MenuScreen(),
              "Zarn UBO - Ethernet\n\n\n"
              "<1> Show All  Ethernets\n<2> Show Some Ethernets\n<3> Show One  Ethernet\n"
              "<4> Show Hardware Description\n\n"
              "<a> Configure One Ethernet\n<b> Configure All SFP in 10G\n<c> Configure All SFP in 12.5G\n"
              "<d> Configure All SFP in 20G\n<e> Configure All SFP in 25G\n<f> Configure All SFP in 40G\n\n"
              "<g> Configure All QSFP in 25G\n<h> Configure All QSFP in 100G\n\n<Esc> Go To Main Menu\n");
}

TEST_F(TermdeckEthernetMenuTest, ShowEntriesPrintTheTableAndTheHardwareDescription)
{
    // Show all is expected to request every name from eth1/1 to eth30/1, which is Names(1, 30, 1)
    // in the journal.
    Press("1");
    auto const all = Finish();
    EXPECT_THAT(all, StartsWith(std::string("Show All  Ethernets\n\n\nSendCmd GetEthInfo\n") + Heading +
                                " eth1/1   1      S10G     KR    Disable  LinkUp            \n"
                                " eth2/1   1      S10G     KR    Disable  LinkDown          \n"));
    EXPECT_THAT(all, EndsWith("eth30/1   1      S10G     KR    Disable  LinkDown          \nDone.\n"));

    // The hardware description lists ports 1 to 48, each with one sub-port.
    Press("4");
    auto const hardware = Finish();
    EXPECT_THAT(hardware, StartsWith("Show Hardware Description\n\n\nSendCmd GetHardwareDesc\n"
                                     "Port:  1   NbSubPort: 1\nPort:  2   NbSubPort: 1\n"));
    EXPECT_THAT(hardware, EndsWith("Port: 48   NbSubPort: 1\nDone.\n"));

    Press("2");
    Type("Interface prefix: ", "eth");
    Type("Range begin: ", "5");
    Type("Range end: ", "5");
    Type("Range step: ", "1");
    Finish();
    EXPECT_THAT(Args("Ethernet", "GetEthInfo"), ElementsAre("header=Header_t(Token=<null>), EthList=" + Names(1, 30, 1),
                                                            "header=Header_t(Token=<null>), EthList=[]"));
}

TEST_F(TermdeckEthernetMenuTest, ShowOneReportsANameTheReplyLacks)
{
    // A name present in the reply prints the heading and its row. A name the reply lacks prints
    // "not found" with no heading.
    Press("3");
    Type("Get Eth Info for: ", "eth7/1");
    EXPECT_EQ(Finish(), std::string("Show One Ethernet\n\nGet Eth Info for: eth7/1\n\nSendCmd GetEthInfo\n") + Heading +
                            " eth7/1   1      S10G     KR    Disable  LinkUp            \nDone.\n");
    Press("3");
    Type("Get Eth Info for: ", "eth99/1");
    EXPECT_EQ(Finish(), "Show One Ethernet\n\nGet Eth Info for: eth99/1\n\nSendCmd GetEthInfo\n"
                        "IfName eth99/1 not found\nDone.\n");
}

TEST_F(TermdeckEthernetMenuTest, ConfigureOneSendsTheChosenValuesAndADeclineSendsNothing)
{
    Press("a");
    Type("Ethernet Name (ethx/y): ", "eth5/1");
    Type("Choose an interface mode (0-5): ", "3");
    // 9 is past 0-8. Answering "y" to the continue question asks for the speed again rather than
    // ending the entry.
    Type("Choose an interface speed (0-8): ", "9");
    ASSERT_TRUE(console->waitFor("Bad value, continue (y/n)? "));
    Press("y");
    Type("Choose an interface speed (0-8): ", "8");
    Type("Choose an interface FecType (0-3): ", "3");
    ASSERT_TRUE(console->waitFor("Do you want to configure this ethernet (y/n)? "));
    // Declining the final question returns to the menu without "Done." and journals no Configure
    // call.
    Press("n");
    EXPECT_THAT(Back(), Not(HasSubstr("Done.")));
    EXPECT_THAT(Args("Ethernet", "Configure"), IsEmpty());

    // In the one journalled call, mode 3 is sent as KR4, speed 8 as S100G and FecType 3 as RS_FEC.
    Press("a");
    Type("Ethernet Name (ethx/y): ", "eth5/1");
    Type("Choose an interface mode (0-5): ", "3");
    Type("Choose an interface speed (0-8): ", "8");
    Type("Choose an interface FecType (0-3): ", "3");
    ASSERT_TRUE(console->waitFor("Do you want to configure this ethernet (y/n)? "));
    Press("y");
    EXPECT_THAT(Finish(),
                HasSubstr("\nInterface FecType\n0. Unknown\n1. FC_FEC\n2. Disable\n3. RS_FEC\n"
                          "Choose an interface FecType (0-3): 3\n"
                          "Do you want to configure this ethernet (y/n)? \nSendCmd Configure Ethernet\nDone.\n"));

    Press("a");
    Type("Ethernet Name (ethx/y): ", "eth6/1");
    // Mode 7 is past 0-5. Answering "n" ends the entry before the speed list is drawn.
    Type("Choose an interface mode (0-5): ", "7");
    ASSERT_TRUE(console->waitFor("Bad value, continue (y/n)? "));
    Press("n");
    EXPECT_THAT(Back(), Not(HasSubstr("speed")));
    EXPECT_THAT(Args("Ethernet", "Configure"), ElementsAre(ConfigureArgs("KR4", "S100G", "RS_FEC", "[eth5/1]")));
}

TEST_F(TermdeckEthernetMenuTest, PresetsShowAndSendTheirNameLists)
{
    struct Case
    {
        char const* key;
        char const* screen;
        std::string args;
    };
    // sfp gives the screen of presets b and c, which cover ethernets 1 to 24 in one line.
    auto const sfp = [](char const* speed)
    { return std::string("Configure Ethernet 1 to 24\nMode: KR\nSpeed: ") + speed + "\nFecType: Disable\n"; };
    // step2 lists every second port from 1 to 23, matching Names(1, 24, 2).
    std::string const step2 = "Configure eth1/1  eth3/1  eth5/1  eth7/1  eth9/1  eth11/1  eth13/1  eth15/1  eth17/1  "
                              "eth19/1  eth21/1  eth23/1  \n";
    std::string const qsfp25 = "Configure\neth25/1  eth25/2  eth25/3  eth25/4  \neth26/1  eth26/2  eth26/3  eth26/4  \n"
                               "eth27/1  eth27/2  eth27/3  eth27/4  \neth28/1  eth28/2  eth28/3  eth28/4  \n"
                               "eth29/1  eth29/2  eth29/3  eth29/4  \neth30/1  eth30/2  eth30/3  eth30/4  \n"
                               "Mode: KR\nSpeed: S25G\nFecType: RS_FEC\n";
    std::string const screens[] = {
        "Configure All SFP in 10G\n\n" + sfp("S10G"),
        "Configure All SFP in 12.5G\n\n" + sfp("S12_5G"),
        "Configure All SFP in 20G\n\n" + step2 + "Mode: KR2\nSpeed: S20G\nFecType: Disable\n",
        "Configure All SFP in 25G\n\n" + step2 + "Mode: KR2\nSpeed: S25G\nFecType: Disable\n",
        "Configure All SFP in 40G\n\nConfigure eth1/1  eth5/1  eth9/1  eth13/1  eth17/1  eth21/1  \n"
        "Mode: KR4\nSpeed: S40G\nFecType: Disable\n",
        "Configure All QSFP in 25G\n\n" + qsfp25,
        "Configure All QSFP in 100G\n\nConfigure eth25/1  eth26/1  eth27/1  eth28/1  eth29/1  eth30/1  \n"
        "Mode: KR4\nSpeed: S100G\nFecType: RS_FEC\n",
    };
    // The screen fields stay null. The expected screens are taken from screens, which is in the
    // same order, through index.
    Case const cases[] = {
        {"b", nullptr, ConfigureArgs("KR", "S10G", "Disable", Names(1, 24, 1))},
        {"c", nullptr, ConfigureArgs("KR", "S12_5G", "Disable", Names(1, 24, 1))},
        {"d", nullptr, ConfigureArgs("KR2", "S20G", "Disable", Names(1, 24, 2))},
        {"e", nullptr, ConfigureArgs("KR2", "S25G", "Disable", Names(1, 24, 2))},
        {"f", nullptr, ConfigureArgs("KR4", "S40G", "Disable", Names(1, 24, 4))},
        {"g", nullptr, ConfigureArgs("KR", "S25G", "RS_FEC", Names(25, 30, 1, true))},
        {"h", nullptr, ConfigureArgs("KR4", "S100G", "RS_FEC", Names(25, 30, 1))},
    };
    int index = 0;
    for (auto const& preset : cases)
    {
        auto const& screen = screens[index++];
        // The journal is cleared for each preset, so ElementsAre proves exactly one Configure call
        // per preset.
        standIn.Control().ClearJournal();
        Press(preset.key);
        ASSERT_TRUE(console->waitFor("(y/n)? "));
        // An upper-case "Y" is not taken as yes: the entry returns without "Done." and journals
        // nothing.
        Press("Y");
        EXPECT_EQ(Back(), screen + "Do you want to configure these ethernets (y/n)? ") << preset.key;
        EXPECT_TRUE(standIn.Control().Journal().empty()) << preset.key;

        Press(preset.key);
        ASSERT_TRUE(console->waitFor("(y/n)? "));
        // Only a lower-case "y" confirms, sends the Configure call and ends with "Done.".
        Press("y");
        auto const done = Finish();
        EXPECT_THAT(done, StartsWith(screen + "Do you want to configure these ethernets (y/n)? \n"
                                              "SendCmd Configure Ethernet\n"))
            << preset.key;
        EXPECT_THAT(Args("Ethernet", "Configure"), ElementsAre(preset.args)) << preset.key;
    }
}

TEST_F(TermdeckEthernetMenuTest, AFaultOfAPresetPrintsItsCodeName)
{
    // Only(1) faults just this one Configure call. The screen must end with the fault's message
    // and an Errno line naming its code.
    standIn.Control().SetFault("Ethernet", "Configure", FaultSpec::Fault(6, "no such port").Only(1));
    Press("h");
    ASSERT_TRUE(console->waitFor("(y/n)? "));
    Press("y");
    EXPECT_THAT(Finish(), EndsWith("\nSendCmd Configure Ethernet\nno such port\nErrno: NotFound\nDone.\n"));
}

} // namespace
