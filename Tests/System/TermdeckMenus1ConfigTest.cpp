#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TermdeckConfigMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        // Open waits for the title and for the "Go To Main Menu" line, so no key is pressed before
        // the menu is drawn.
        Open("c", "Zarn UBO - Configuration");
    }
};

constexpr char FactoryDefault[] =
    "ConfigFile_t(Name=factory-default, Type=Default, Comment=Factory default, State=<null>, BaseName=<null>, "
    "BaseType=<null>)";

// The whole screen is compared, so the blank lines between item groups are checked too.
TEST_F(TermdeckConfigMenuTest, MenuHasItsThirteenItems)
{
    EXPECT_EQ(MenuScreen(),
              "Zarn UBO - Configuration\n\n\n"
              "<a> Reset Config\n<b> Write Config\n<c> Load Config\n<d> Backup Config\n<e> Delete Config\n"
              "<f> Rename Config\n<g> Copy Config\n<h> Set Config Comment\n\n"
              "<i> List Config files\n<j> Choose Config Type\n\n"
              "<k> Get Current Config Name\n<l> Show Current Config\n<m> Dump Current Config To Log\n\n"
              "< Esc > Go To Main Menu\n");
}

TEST_F(TermdeckConfigMenuTest, SingleCallEntriesSendTheirCall)
{
    // key is the entry's menu key, screen is its expected whole screen, and call is the single
    // service.method it must journal.
    struct Case
    {
        char const* key;
        char const* screen;
        char const* call;
    };
    for (auto const& entry : {
             // Entry "m" is expected to print no title or SendCmd line, only the closing line.
             Case{"a", "Reset Config\n\nSendCmd ResetConfig\n\nDone.\n", "Config.Reset"},
             Case{"b", "Write Config\n\nSendCmd SaveRunningConfig2StartUpConfig\n\nDone.\n",
                  "Config.SaveRunningConfig2StartUpConfig"},
             Case{"m", "\nDone.", "GeneralPurpose.DumpCurrentConfigToLog"},
         })
    {
        // The journal is cleared for each case, so ElementsAre proves each entry sends exactly one
        // call.
        standIn.Control().ClearJournal();
        Press(entry.key);
        EXPECT_EQ(Finish(), entry.screen) << entry.key;
        EXPECT_THAT(Methods(), ElementsAre(entry.call)) << entry.key;
    }
}

TEST_F(TermdeckConfigMenuTest, ListingsFollowTheChosenConfigType)
{
    Press("i");
    EXPECT_EQ(Finish(), "List Config files\n\nSendCmd listConfigFiles\n"
                        "1. factory-default Default Factory default\n"
                        "2. release Release Release configuration\n\nDone.\n");

    Press("j");
    // Choosing a type prints "Done." but returns to the menu without a key wait, so Back is used
    // instead of Finish.
    Type("Choose a config type (0-3): ", "2");
    EXPECT_EQ(Back(), "Choose Contig Type to display\n\n0. All\n1. Default\n2. Release\n3. Debug\n"
                      "Choose a config type (0-3): 2\n\nDone.");

    Press("i");
    EXPECT_EQ(Finish(), "List Config files\n\nSendCmd listConfigFiles\n"
                        "1. release Release Release configuration\n\nDone.\n");
    // The first listing sends type=All and the second sends the Release type chosen with "j".
    EXPECT_THAT(Args("Config", "ListConfigFile"),
                ElementsAre("header=Header_t(Token=<null>), type=All", "header=Header_t(Token=<null>), type=Release"));
}

TEST_F(TermdeckConfigMenuTest, LoadRefusesANumberPastTheListAndLoadsAListedFile)
{
    // The load list numbers from 0. With two records, 2 is past the end, so "No file loaded" is
    // printed and no LoadConfig call is journalled.
    Press("c");
    Type("load? ", "2");
    EXPECT_EQ(Finish(), "Load Config file\n\nSendCmd listConfigFiles\n\nConfiguration files list\n"
                        "0. factory-default Default Factory default\n1. release Release Release configuration\n\n"
                        "Wich config file would you load? 2\nNo file loaded\n\nDone.\n");
    EXPECT_THAT(Args("Config", "LoadConfig"), IsEmpty());

    Press("c");
    // A word that is not a number is expected to load record 0, factory-default, as the journalled
    // argument shows.
    Type("load? ", "word");
    EXPECT_THAT(Finish(), HasSubstr("? word\nSendCmd loadConfig\n\nDone.\n"));
    EXPECT_THAT(Args("Config", "LoadConfig"),
                ElementsAre(std::string("header=Header_t(Token=<null>), file=") + FactoryDefault));
}

