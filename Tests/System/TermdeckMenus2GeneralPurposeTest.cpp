#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using TermdeckGeneralPurposeTest = Qor::Tests::TermdeckMenuTest;

TEST_F(TermdeckGeneralPurposeTest, UserFlagsOfMinusOneSetEveryBit)
{
    Open("g", "Zarn UBO - General Purpose");
    EXPECT_EQ(MenuScreen(), "Zarn UBO - General Purpose\n\n\n<a> Get User Flags\n<b> Set User Flags\n\n"
                            "< Esc > Go To Main Menu\n");
    Press("b");
    // -1 is sent as the signed Flags=-1 but reads back unsigned: all 64 bits set give 2^64 - 1 =
    // 18446744073709551615.
    Type("Set UserFlags: ", "-1");
    EXPECT_EQ(Finish(), "Set UserFlags: -1\n\nDone.");
    Press("a");
    EXPECT_EQ(Finish(), "UserFlags: 18446744073709551615\n\nDone.");
    EXPECT_THAT(Args("GeneralPurpose", "SetUserFlags"), ElementsAre("header=Header_t(Token=<null>), Flags=-1"));
}

TEST_F(TermdeckGeneralPurposeTest, ShowMenuEntriesPrintVersionsUniqueIdAndConfig)
{
    Open("s", "Zarn UBO - Show Menu");
    Press("u");
    EXPECT_EQ(Finish(),
              "Get Unique Id\n\nSendCmd getUniqueId\nUnique Id: 5a550001-0000-4b10-9e00-002a00105a01\nDone.\n");

    Press("*");
    auto const versions = Finish();
    EXPECT_THAT(versions, StartsWith("Get Version\n\nSendCmd getVersion\nPackage version\n4.2.0-7\nAPI version\n"));
    EXPECT_THAT(versions, HasSubstr("\nQorSwitchApp version"));
    EXPECT_THAT(Args("GeneralPurpose", "GetVersion"),
                ElementsAre("header=Header_t(Token=<null>), mod=Package", "header=Header_t(Token=<null>), mod=API",
                            "header=Header_t(Token=<null>), mod=Application"));

    // The fault makes the first GetVersion call fail, and the screen then holds only its message
    // and errno name; none of the three versions appear.
    standIn.Control().SetFault("GeneralPurpose", "GetVersion", FaultSpec::Fault(6, "no version").Only(1));
    Press("*");
    EXPECT_EQ(Finish(), "Get Version\n\nSendCmd getVersion\nno version\nErrno: NotFound\nDone.\n");

    Press("l");
    auto const config = Finish();
    // The config listing is framed by a rule of 79 equals signs above and below, and only that
    // frame is checked.
    std::string const rule(79, '=');
    EXPECT_THAT(config, StartsWith(rule + "\n"));
    EXPECT_THAT(config, EndsWith("\n" + rule + "\n\nDone."));
}

} // namespace
