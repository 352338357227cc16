#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Qor::StandIns::ServiceBoard
{
// How the next replies of one command are shaped.
struct CommandFault
{
    enum class Shape
    {
        Normal,
        Empty,
        Truncated,
        Overlong
    };
    int status = -1; // -1: the command's own status
    bool silent = false;
    unsigned delayMilliseconds = 0;
    Shape shape = Shape::Normal;
    unsigned truncateTo = 0;
    int count = -1; // -1: the real number of values
    // Replies still to be sent twice; DuplicateEvery: all of them.
    unsigned duplicates = 0;
    static constexpr unsigned DuplicateEvery = ~0u;
    // The reply another command (group << 8 | code) would get; -1: its own.
    int replyAs = -1;
};

// How the archive stream of the next GetTar misbehaves.
struct ArchiveFault
{
    enum class Mode
    {
        Normal,
        EarlyClose,
        Oversize,
        Stall,
        Extra,
        Zero
    };
    Mode mode = Mode::Normal;
    uint64_t bytes = 0;
};

struct JournalEntry
{
    std::string source;
    std::string bytes;
};

// Everything the control channel scripts and reads, under one mutex.
class BoardState
{
public:
    std::mutex mutex;
    std::map<std::string, CommandFault> faults;
    std::string replyFromAddress;
    uint16_t replyFromPort = 0;
    unsigned nackBlock = 0;
    int nackStatus = 1;
    int applyStatus = 0; // status of the apply commands (received file, path)
    ArchiveFault archiveFault;
    uint64_t archiveSize = 0;
    // Oldest first; see record.
    std::vector<JournalEntry> journal;
    uint64_t journalBytes = 0; // what the journalled entries cost, see entryCost

    uint16_t fans[2] = {128, 128};
    unsigned updateBlocks = 0;
    uint64_t updateBytes = 0;
    unsigned updateApplied = 0;
    std::string updatePath;

    void clearFaults();
    // Journals a request. Past JournalBound bytes of entries the oldest go,
    // a quarter of the bound at a time, so a long run stays bounded.
    void record(JournalEntry entry);
    void clearJournal();
    static constexpr uint64_t JournalBound = 64u << 20;
    // Most that malloc adds to a block: its header and its rounding.
    static constexpr uint64_t AllocationOverhead = 32;
    // The memory an entry holds: its slot in the journal and its two strings,
    // each counted as if on the heap.
    static uint64_t entryCost(const JournalEntry& entry)
    {
        return sizeof(JournalEntry) + entry.source.size() + entry.bytes.size() + 2 * AllocationOverhead;
    }
};
} // namespace Qor::StandIns::ServiceBoard
