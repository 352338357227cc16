#include <cstdlib>

#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The show menu's two hardware entries against the board's fixed figures.
class TermdeckHwMonitoringTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        Open("s", "Zarn UBO - Show Menu");
    }
};

// The same against figures at the edges (QOR_STANDIN_HW_SAMPLE=edge): board
// serial 7, seven cage temperatures, negative values, one fan, three cages.
class TermdeckHwMonitoringEdgeTest : public TermdeckHwMonitoringTest
{
protected:
    // gtest runs this before the suite's first test, so every test's SetUp already sees edge;
    // setenv's last argument 1 overwrites any existing value. TearDownTestSuite unsets the
    // variable so it does not leak into suites that follow.
    static void SetUpTestSuite() { ::setenv("QOR_STANDIN_HW_SAMPLE", "edge", 1); }
    static void TearDownTestSuite() { ::unsetenv("QOR_STANDIN_HW_SAMPLE"); }
};

// Holds the hwinfo screen up to the cage temperatures under the edge sample, and is shared by the
// full-screen test and the test after the Ethernet view. Serial and cage temperatures are
// zero-filled to three characters, so 7 prints as 007 and -5 as 0-5. Five cages go on a row, with
// cages 6 and 7 on the second.
constexpr char EdgeBoard[] = "Show HwInfo\n===========\n\n"
                             "Board SN:    007\n"
                             "Board Type:  3\n"
                             "Unique WWN:  -2\n"
                             "AppType:     1\n"
                             "Flags:       0\n"
                             "Description: ZarnUbo 48-port media switch board\n"
                             "Pic Version: PIC 2.7.1\n\n"
                             "\nCage Temperature\n----------------\n"
                             "01: 040\xc2\xb0"
                             "C    02: 041\xc2\xb0"
                             "C    03: 042\xc2\xb0"
                             "C    04: 043\xc2\xb0"
                             "C    05: 044\xc2\xb0"
                             "C    \n"
                             "06: 045\xc2\xb0"
                             "C    07: 0-5\xc2\xb0"
                             "C    ";

TEST_F(TermdeckHwMonitoringTest, ShowMenuOffersBothEntriesAndTheCageTableDrawsPairsOfCages)
{
    EXPECT_THAT(MenuScreen(), HasSubstr("\n< h > Show Hw Info\n< s > Show Cages Status\n"));
    Press("s");
    auto const table = Finish();
    // Each block is placed with ESC[row;colH: odd cages go at column 0 and even cages at column
    // 60. A pair's title row is followed by PN and SN rows, so pair n starts on row 1 + 3n (pair 1
    // on row 4). An empty cage prints "Not pluged" at column 2 or 62.
    EXPECT_THAT(table, StartsWith("Show Cage Status\n================\n\n"
                                  "\x1b[4;0HCage 1\x1b[4;60HCage 2\n"
                                  "\x1b[5;0H  PN:    FTLX8574D3BCL     Type:   SFP\x1b[6;0H  SN:        X7K100200     "
                                  "Vendor: FINISAR CORP.\x1b[5;60H  PN:    FTLX8574D3BCL     Type:   SFP"
                                  "\x1b[6;60H  SN:        X7K100201     Vendor: FINISAR CORP."
                                  "\x1b[7;0HCage 3\x1b[7;60HCage 4\n\x1b[8;2HNot pluged\x1b[8;60H  PN: "));
    // The 24th pair: cage 47 (QSFP) present, cage 48 empty, on rows 73 to 75.
    EXPECT_THAT(table, EndsWith("\x1b[73;0HCage 47\x1b[73;60HCage 48\n\x1b[74;62HNot pluged"
                                "\x1b[74;0H  PN:       FTL410QE2C     Type:   QSFP"
                                "\x1b[75;0H  SN:        X7K100246     Vendor: FINISAR CORP.\nDone.\n"));
    // All 48 cages come from a single CageStatus call.
    EXPECT_EQ(Args("HwMonitoring", "CageStatus").size(), 1u);
}

TEST_F(TermdeckHwMonitoringTest, AFailedCallKeepsTheSectionsBeforeItAndMakesNoLaterCall)
{
    // SystemTemperatures is the fourth call. Its fault leaves the board info and all cage
    // temperatures on screen and ends with the fault's message, and FanSpeed and PSUVoltage are
    // never called.
    standIn.Control().SetFault("HwMonitoring", "SystemTemperatures", FaultSpec::Fault(6, "no sensor").Only(1));
    Press("h");
    auto const screen = Finish();
    EXPECT_THAT(screen, StartsWith("Show HwInfo\n===========\n\nBoard SN:    20231187\n"));
    EXPECT_THAT(screen, HasSubstr("\nCage Temperature\n----------------\n01: 038\xc2\xb0"
                                  "C    "));
    EXPECT_THAT(screen, EndsWith("48: 000\xc2\xb0"
                                 "C    no sensor\nErrno: NotFound\nDone.\n"));
    EXPECT_THAT(Methods(), ElementsAre("HwMonitoring.BoardInfo", "HwMonitoring.PicVersion",
                                       "HwMonitoring.CageTemperatures", "HwMonitoring.SystemTemperatures"));
}

