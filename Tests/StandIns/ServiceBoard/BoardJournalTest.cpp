#include "Qor/StandIns/ServiceBoard/BoardState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using Qor::StandIns::ServiceBoard::BoardState;
using Qor::StandIns::ServiceBoard::JournalEntry;

// A long run keeps the newest requests within the journal's bound.
TEST(ServiceBoardJournal, PastItsBoundTheOldestRequestsGo)
{
    BoardState state;
    std::string const request(1 << 20, 'x');
    for (int sent = 0; sent < 70; ++sent)
    {
        state.record({std::to_string(sent), request});
        ASSERT_LE(state.journalBytes, BoardState::JournalBound);
    }
    // 63 fitted with their overhead; the 64th took it down to 47, and 6 came after.
    ASSERT_EQ(state.journal.size(), 53u);
    EXPECT_EQ(state.journal.front().source, "17");
    EXPECT_EQ(state.journal.back().source, "69");
    EXPECT_EQ(state.journalBytes, 53 * BoardState::entryCost(state.journal.back()));

    state.clearJournal();
    EXPECT_TRUE(state.journal.empty());
    EXPECT_EQ(state.journalBytes, 0u);
}

// Every entry counts what it holds, not only its request bytes: a flood of
// one-byte requests stays within the bound too.
TEST(ServiceBoardJournal, TinyRequestsCountTheirWholeEntry)
{
    BoardState state;
    constexpr uint64_t Sent = 2000000;
    for (uint64_t sent = 0; sent < Sent; ++sent)
        state.record({"127.0.0.1:40000", std::string(1, static_cast<char>(sent))});
    uint64_t held = 0;
    for (const JournalEntry& entry : state.journal)
        held += sizeof(JournalEntry) + entry.source.size() + entry.bytes.size();
    EXPECT_GE(state.journalBytes, held) << "each entry's slot and strings count";
    EXPECT_LE(state.journalBytes, BoardState::JournalBound);
    ASSERT_LT(state.journal.size(), Sent);
    EXPECT_EQ(state.journal.back().bytes, std::string(1, static_cast<char>(Sent - 1))) << "the newest stay";
}
