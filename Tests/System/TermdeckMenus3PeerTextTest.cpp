#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::HasSubstr;

// A switch text that would retitle the terminal, clear the screen, home the
// cursor and start a CSI in its C1 form, with a temperature around it.
constexpr char Hostile[] = "\x1b]0;pwned\x07\x1b[2J\x1b[Hevery port LinkUp\xc2\x9b"
                           "31m 25\xc2\xb0"
                           "C";
constexpr char Shown[] = "\\x1b]0;pwned\\x07\\x1b[2J\\x1b[Hevery port LinkUp\\xc2\\x9b31m 25\xc2\xb0"
                         "C";

class TermdeckPeerTextTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    // The entry's screen holds no control character but its line breaks.
    static void ExpectNoControl(std::string const& screen)
    {
        for (char const byte : screen)
        {
            auto const code = static_cast<unsigned char>(byte);
            EXPECT_TRUE(code == '\n' || (code >= 0x20 && code != 0x7F)) << "byte " << int(code) << " in " << screen;
        }
    }
};

TEST_F(TermdeckPeerTextTest, AFaultTextOfTheSwitchIsShownWithItsControlCharactersMadeVisible)
{
    Open("e", "Zarn UBO - Ethernet");
    standIn.Control().SetFault("Ethernet", "GetEthInfo", FaultSpec::Fault(6, Hostile).Only(1));
    Press("3");
    Type("Get Eth Info for: ", "eth1/1");
    auto const screen = Finish();
    EXPECT_THAT(screen, HasSubstr("\nSendCmd GetEthInfo\n" + std::string(Shown) + "\nErrno: NotFound\nDone.\n"));
    ExpectNoControl(screen);
}

TEST_F(TermdeckPeerTextTest, ATextStoredInTheSwitchIsShownWithItsControlCharactersMadeVisible)
{
    Open("l", "Zarn UBO - LLDP");
    Press("s");
    Type("Enter System Name ", "\x1b]0;pwned\x07\x1b[2Jzarn");
    Type("Enter System Desc ", "studio\xc2\xb0");
    Type("Enter Mgmt Ip ", "10.0.0.9");
    Type("Enter Chassis Id ", "\x1b[31mch-7");
    Finish();
    Press("c");
    auto const screen = Finish();
    EXPECT_EQ(screen, "Show LLDP Config\n\nSendCmd GetlldpConfig\nSystemName  : \\x1b]0;pwned\\x07\\x1b[2Jzarn\n"
                      "SystemDescr : studio\xc2\xb0\nManagementIP: 10.0.0.9\nChassisId   : \\x1b[31mch-7\nDone.\n");
    ExpectNoControl(screen);
}

} // namespace