TEST_F(TermdeckHwMonitoringEdgeTest, HwInfoPrintsZeroFilledFieldsDegreesAndVolts)
{
    Press("h");
    // System temperatures line up five per row. Avg, Hottest and CPU pair with the three LM75
    // readings, which are zero-filled to two digits (05). The second fan pair prints "-" because
    // the sample has one fan. Volts drop trailing zeros: 5V, 1.1V, 1.101V, 1234.57V.
    EXPECT_EQ(Finish(), std::string(EdgeBoard) +
                            "\nSystem Temperature\n------------------\n"
                            "S1: -5\xc2\xb0"
                            "C    S2: 43\xc2\xb0"
                            "C    S3: 39\xc2\xb0"
                            "C    S4: 44\xc2\xb0"
                            "C    S5: 40\xc2\xb0"
                            "C    \n\n"
                            "Avg ....... -5\xc2\xb0"
                            "C     LM75 AIR... 05\xc2\xb0"
                            "C\n"
                            "Hottest.... 44\xc2\xb0"
                            "C     LM75 SFP... 38\xc2\xb0"
                            "C\n"
                            "CPU........ 52\xc2\xb0"
                            "C     LM75 QSFP.. 40\xc2\xb0"
                            "C\n"
                            "\nFan Speed\n---------\n1-2 900 tr/min\n3-4 - tr/min\n"
                            "\nPSUVoltage\n----------\n"
                            "1.1V AVDD... 1.1V\n1.1V  VDD... 1.101V\n1.8V........ 1.802V\n3.3V........ 1234.57V\n"
                            "3.3V S...... 3.301V\n3.3V ARM.... 3.295V\n5V.......... 5V\n12V......... 12V\n\n"
                            "Done.\n");
    EXPECT_THAT(Methods(),
                ElementsAre("HwMonitoring.BoardInfo", "HwMonitoring.PicVersion", "HwMonitoring.CageTemperatures",
                            "HwMonitoring.SystemTemperatures", "HwMonitoring.FanSpeed", "HwMonitoring.PSUVoltage"));
}

TEST_F(TermdeckHwMonitoringEdgeTest, OddCageCountLeavesTheLastRightColumnBlank)
{
    Press("s");
    // With three cages, the second pair has only a left block: cage 3 on row 7, its PN and SN on
    // rows 8 and 9, and nothing at column 60. Short values are right-aligned in a 16-wide field
    // after one space ("P3" gets 15 spaces before it). A 21-character part number is not cut and
    // widens the row instead.
    EXPECT_EQ(Finish(),
              "Show Cage Status\n================\n\n"
              "\x1b[4;0HCage 1\x1b[4;60HCage 2\n\x1b[5;62HNot pluged"
              "\x1b[5;0H  PN: PART-NUMBER-LONGER-16     Type:   SFP\x1b[6;0H  SN:              SN1     Vendor: ACME"
              "\x1b[7;0HCage 3\n"
              "\x1b[8;0H  PN:               P3     Type:   7\x1b[9;0H  SN:              SN3     Vendor: ACME"
              "\nDone.\n");
}

TEST_F(TermdeckHwMonitoringEdgeTest, FieldsStayZeroFilledAndRightAlignedAfterAnEthernetView)
{
    // The Ethernet info view runs first, and the hwinfo and cage screens after it must still be
    // zero-filled and right-aligned exactly as in a fresh session.
    console->send(Esc);
    Open("e", "Zarn UBO - Ethernet");
    Press("3");
    Type("Get Eth Info for: ", "eth2/1");
    Finish();
    console->send(Esc);
    Open("s", "Zarn UBO - Show Menu");
    Press("h");
    EXPECT_THAT(Finish(), StartsWith(EdgeBoard));
    Press("s");
    EXPECT_THAT(Finish(), HasSubstr("\x1b[8;0H  PN:               P3     Type:   7\x1b[9;0H  SN:              SN3 "));
}

TEST_F(TermdeckHwMonitoringTest, UnreachableSwitchIsReportedAndTheNextEntryTriesAgain)
{
    standIn.Stop();
    Press("h");
    auto const screen = Finish();
    EXPECT_THAT(screen, StartsWith("Show HwInfo\n===========\n\n"));
    EXPECT_THAT(screen, EndsWith("\nDone.\n"));
    EXPECT_THAT(screen, Not(HasSubstr("Board SN")));
    Press("s");
    EXPECT_THAT(Finish(), StartsWith("Show Cage Status\n================\n\n"));
}

} // namespace
