/*
 * Table-driven tests for Range and RangeNSP, which expand a prefix and a port span into interface
 * names of the form prefix, port, "/", sub-port. Each RangeCase picks one function through
 * perSubPort and lists the exact names expected. Helpers build those lists: Sfp gives sub-port 1
 * of stepped ports, and Cages gives stepped sub-ports 1 to 4 of each cage from 25 on. Range steps
 * the sub-ports of cages 25 to 30, while RangeNSP gives one name per port. Cases cover steps that
 * cross from port 24 into the cages, and spans expected to be empty.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "QorSwitchApi/Cli/Range.h"

namespace
{

using QorSwitchApi::Cli::Range;
using QorSwitchApi::Cli::RangeNSP;
using Names = std::vector<std::string>;

// Builds one name per pair, e.g. prefix "eth" and {25, 3} give "eth25/3".
Names Ports(std::string const& prefix, std::vector<std::pair<int, int>> const& ports)
{
    Names names;
    for (auto const& port : ports)
    {
        names.push_back(prefix + std::to_string(port.first) + "/" + std::to_string(port.second));
    }
    return names;
}

// Ports first..last step by step, sub-port 1.
Names Sfp(int first, int last, int step)
{
    std::vector<std::pair<int, int>> ports;
    for (int port = first; port <= last; port += step)
    {
        ports.emplace_back(port, 1);
    }
    return Ports("eth", ports);
}

// Cages first..last with the sub-ports 1, 1+step, ... up to 4.
Names Cages(int first, int last, int step)
{
    std::vector<std::pair<int, int>> ports;
    for (int cage = first; cage <= last; ++cage)
    {
        for (int sub = 1; sub <= 4; sub += step)
        {
            ports.emplace_back(cage, sub);
        }
    }
    return Ports("eth", ports);
}

// Takes a by value so the appended copy can be returned without touching the caller's list.
Names Join(Names a, Names const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table; what doubles as the source of the generated test name.
struct RangeCase
{
    char const* what;
    bool perSubPort; // Range, or RangeNSP
    std::string prefix;
    uint32_t begin, end, step;
    Names expected;
};

class RangeCases : public testing::TestWithParam<RangeCase>
{
};

TEST_P(RangeCases, ExpandsToTheExpectedNames)
{
    // Each row picks the function by perSubPort, so the same test body covers both expansions.
    auto const& c = GetParam();
    auto const names =
        c.perSubPort ? Range(c.prefix, c.begin, c.end, c.step) : RangeNSP(c.prefix, c.begin, c.end, c.step);
    EXPECT_EQ(names, c.expected) << c.what;
}

// Worked rows: "stepping into the cages" 23..26 step 2 gives eth23/1, then cages 25 and 26 with
// sub-ports 1 and 3. "NSP step changes to 1 past port 24" 20..28 step 3 gives 20, 23 and 26, then
// 27 and 28. Rows with begin equal to end, begin above end, end 31 or step 0 are all expected to
// be empty.
INSTANTIATE_TEST_SUITE_P(
    Range, RangeCases,
    testing::Values(RangeCase{"all SFP ports", true, "eth", 1, 24, 1, Sfp(1, 24, 1)},
                    RangeCase{"every second SFP port", true, "eth", 1, 24, 2, Sfp(1, 23, 2)},
                    RangeCase{"every fourth SFP port", true, "eth", 1, 24, 4, Sfp(1, 21, 4)},
                    RangeCase{"cages with every sub-port", true, "eth", 25, 30, 1, Cages(25, 30, 1)},
                    RangeCase{"cages with every second sub-port", true, "eth", 25, 30, 2, Cages(25, 30, 2)},
                    RangeCase{"cages with one sub-port for a step of 4", true, "eth", 25, 30, 4, Cages(25, 30, 4)},
                    RangeCase{"whole switch", true, "eth", 1, 30, 1, Join(Sfp(1, 24, 1), Cages(25, 30, 1))},
                    RangeCase{"stepping into the cages", true, "eth", 23, 26, 2,
                              Join(Sfp(23, 23, 1), Cages(25, 26, 2))},
                    RangeCase{"step beyond the range", true, "eth", 1, 24, 30, Sfp(1, 1, 1)},
                    RangeCase{"one port is empty", true, "eth", 24, 24, 1, {}},
                    RangeCase{"begin above end", true, "eth", 10, 5, 1, {}},
                    RangeCase{"end above the last cage", true, "eth", 1, 31, 1, {}},
                    RangeCase{"step 0", true, "eth", 1, 24, 0, {}},
                    RangeCase{"NSP cages", false, "eth", 25, 30, 1, Sfp(25, 30, 1)},
                    RangeCase{"NSP whole switch", false, "eth", 1, 30, 1, Sfp(1, 30, 1)},
                    RangeCase{"NSP step changes to 1 past port 24", false, "eth", 20, 28, 3,
                              Ports("eth", {{20, 1}, {23, 1}, {26, 1}, {27, 1}, {28, 1}})},
                    RangeCase{"NSP reaches port 25 by stepping", false, "eth", 21, 30, 2,
                              Join(Ports("eth", {{21, 1}, {23, 1}}), Sfp(25, 30, 1))},
                    RangeCase{"NSP empty prefix", false, "", 1, 2, 1, Ports("", {{1, 1}, {2, 1}})},
                    RangeCase{"NSP one port is empty", false, "eth", 5, 5, 1, {}},
                    RangeCase{"NSP end above the last cage", false, "eth", 1, 31, 1, {}},
                    RangeCase{"NSP step 0", false, "eth", 1, 24, 0, {}}),
    [](testing::TestParamInfo<RangeCase> const& info)
    {
        // "every second SFP port" is named EverySecondSFPPort.
        std::string name;
        // Any run of non-alphanumeric characters starts a new word; the separators themselves are
        // dropped, since test names may only hold letters, digits and underscores.
        bool wordStart = true;
        for (char const* c = info.param.what; *c != '\0'; ++c)
        {
            if (std::isalnum(static_cast<unsigned char>(*c)) == 0)
            {
                wordStart = true;
                continue;
            }
            // Only a word's first letter is raised; the rest keep their case, so "SFP" stays
            // "SFP".
            name.push_back(wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c);
            wordStart = false;
        }
        return name;
    });

} // namespace