TEST_F(TermdeckConfigMenuTest, BackupSendsANewRecordOrAListedOneUnchanged)
{
    // In the backup list, 0 makes a new record. Type 9 is outside 0-3, so the entry asks whether
    // to go on. Answering "n" still sends the record, with Type=<null>, as the first journalled
    // backup shows.
    Press("d");
    Type("0. New Config file", "0");
    Type("Name: ", "mine");
    Type("Comment: ", "note");
    Type("Choose a config type (0-3): ", "9");
    ASSERT_TRUE(console->waitFor("Bad value, continue (y/n)? "));
    Press("n");
    EXPECT_THAT(Finish(), HasSubstr("Enter New backup config info\nName: mine\nComment: note\n0. All\n"));

    // Choosing 1 backs up the listed factory-default record exactly as it was listed.
    Press("d");
    Type("0. New Config file", "1");
    Finish();
    EXPECT_THAT(Args("Config", "BackupRunningConfig"),
                ElementsAre("header=Header_t(Token=<null>), file=ConfigFile_t(Name=mine, Type=<null>, Comment=note, "
                            "State=<null>, BaseName=<null>, BaseType=<null>)",
                            std::string("header=Header_t(Token=<null>), file=") + FactoryDefault));
}

TEST_F(TermdeckConfigMenuTest, RenameAndCopyRefuseZeroAndSendTheSelectedFile)
{
    struct Case
    {
        char const* key;
        char const* method;
        char const* progress;
    };
    for (auto const& entry :
         {Case{"f", "Rename", "SendCmd Rename Config\n"}, Case{"g", "Copy", "SendCmd Copy config\n"}})
    {
        standIn.Control().ResetState();
        Press(entry.key);
        // 0 is refused here: the entry returns to the menu without printing "Done.".
        Type("2. release", "0");
        EXPECT_THAT(Back(), Not(HasSubstr("Done.")));

        Press(entry.key);
        // 1 selects factory-default as the source. Type 3 is expected to appear as Type=Debug in
        // the destination record.
        Type("2. release", "1");
        Type("Name: ", std::string("new-") + entry.method);
        Type("Choose a config type (0-3): ", "3");
        EXPECT_THAT(Finish(), HasSubstr(std::string("(0-3): 3\n") + entry.progress + "\nDone.\n"));
        EXPECT_THAT(Args("Config", entry.method),
                    ElementsAre(std::string("header=Header_t(Token=<null>), src=") + FactoryDefault +
                                ", dst=ConfigFile_t(Name=new-" + entry.method +
                                ", Type=Debug, Comment=<null>, State=<null>, BaseName=<null>, BaseType=<null>)"))
            << entry.method;
    }
}

TEST_F(TermdeckConfigMenuTest, CommentOfARefusedNumberGoesOnTheEmptyRecordAndItsFaultIsShown)
{
    Press("h");
    Type("modify? ", "2");
    Type("New comment: ", "hello");
    EXPECT_THAT(Finish(),
                HasSubstr("\nConfiguration files list0. factory-default Default Factory default\n"
                          "1. release Release Release configuration\n\nWich config comment would you modify? 2\n\n"
                          "New comment: hello\nSendCmd setConfigComment\nconfiguration name is empty\n"
                          "Errno: InvalidArgument\n\nDone.\n"));
    EXPECT_THAT(Args("Config", "SetConfigComment"),
                ElementsAre("header=Header_t(Token=<null>), file=ConfigFile_t(Name=, Type=<null>, Comment=hello, "
                            "State=<null>, BaseName=<null>, BaseType=<null>)"));
}

TEST_F(TermdeckConfigMenuTest, DeleteSendsTheListedFileAndAFailedListingAsksNothing)
{
    // The delete list numbers from 1, so 2 selects the release record.
    Press("e");
    Type("2. release", "2");
    EXPECT_THAT(Finish(), HasSubstr("SendCmd DeleteConfig\n\nDone.\n"));
    ASSERT_EQ(Args("Config", "Delete").size(), 1u);
    EXPECT_THAT(Args("Config", "Delete")[0], HasSubstr("file=ConfigFile_t(Name=release, Type=Release"));

    // Only(1) limits the fault to the next listing. When the listing fails, the entry prints the
    // error, asks no number and sends no Delete, so the count stays at one.
    standIn.Control().SetFault("Config", "ListConfigFile", FaultSpec::Fault(6, "no list").Only(1));
    Press("e");
    EXPECT_EQ(Finish(), "Delete Config\n\nSendCmd listConfigFiles\nno list\nErrno: NotFound\n\nDone.\n");
    EXPECT_EQ(Args("Config", "Delete").size(), 1u);
}

TEST_F(TermdeckConfigMenuTest, CurrentConfigNamePrintsOnlyTheFieldsThatAreSet)
{
    // factory-default has no base, so no BasedConfig line is printed.
    Press("k");
    EXPECT_EQ(Finish(), "ConfigName: factory-default   Type: Default    -- Comment: Factory default\nDone.");

    // A new record "based" of type 1 is backed up and then loaded as entry 0. The later screen
    // shows that entry 0 is this record, now reporting factory-default as its base.
    Press("d");
    Type("0. New Config file", "0");
    Type("Name: ", "based");
    Type("Comment: ", "c1");
    Type("Choose a config type (0-3): ", "1");
    Finish();
    Press("c");
    Type("load? ", "0");
    Finish();
    Press("k");
    EXPECT_EQ(
        Finish(),
        "ConfigName: based   Type: Default    -- Comment: c1\nBasedConfig: factory-default   Type: Default\n\nDone.");
}

} // namespace
