// The text forms that the facade's traces are built from.

#include "Qor/ZarnUboSwitch/ApplicationServices/CallTrace.h"
#include "Qor/ZarnUboSwitch/ApplicationServices/TraceText.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ChangeMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <sstream>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business
{
namespace
{

namespace Dto = Domain::Dto;
using Domain::Common::Guid;

// Gives a header whose token has been assigned, so the tests can compare it with a default-built
// header whose token never was.
Dto::Header WithToken(const std::string& token)
{
    Dto::Header header;
    header.Token = token;
    return header;
}

// Whatever the token holds, including an empty text, a line break or a closing bracket, the trace
// shows the same fixed mask, so neither its content nor its length reaches the log.
TEST(TraceTextTest, TheHeaderNeverShowsItsToken)
{
    // A default-built header prints only its type name, with no token part.
    EXPECT_EQ("Header", TraceText::Of(Dto::Header()));
    for (const std::string token : {"s3cr3t", "", "line\nbreak", "]"})
    {
        EXPECT_EQ("Header Token: [********]", TraceText::Of(WithToken(token))) << token;
    }
}

TEST(TraceTextTest, PlainListsAreJoinedAndRecordListsPutABlankBeforeEachRecord)
{
    using Strings = std::vector<std::string>;
    // Plain lists put one space between items and none at either end, and an empty list gives
    // empty text.
    EXPECT_EQ("", TraceText::Of(Strings{}));
    EXPECT_EQ("eth1", TraceText::Of(Strings{"eth1"}));
    EXPECT_EQ("eth1 eth2", TraceText::Of(Strings{"eth1", "eth2"}));
    // An empty first item still keeps its place, so the separator shows up as a leading space.
    EXPECT_EQ(" eth2", TraceText::Of(Strings{"", "eth2"}));
    // Each string is escaped: the line break and the escape byte come out as a backslash, x and
    // two hex digits, and the printable bytes after them pass unchanged.
    EXPECT_EQ("a\\x0Ab\\x1B[2J", TraceText::Of(Strings{"a\nb\x1B[2J"}));
    EXPECT_EQ("10 20", TraceText::Of(std::vector<std::int16_t>{10, 20}));
    EXPECT_EQ("-1", TraceText::Of(std::vector<std::int16_t>{-1}));
    EXPECT_EQ("41 -3 0", TraceText::Of(std::vector<std::int32_t>{41, -3, 0}));
    EXPECT_EQ("", TraceText::Of(std::vector<std::int32_t>{}));

    Dto::HwDesc desc;
    // Port is set to -1 to show that it prints as the unsigned value 65535.
    desc.Port = -1;
    desc.NbSubPort = 2;
    EXPECT_EQ("", TraceText::Of(std::vector<Dto::HwDesc>{}));
    // Record lists put a space before every record, so even one record starts with a space, and
    // two records are joined by one space.
    EXPECT_EQ(" HwDesc: Port: [65535] Nb Sub Port: [2]", TraceText::Of(std::vector<Dto::HwDesc>{desc}));
    EXPECT_EQ(" HwDesc: Port: [65535] Nb Sub Port: [2] HwDesc: Port: [65535] Nb Sub Port: [2]",
              TraceText::Of(std::vector<Dto::HwDesc>{desc, desc}));

    const Guid id = Guid::FromString("0123abcd-0000-4000-8000-00000000beef");
    // Guid lists follow the record rule and start with a space, while a single Guid prints with no
    // leading space.
    EXPECT_EQ(" 0123abcd-0000-4000-8000-00000000beef 0123abcd-0000-4000-8000-00000000beef",
              TraceText::Of(std::vector<Guid>{id, id}));
    EXPECT_EQ("0123abcd-0000-4000-8000-00000000beef", TraceText::Of(id));
}

TEST(TraceTextTest, MapsAreInKeyOrderWithEscapedKeysAndValues)
{
    EXPECT_EQ("", TraceText::Of(std::map<std::string, std::string>{}));
    // The map is built with b first, yet a comes out first: pairs follow the map's key order, each
    // in brackets and separated by one space.
    EXPECT_EQ("[Key: a Value: 1] [Key: b Value: 2]",
              TraceText::Of(std::map<std::string, std::string>{{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ("[Key: a\\x0A Value: x\\x0Dy]", TraceText::Of(std::map<std::string, std::string>{{"a\n", "x\ry"}}));
    // Enum values inside a map are written by name, not by number.
    EXPECT_EQ("[Key: p Value: ForceWorkingPath]",
              TraceText::Of(std::map<std::string, Dto::PrsState>{{"p", Dto::PrsState::ForceWorkingPath}}));
}

// One value cannot flood the log: each is cut at 4096 bytes of its own and
// marked with its full length, inside lists and maps too.
TEST(TraceTextTest, LongValuesAreCutAt4096BytesWithTheirFullLength)
{
    const std::string exact(4096, 'x');
    const std::string huge(16 * 1024 * 1024, 'y');
    EXPECT_EQ(exact, TraceText::Of(exact));
    // 16 * 1024 * 1024 is 16777216 bytes, so only the first 4096 are kept, followed by the marker
    // with the full count. In the next case 4095 x's plus two line breaks make 4097 bytes, so one
    // break survives the cut and shows as \x0A.
    EXPECT_EQ(std::string(4096, 'y') + "... (16777216 bytes)", TraceText::Of(huge));
    // Escapes do not count against the cut: it is made on the value's bytes.
    EXPECT_EQ(std::string(4095, 'x') + "\\x0A... (4097 bytes)", TraceText::Of(std::string(4095, 'x') + "\n\n"));
    // Inside a list only the long item is cut; the short item before it stays whole.
    EXPECT_EQ("a " + std::string(4096, 'y') + "... (16777216 bytes)",
              TraceText::Of(std::vector<std::string>{"a", huge}));
    EXPECT_EQ("[Key: k Value: " + std::string(4096, 'y') + "... (16777216 bytes)]",
              TraceText::Of(std::map<std::string, std::string>{{"k", huge}}));
    // Hex writes two digits per byte, so the 4096 bytes kept from 5000 give 8192 characters, while
    // the marker counts the 5000 input bytes.
    EXPECT_EQ(std::string(8192, 'F') + "... (5000 bytes)", Domain::Dto::TextForm::Hex(std::string(5000, '\xFF')));
    // Cut applies the same limit without escaping and leaves a short text as it is.
    EXPECT_EQ(std::string(4096, 'y') + "... (16777216 bytes)", Domain::Dto::TextForm::Cut(huge));
    EXPECT_EQ("short", Domain::Dto::TextForm::Cut("short"));
}

TEST(TraceTextTest, NumbersAndBooleans)
{
    EXPECT_EQ("0", TraceText::Of(std::int8_t(0)));
    EXPECT_EQ("127", TraceText::Of(std::int8_t(127)));
    // 8-bit values print as unsigned 16-bit numbers: -1 becomes 65536 - 1 = 65535 and -128 becomes
    // 65536 - 128 = 65408, while 0 and 127 stay the same.
    EXPECT_EQ("65535", TraceText::Of(std::int8_t(-1)));
    EXPECT_EQ("65408", TraceText::Of(std::int8_t(-128)));
    // 16-bit and 64-bit values keep their sign, down to each type's minimum.
    EXPECT_EQ("-32768", TraceText::Of(std::int16_t(-32768)));
    EXPECT_EQ("-9223372036854775808", TraceText::Of(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ("True", TraceText::Of(true));
    EXPECT_EQ("False", TraceText::Of(false));
}

// Holds the text an enum value produced and the text expected for it, so a whole table can be
// checked in one loop.
struct EnumCase
{
    std::string text;
    std::string expected;
};

template <typename Enum>
EnumCase Named(int value, const char* expected)
{
    // Casts any int to the enum, including values outside its named ones, so the fallback text is
    // reached too. The text is made when the row is built.
    return {TraceText::Of(static_cast<Enum>(value)), expected};
}

// Each enum names its listed values, including a __LAST__ end marker, and any other value gets
// that enum's own bracketed fallback. Some enums name -1 as Unknown, and for others -1 falls back.
TEST(TraceTextTest, EveryTracedEnumNamesItsValuesAndFallsBackOutsideItsTable)
{
    const std::vector<EnumCase> cases = {
        Named<Dto::ConfigType>(-1, "Unknown"),
        Named<Dto::ConfigType>(0, "All"),
        Named<Dto::ConfigType>(1, "Default"),
        Named<Dto::ConfigType>(2, "Release"),
        Named<Dto::ConfigType>(3, "Debug"),
        Named<Dto::ConfigType>(4, "__LAST__"),
        Named<Dto::ConfigType>(5, "[Unknown Config Type]"),
        Named<Dto::ModuleVersion>(0, "Application(s)"),
        Named<Dto::ModuleVersion>(1, "API(s)"),
        Named<Dto::ModuleVersion>(2, "Package"),
        Named<Dto::ModuleVersion>(3, "__LAST__"),
        Named<Dto::ModuleVersion>(-1, "[Unknown Module Version]"),
        Named<Dto::ChangeMode>(0, "Immediate"),
        Named<Dto::ChangeMode>(1, "Postpone"),
        Named<Dto::ChangeMode>(2, "[Unknown Change Mode Value]"),
        Named<Dto::TargetLocation>(0, "LocalStorage"),
        Named<Dto::TargetLocation>(1, "UsbKey"),
        Named<Dto::TargetLocation>(-1, "[Unknown Target Location Value]"),
        Named<Dto::TaskAction>(0, "Cancel"),
        Named<Dto::TaskAction>(1, "Remove"),
        Named<Dto::TaskAction>(2, "[Unknown Task Action Value]"),
        Named<Dto::IfStatus>(-1, "Unknown"),
        Named<Dto::IfStatus>(0, "Disabled"),
        Named<Dto::IfStatus>(1, "Enabled"),
        Named<Dto::IfStatus>(2, "__LAST__"),
        Named<Dto::IfStatus>(7, "[Unknown Interface Status]"),
        Named<Dto::PrsPath>(0, "Unknown"),
        Named<Dto::PrsPath>(1, "Primary"),
        Named<Dto::PrsPath>(2, "Secondary"),
        Named<Dto::PrsPath>(3, "__LAST__"),
        Named<Dto::PrsPath>(7, "[Unknown Protection Switching Path]"),
        Named<Dto::PrsState>(-1, "Unknown"),
        Named<Dto::PrsState>(0, "NotInitialized"),
        Named<Dto::PrsState>(6, "ForceProtectionPath"),
        Named<Dto::PrsState>(7, "__LAST__"),
        Named<Dto::PrsState>(8, "[Unknown Protection Switching State]"),
    };
    for (const auto& row : cases)
    {
        EXPECT_EQ(row.expected, row.text);
    }
}

// Sends std::cout into m_output for the life of each test and puts the old buffer back afterwards.
class CallTraceTest : public ::testing::Test
{
protected:
    // m_output is declared before m_previous, so it is already built when this initializer asks
    // for its buffer. Swapping the two declarations would use the stream before it exists.
    CallTraceTest()
        : m_previous(std::cout.rdbuf(m_output.rdbuf()))
    {
    }
    // The destructor body runs before the members are destroyed, so std::cout gets its buffer back
    // while m_output still exists.
    ~CallTraceTest() override { std::cout.rdbuf(m_previous); }

    std::ostringstream m_output;
    std::streambuf* m_previous;
};

TEST_F(CallTraceTest, ABlockIsTitleHeaderArgumentsAndClosingEmptyLine)
{
    // A block starts with an empty line and the title, writes the header after "Header: ", then
    // writes each line as its prefix and value, and ends with an empty line. The empty list leaves
    // only its prefix, and -7 keeps its sign.
    CallTrace("SetVID")
        .Header(WithToken("t"))
        .Line("Interface List: ", std::vector<std::string>{})
        .Line("Vlan Id: ", std::int16_t(-7))
        .Write();
    EXPECT_EQ("\nApplicationServices -> SetVID()\nHeader: Header Token: [********]\nInterface List: \nVlan Id: -7\n\n",
              m_output.str());
}

TEST_F(CallTraceTest, TheTitlePrefixAndTheResultTrace)
{
    // The two-argument form replaces the default "ApplicationServices -> " prefix, and with no
    // lines the title is followed straight by the closing empty line.
    CallTrace("Management -> ", "Reboot").Write();
    // A result trace puts "<-" in its title, and with an empty result text it writes three
    // newlines after the title, where a Write with no lines wrote two.
    CallTrace::Result("GetIfList", "");
    EXPECT_EQ("\nManagement -> Reboot()\n\n\nApplicationServices <- GetIfList()\n\n\n", m_output.str());
}

} // namespace
} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business
