#pragma once

#include "Qor/StandIns/ServiceBoard/BoardState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Qor::StandIns::ServiceBoard
{
// Reply statuses other than 0 (ACK).
constexpr uint8_t StatusBusy = 0xFD;       // GetTar while MaxArchiveStreams streams run
constexpr uint8_t StatusBadRequest = 0xFE; // a request that cannot be parsed
constexpr uint8_t StatusUnknownCommand = 0xFF;
// Archive streams that may run at a time, each on its own thread from its
// GetTar until its connection (or the wait for one) ends.
constexpr unsigned MaxArchiveStreams = 4;

struct Reply
{
    uint8_t status = 0;
    std::string payload;
};

// The update file of the transfer in progress, kept open from its first block
// to its last one (or the apply command), so a block costs one pwrite.
class UpdateOutput
{
public:
    explicit UpdateOutput(std::string path)
        : m_path(std::move(path))
    {
    }
    ~UpdateOutput() { close(); }
    UpdateOutput(const UpdateOutput&) = delete;
    UpdateOutput& operator=(const UpdateOutput&) = delete;

    // Writes one block at its offset; the first block of a transfer starts
    // the file anew. False when the file cannot be opened or written.
    bool write(bool first, uint32_t offset, const char* data, size_t length);
    void close();

private:
    std::string m_path;
    int m_fd = -1;
};

// What a handler may use besides the request: the state and the archive server.
struct BoardContext
{
    BoardState& state;
    UpdateOutput updateFile;
    // Starts streaming the archive of a board path; returns the TCP port, or
    // nothing when MaxArchiveStreams streams are running.
    std::function<std::optional<uint16_t>(const std::string& boardPath)> startArchive;
};

// Name of a command for the control channel ("GetVersion"), or "" when unknown.
std::string commandName(uint8_t group, uint8_t code);
bool isCommandName(const std::string& name);
// The command of that name as group << 8 | code, or -1 when unknown.
int commandByName(const std::string& name);

// Parses one request (header and payload) and builds the reply. Fault
// counts are applied by the handler that has a count.
Reply handleRequest(BoardContext& context, const std::string& request, const CommandFault& fault);
} // namespace Qor::StandIns::ServiceBoard
