/*
 * Resets the scripted faults to their defaults and keeps the request journal within a byte bound.
 */
#include "Qor/StandIns/ServiceBoard/BoardState.h"

namespace Qor::StandIns::ServiceBoard
{
void BoardState::clearFaults()
{
    faults.clear();
    replyFromAddress.clear();
    replyFromPort = 0;
    nackBlock = 0;
    nackStatus = 1;
    applyStatus = 0;
    archiveFault = ArchiveFault{};
}

void BoardState::record(JournalEntry entry)
{
    journalBytes += entryCost(entry);
    journal.push_back(std::move(entry));
    if (journalBytes <= JournalBound)
        return;
    auto kept = journal.begin();
    // Once over the bound, drops the oldest entries until the total is at most three quarters of
    // it (48 of the 64 MiB), so trimming runs about once per 16 MiB rather than on every request.
    while (kept != journal.end() && journalBytes > JournalBound - JournalBound / 4)
        journalBytes -= entryCost(*kept++);
    journal.erase(journal.begin(), kept);
}

void BoardState::clearJournal()
{
    journal.clear();
    journalBytes = 0;
}
} // namespace Qor::StandIns::ServiceBoard
