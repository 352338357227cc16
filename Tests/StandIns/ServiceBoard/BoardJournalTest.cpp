#include "Qor/StandIns/ServiceBoard/BoardState.h"

#include <gtest/gtest.h>

#include <string>

using Qor::StandIns::ServiceBoard::BoardState;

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
    // 64 fitted; the 65th took it down to 48, and 5 came after.
    ASSERT_EQ(state.journal.size(), 53u);
    EXPECT_EQ(state.journal.front().source, "17");
    EXPECT_EQ(state.journal.back().source, "69");
    EXPECT_EQ(state.journalBytes, 53u << 20);

    state.clearJournal();
    EXPECT_TRUE(state.journal.empty());
    EXPECT_EQ(state.journalBytes, 0u);
}
