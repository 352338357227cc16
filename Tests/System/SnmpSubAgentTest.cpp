/*
 * Starts a private master and the sub-agent on a loopback address and port 16161, then queries
 * them through the net-snmp command-line tools that SnmpSetup runs. Every test starts the
 * processes itself, in the order it needs, and waits for WaitUntilServed before it sends any
 * query. The tables array and ColumnType describe the MIB layout that the full walk is checked
 * against. The other tests cover refused sets, a PRS row read whole while it is being rewritten,
 * either start order and a master restart, the closing lines, and what the log holds.
 */
#include "Support/SnmpMaster.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace
{

using QorSystemTest::SnmpSetup;
using namespace std::chrono_literals;

const std::string& Mib = QorSystemTest::PrivateMib;
using QorSystemTest::ParseWalk;

// Keeps the text before the first colon, so "INTEGER: 3" gives "INTEGER". A value with no colon
// comes back whole.
std::string Type(const std::string& value)
{
    return value.substr(0, value.find(':'));
}

// A table under Mib, with the row and column counts the walk must return. Rows are numbered from 0
// and columns from 1.
struct Table
{
    std::string oid;
    int rows;
    int columns;
};
// The three .7.x.6 tables share one layout. Together the tables hold 5167 cells, and with the 28
// scalars that makes the walk's full size.
const Table tables[] = {{".1.2", 48, 41},  {".2.2", 24, 77},  {".3.2", 5, 5},   {".5.2", 60, 11},
                        {".7.2.6", 6, 37}, {".7.3.6", 6, 37}, {".7.4.6", 6, 37}};

// The SNMP type of column c of a table, as its Part lists it.
std::string ColumnType(const Table& table, int column)
{
    if (table.oid == ".3.2")
    {
        return column == 5 ? "STRING" : "INTEGER";
    }
    if (table.oid == ".5.2")
    {
        return column == 7 ? "IpAddress" : (column == 1 || column == 10) ? "INTEGER" : "STRING";
    }
    // .1.2 and .2.2 start with six fixed columns, so their first 36-column port block begins at
    // column 7. The .7.x.6 tables start with two, so theirs begins at column 3.
    const int block = table.oid == ".1.2" || table.oid == ".2.2" ? 7 : 3; // first port block column
    if (column == 1)
    {
        return "INTEGER";
    }
    if (block == 7 && column <= 6)
    {
        return column == 3 || column == 4 ? "INTEGER" : "STRING";
    }
    if (block == 3 && column == 2)
    {
        return "STRING";
    }
    // Inside a block, offsets 0–2 and 33–35 are integers and offsets 3–32 are strings. For
    // example, column 40 of .1.2 gives (40-7)%36 = 33, an INTEGER, and column 10 gives 3, a
    // STRING.
    int offset = (column - block) % 36;
    // .2.2 has 77 columns. Column 42 is a string set apart, and the second block restarts at 43,
    // so column 46 has offset 3 and column 77 has offset 34.
    if (table.oid == ".2.2" && column >= 42)
    {
        offset = column == 42 ? -1 : column - 43;
    }
    if (offset < 0)
    {
        return "STRING";
    }
    return offset >= 3 && offset <= 32 ? "STRING" : "INTEGER";
}

class SnmpSubAgentTest : public ::testing::Test
{
protected:
    SnmpSubAgentTest()
        : setup(QorSystemTest::LoopbackAddressFor(
                    {"FullWalkReturnsEveryObjectWithItsType", "SetIsRefusedAsNotWritable",
                     "OneGetOfAPRSRowIsConsistentWhileTheCollectorWrites", "EitherStartOrderAndAMasterRestartAreServed",
                     "SigtermEndsTheSubAgentWithBothLines", "ALogFileIsAppendedTo", "AStartLogsOnlyItsOwnLines"},
                    201),
                16161)
    {
    }

    // Sends all of the space-separated, Mib-prefixed OIDs in one snmpget and returns the tool's
    // text output.
    std::string Get(const std::string& community, const std::string& oids) const
    {
        return setup.Tool("snmpget", "-c " + community + " " + setup.Target() + " " + oids);
    }

    SnmpSetup setup;
};

TEST_F(SnmpSubAgentTest, FullWalkReturnsEveryObjectWithItsType)
{
    setup.StartMaster();
    setup.StartSubAgent();
    ASSERT_TRUE(setup.WaitUntilServed(15s));
    // Both the GETBULK walk and the GETNEXT walk must return the same complete set.
    for (const std::string tool : {"snmpbulkwalk", "snmpwalk"})
    {
        const auto values = ParseWalk(setup.Tool(tool, "-c public " + setup.Target() + " " + Mib));
        int scalars = 0;
        for (const auto& [oid, value] : values)
        {
            // A scalar is an OID that ends in .0 and has at most four dots, such as .4.3.0 or
            // .7.3.1.0. Table cells such as .1.2.1.2.0 have five dots or more.
            scalars += oid.size() > 2 && oid.compare(oid.size() - 2, 2, ".0") == 0 &&
                       std::count(oid.begin(), oid.end(), '.') <= 4;
        }
        EXPECT_EQ(scalars, 28) << tool;
        std::size_t cells = 0;
        for (const auto& table : tables)
        {
            for (int row = 0; row < table.rows; ++row)
            {
                for (int column = 1; column <= table.columns; ++column)
                {
                    // A cell's OID is the table, then entry .1, then the column, then the row. For
                    // example, .1.2.1.40.0 is column 40 of row 0.
                    const std::string oid = table.oid + ".1." + std::to_string(column) + "." + std::to_string(row);
                    const auto found = values.find(oid);
                    ASSERT_NE(found, values.end()) << tool << " " << oid;
                    EXPECT_EQ(Type(found->second), ColumnType(table, column)) << oid;
                    ++cells;
                }
                // Column 1 is the row index, so it must equal the row number.
                EXPECT_EQ(values.at(table.oid + ".1.1." + std::to_string(row)), "INTEGER: " + std::to_string(row));
            }
        }
        // Nothing beyond these cells and the 28 scalars may appear in the walk.
        EXPECT_EQ(values.size(), cells + 28) << tool;
        // These are the cells with known contents. Row 47 of .1.2 lies past the interface count
        // and shows what an unused slot reads.
        const std::map<std::string, std::string> expected = {
            {".1.1.0", "Counter32: 10"},
            {".1.2.1.2.0", "STRING: \"eth1/1\""},
            {".1.2.1.5.0", "STRING: \"10 20 30\""},
            {".1.2.1.7.0", "INTEGER: 3"},    // mode KR2: wire 2, plus 1
            {".1.2.1.8.0", "INTEGER: 3"},    // speed S10G: wire 2, plus 1
            {".1.2.1.40.0", "INTEGER: 1"},   // 1499999 bit/s
            {".1.2.1.41.0", "INTEGER: 2"},   // 1500000 bit/s
            {".1.2.1.2.47", "STRING: \"\""}, // beyond the count: empty slot
            {".1.2.1.3.47", "INTEGER: -1"},
            {".1.2.1.7.47", "INTEGER: 0"},
            {".1.2.1.10.47", "STRING: \"0\""},
            {".3.2.1.2.0", "INTEGER: 127"},
            {".3.2.1.5.0", "STRING: \"eth1/1 eth2/1\""},
            {".4.4.0", "IpAddress: 169.254.0.5"},
            {".5.2.1.7.0", "IpAddress: 10.0.0.7"},
            {".5.2.1.7.1", "IpAddress: 0.0.0.0"},
            {".5.2.1.10.0", "INTEGER: 120"},
            {".6.1.0", "STRING: \"default\""},
            {".7.3.1.0", "STRING: \"lag2\""},
            {".7.3.4.0", "STRING: \"5 6\""},
            {".7.3.6.1.2.1", "STRING: \"eth22/1\""},
            {".7.3.6.1.2.2", "STRING: \"\""},
            {".7.2.1.0", "STRING: \"\""},
            {".7.2.2.0", "INTEGER: -1"},
        };
        for (const auto& [oid, value] : expected)
        {
            EXPECT_EQ(values.at(oid), value) << tool << " " << oid;
        }
    }
}

TEST_F(SnmpSubAgentTest, SetIsRefusedAsNotWritable)
{
    setup.StartMaster();
    setup.StartSubAgent();
    ASSERT_TRUE(setup.WaitUntilServed(15s));
    // One table cell and two scalars. Each one must answer notWritable to the private community.
    for (const std::string& oid :
         std::initializer_list<std::string>{Mib + ".1.2.1.3.0", Mib + ".6.2.0", Mib + ".7.2.2.0"})
    {
        const std::string out = setup.Tool("snmpset", "-c private " + setup.Target() + " " + oid + " i 1");
        EXPECT_NE(out.find("notWritable"), std::string::npos) << oid << ": " << out;
    }
}

TEST_F(SnmpSubAgentTest, OneGetOfAPRSRowIsConsistentWhileTheCollectorWrites)
{
    setup.StartMaster();
    setup.StartSubAgent({}, true);
    ASSERT_TRUE(setup.WaitUntilServed(15s));
    // All 77 columns of row 0 of .2.2 are asked for in a single snmpget, so every check below
    // applies to one answer.
    std::string oids;
    for (int column = 1; column <= 77; ++column)
    {
        oids += " " + Mib + ".2.2.1." + std::to_string(column) + ".0";
    }
    for (int round = 0; round < 40; ++round)
    {
        const auto values = ParseWalk(Get("public", oids));
        ASSERT_EQ(values.size(), 77u);
        auto column = [&](int c) { return values.at(".2.2.1." + std::to_string(c) + ".0"); };
        // True when the 30 string columns starting at first, which are offsets 3–32 of a port
        // block, all read "0".
        auto idle = [&](int first)
        {
            for (int c = first; c < first + 30; ++c)
            {
                if (column(c) != "STRING: \"0\"")
                {
                    return false;
                }
            }
            return true;
        };
        // In every answer exactly one of the two port blocks, columns 7–42 and 43–77, must be
        // idle.
        EXPECT_NE(idle(10), idle(46)) << "round " << round;
        // Offsets 0–2 of the two blocks, columns 7–9 and 43–45, must match.
        for (int c = 7; c <= 9; ++c)
        {
            EXPECT_EQ(column(c), column(c + 36)) << "round " << round << " column " << c;
        }
    }
}

TEST_F(SnmpSubAgentTest, EitherStartOrderAndAMasterRestartAreServed)
{
    // The sub-agent starts half a second before the master, so it has to reach a master that comes
    // up after it. After a master restart it must be served again.
    setup.StartSubAgent();
    std::this_thread::sleep_for(500ms);
    setup.StartMaster();
    EXPECT_TRUE(setup.WaitUntilServed(20s));
    setup.StopMaster();
    setup.StartMaster();
    EXPECT_TRUE(setup.WaitUntilServed(20s));
    // The sub-agent registers its objects one after the other: the first one
    // served does not mean the last one is.
    EXPECT_TRUE(QorTest::WaitUntil([&] { return Get("public", Mib + ".7.3.1.0").find("lag2") != std::string::npos; },
                                   20s, 200ms));
}

TEST_F(SnmpSubAgentTest, SigtermEndsTheSubAgentWithBothLines)
{
    setup.StartMaster();
    setup.StartSubAgent();
    ASSERT_TRUE(setup.WaitUntilServed(15s));
    EXPECT_TRUE(setup.StopSubAgent(2500ms));
    const std::string errors = setup.SubAgentErrors();
    EXPECT_NE(errors.find("zarnubo-snmpd is up and running.\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("zarnubo-snmpd is shutdowning.\n"), std::string::npos) << errors;
}

// The objects are registered by OID: the start reads no MIB file, so it logs
// none of their parse warnings, only the sub-agent's own lines.
TEST_F(SnmpSubAgentTest, AStartLogsOnlyItsOwnLines)
{
    setup.StartMaster();
    setup.StartSubAgent();
    // The sub-agent answers while it still registers, and logs a value's first
    // read: no get before the start's last line.
    ASSERT_TRUE(QorTest::WaitUntil(
        [&] { return setup.SubAgentErrors().find("zarnubo-snmpd is up and running.\n") != std::string::npos; }, 15s,
        20ms));
    ASSERT_TRUE(setup.WaitUntilServed(15s));
    EXPECT_TRUE(setup.StopSubAgent(2500ms));
    // A start may write only these lines: the per-object init lines for qorSwitchZarnUbo names, a
    // created directory, the AgentX connect line or a failed attempt to reach the master, and the
    // closing start line.
    const std::regex own(
        "(qorSwitchZarnUbo\\w+ Done initializing\\.|initialize_table_qorSwitchZarnUbo\\w+ Initializing Done\\.|"
        "Created directory: .*|NET-SNMP version .* AgentX subagent connected|"
        "Warning: Failed to connect to the agentx master agent .*|"
        "zarnubo-snmpd is up and running\\.)");
    std::istringstream lines(setup.SubAgentErrors());
    std::string line;
    int count = 0;
    std::vector<std::string> foreign;
    // Only the lines up to the start's last line are checked. Shutdown lines and value-read lines
    // come after it.
    while (std::getline(lines, line) && line != "zarnubo-snmpd is up and running.")
    {
        if (!std::regex_match(line, own))
        {
            foreign.push_back(line);
        }
        ++count;
    }
    // If the text ran out before the loop met the start line, that line was never written.
    EXPECT_EQ(line, "zarnubo-snmpd is up and running.");
    EXPECT_GE(count, 35) << "one line per object";
    EXPECT_EQ(foreign.size(), 0u) << "first: " << (foreign.empty() ? "" : foreign.front());
}

TEST_F(SnmpSubAgentTest, ALogFileIsAppendedTo)
{
    const std::string log = setup.Folder() + "/agent.log";
    // A line written before the start must still come first, which shows the log file is appended
    // to and not truncated.
    std::ofstream(log) << "earlier line\n";
    setup.StartMaster();
    setup.StartSubAgent(log);
    ASSERT_TRUE(setup.WaitUntilServed(15s));
    // Row 3 is read twice. The second read finds the row unchanged, so it must not log another
    // refresh line.
    Get("public", Mib + ".1.2.1.2.3");
    Get("public", Mib + ".1.2.1.2.3");
    EXPECT_TRUE(setup.StopSubAgent(2500ms));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    EXPECT_EQ(content.rfind("earlier line\n", 0), 0u);
    EXPECT_NE(content.find("qorSwitchZarnUboNbEthernetInterfaces Done initializing.\n"), std::string::npos);
    EXPECT_NE(content.find("initialize_table_qorSwitchZarnUboEthernetInterfacesTable Initializing Done.\n"),
              std::string::npos);
    // Two reads of an unchanged row: one refresh line.
    std::size_t count = 0;
    // Each search begins one character past the previous match, so every occurrence is counted
    // once.
    for (auto at = content.find("ethernetInterfaceMetrics has changed on row: 3.\n"); at != std::string::npos;
         at = content.find("ethernetInterfaceMetrics has changed on row: 3.\n", at + 1))
    {
        ++count;
    }
    EXPECT_EQ(count, 1u);
    EXPECT_NE(content.find("zarnubo-snmpd is shutdowning.\n"), std::string::npos);
}

} // namespace
