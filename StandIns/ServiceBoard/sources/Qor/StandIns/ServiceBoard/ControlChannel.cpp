/*
 * Runs one text line of the control channel against BoardState, holding its mutex for the whole
 * line and answering with a line that starts with "ok" or "error". fault and archive script how
 * later requests and GetTar streams misbehave. The other verbs set sizes, nacks and the reply
 * address, clear them, or report the journal, the update counters and the fan speeds.
 */
#include "Qor/StandIns/ServiceBoard/ControlChannel.h"

#include "Qor/StandIns/ServiceBoard/CommandHandlers.h"

#include <arpa/inet.h>

#include <sstream>

namespace Qor::StandIns::ServiceBoard
{
namespace
{
// Writes two lowercase digits per byte, the form that unhex reads back.
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// Base 0 takes decimal, 0x hex or leading-0 octal, and the whole word must be used, so "12ms" is
// refused.
bool readNumber(std::istringstream& in, unsigned long long& value)
{
    std::string word;
    if (!(in >> word))
        return false;
    try
    {
        size_t used = 0;
        value = std::stoull(word, &used, 0);
        return used == word.size();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// Each fault line changes one field of the command's entry and keeps the others, so "delay 100"
// then "status 3" for GetFans leaves delayMilliseconds 100 and status 3; "normal" drops the entry,
// status must be at most 255 and count at most 65535.
std::string fault(BoardState& state, std::istringstream& in)
{
    std::string name;
    std::string what;
    in >> name >> what;
    if (!isCommandName(name))
        return "error unknown command " + name;
    CommandFault& entry = state.faults[name];
    unsigned long long value = 0;
    if (what == "normal")
        state.faults.erase(name);
    else if (what == "silence")
        entry.silent = true;
    else if (what == "empty")
        entry.shape = CommandFault::Shape::Empty;
    else if (what == "overlong")
        entry.shape = CommandFault::Shape::Overlong;
    else if (what == "reply-as")
    {
        std::string other;
        in >> other;
        entry.replyAs = commandByName(other);
        if (entry.replyAs < 0)
            return "error unknown command " + other;
    }
    else if (what == "duplicate")
    {
        // duplicate takes "every" or a number from 1 up to just below DuplicateEvery, which is
        // reserved for every.
        std::string count;
        in >> count;
        std::istringstream number(count);
        if (count == "every")
            entry.duplicates = CommandFault::DuplicateEvery;
        else if (readNumber(number, value) && value > 0 && value < CommandFault::DuplicateEvery)
            entry.duplicates = static_cast<unsigned>(value);
        else
            return "error bad fault line";
    }
    else if (!readNumber(in, value))
        return "error bad fault line";
    else if (what == "status" && value <= 255)
        entry.status = static_cast<int>(value);
    else if (what == "delay")
        entry.delayMilliseconds = static_cast<unsigned>(value);
    else if (what == "truncate")
        entry.shape = CommandFault::Shape::Truncated, entry.truncateTo = static_cast<unsigned>(value);
    else if (what == "count" && value <= 0xFFFF)
        entry.count = static_cast<int>(value);
    else
        return "error bad fault line";
    return "ok";
}

std::string archive(BoardState& state, std::istringstream& in)
{
    std::string mode;
    in >> mode;
    unsigned long long value = 0;
    // Modes that take a byte count need a number after them; the others leave bytes at 0.
    static const struct
    {
        const char* name;
        ArchiveFault::Mode mode;
        bool takesBytes;
    } Modes[] = {
        {"normal", ArchiveFault::Mode::Normal, false},     {"early-close", ArchiveFault::Mode::EarlyClose, true},
        {"oversize", ArchiveFault::Mode::Oversize, false}, {"stall", ArchiveFault::Mode::Stall, true},
        {"extra", ArchiveFault::Mode::Extra, true},        {"zero", ArchiveFault::Mode::Zero, false}};
    for (const auto& row : Modes)
    {
        if (mode != row.name)
            continue;
        if (row.takesBytes && !readNumber(in, value))
            return "error missing byte count";
        // The whole archive fault is replaced, so a new mode drops the previous byte count.
        state.archiveFault = ArchiveFault{row.mode, value};
        return "ok";
    }
    return "error unknown archive mode " + mode;
}
} // namespace

std::string runControlLine(BoardState& state, const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    // The whole line runs under the state mutex, so handlers that lock it see the state before or
    // after the line, not during it.
    std::lock_guard<std::mutex> lock(state.mutex);
    unsigned long long value = 0;
    if (verb == "fault")
        return fault(state, in);
    if (verb == "archive")
        return archive(state, in);
    if (verb == "archive-size")
    {
        // Sizes above 1 GiB (1 << 30 bytes) are refused.
        if (!readNumber(in, value) || value > (1ull << 30))
            return "error bad size";
        state.archiveSize = value;
        return "ok";
    }
    if (verb == "nack-block")
    {
        if (!readNumber(in, value))
            return "error bad block";
        // Block 0 turns nacking off; the optional status is cut to 8 bits, and when it is omitted
        // the previous status stays.
        state.nackBlock = static_cast<unsigned>(value);
        unsigned long long status = 1;
        if (readNumber(in, status))
            state.nackStatus = static_cast<int>(status & 0xFF);
        return "ok";
    }
    if (verb == "nack-apply")
    {
        // Without a number the apply status becomes 1; "nack-apply 0" clears it.
        unsigned long long status = 1;
        if (readNumber(in, status) && status > 255)
            return "error bad status";
        state.applyStatus = static_cast<int>(status);
        return "ok";
    }
    if (verb == "reply-from")
    {
        std::string address;
        in >> address;
        if (address == "none")
        {
            state.replyFromAddress.clear();
            return "ok";
        }
        in_addr parsed{};
        if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1)
            return "error bad address";
        // The port is optional and defaults to 0.
        value = 0;
        readNumber(in, value);
        state.replyFromAddress = address;
        state.replyFromPort = static_cast<uint16_t>(value);
        return "ok";
    }
    if (verb == "clear")
    {
        state.clearFaults();
        return "ok";
    }
    if (verb == "journal")
    {
        // The answer holds "ok N" and then one "source hex" line per entry, oldest first.
        std::string text = "ok " + std::to_string(state.journal.size());
        for (const JournalEntry& entry : state.journal)
            text += "\n" + entry.source + " " + hex(entry.bytes);
        return text;
    }
    if (verb == "journal-clear")
    {
        state.clearJournal();
        return "ok";
    }
    if (verb == "update")
        return "ok blocks=" + std::to_string(state.updateBlocks) + " bytes=" + std::to_string(state.updateBytes) +
               " applied=" + std::to_string(state.updateApplied) + " path=" + state.updatePath;
    if (verb == "fans")
        return "ok " + std::to_string(state.fans[0]) + " " + std::to_string(state.fans[1]);
    return "error unknown control line";
}
} // namespace Qor::StandIns::ServiceBoard
