/*
 * Checks the Debug menu's mirroring entries, the dummy command and how a failing call is shown.
 * Each mirroring entry that sets a session sends DeleteAll before Add, so a new session replaces
 * all others. A fault injected on DeleteAll shows that the entry stops there and prints the error.
 */
#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;

class TermdeckDebugMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        // Each test starts inside the Debug menu.
        Open("D", "Zarn UBO - Debug");
    }
};

TEST_F(TermdeckDebugMenuTest, MenuShowsThePresetsTextForms)
{
    EXPECT_EQ(MenuScreen(),
              "Zarn UBO - Debug\n\n\nWarning: Set a mirroring session will delete all previous sessions\n\n"
              "<r> run dummy command\n\n"
              "<1> Set mirroring: MirroringSession_t(name=s1, source=eth3/1, destination=eth24/1, mode=Tx)\n"
              "<2> Set mirroring: MirroringSession_t(name=s2, source=eth5/1, destination=eth24/1, mode=Tx)\n"
              "<3> Set mirroring: MirroringSession_t(name=s3, source=eth17/1, destination=eth24/1, mode=Rx)\n"
              "<4> Set mirroring: MirroringSession_t(name=s4, source=eth19/1, destination=eth24/1, mode=Tx)\n"
              "<5> Set mirroring: MirroringSession_t(name=s5, source=eth1/1, destination=eth24/1, mode=Rx)\n"
              "<6> Set custom mirroring \n<s> Show mirroring \n<d> Del mirroring \n<D> Delete all mirroring \n\n"
              "<Esc> Go To Main Menu\n");
}

TEST_F(TermdeckDebugMenuTest, PresetAndCustomSessionsReplaceEverySession)
{
    Press("1");
    EXPECT_EQ(Finish(), "Configure Mirroring\n\nDone.\n");
    // A preset asks nothing and sends DeleteAll before Add.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"Mirroring.DeleteAll", "Mirroring.Add"}));

    Press("6");
    Type("Source interface: ", "eth7/1");
    Type("Destination interface: ", "eth8/1");
    // The mode answer is case-sensitive: "rx" and "both" are asked again, and only "Both" is
    // accepted.
    Type("Mode (Rx/Tx/Both): ", "rx");
    Type("Mode (Rx/Tx/Both): ", "both");
    Type("Mode (Rx/Tx/Both): ", "Both");
    Finish();
    Press("s");
    // Only the custom session remains, under a fixed session name, because it replaced the
    // preset's session.
    EXPECT_EQ(Finish(),
              "Current Mirroring sessions\n\n"
              "MirroringSession_t(name=mirroringsession, source=eth7/1, destination=eth8/1, mode=Both)\nDone.\n");
    EXPECT_THAT(Args("Mirroring", "Add"),
                ElementsAre("header=Header_t(Token=<null>), desciption=MirroringSession_t(name=s1, source=eth3/1, "
                            "destination=eth24/1, mode=Tx)",
                            "header=Header_t(Token=<null>), desciption=MirroringSession_t(name=mirroringsession, "
                            "source=eth7/1, destination=eth8/1, mode=Both)"));
    EXPECT_EQ(Args("Mirroring", "DeleteAll").size(), 3u);
}

TEST_F(TermdeckDebugMenuTest, DummyRunsAndFailuresAreReported)
{
    Press("r");
    EXPECT_EQ(Finish(), "Run dummy command\n\n\nSend dummy command\nDone.\n");
    // The fault hits only the next DeleteAll call.
    standIn.Control().SetFault("Mirroring", "DeleteAll", FaultSpec::Fault(6, "gone").Only(1));
    Press("6");
    // The custom entry fails at DeleteAll before asking any prompt, and prints the fault's message
    // and errno name.
    EXPECT_EQ(Finish(), "Configure Mirroring\n\ngone\nErrno: NotFound\nDone.\n");
    Press("d");
    Type("Session name: ", "nosuch");
    EXPECT_THAT(Finish(), testing::HasSubstr("Session name: nosuch\n"));
    // The failed custom entry sent no Add, and deleting an unknown session name still reaches the
    // backend.
    EXPECT_THAT(Methods(), ElementsAre("DummyService.Run", "Mirroring.DeleteAll", "Mirroring.Delete"));
}

} // namespace
