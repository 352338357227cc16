#pragma once

#include "Qor/StandIns/ServiceBoard/BoardState.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qor::StandIns::ServiceBoard
{
struct Reply
{
    uint8_t status = 0;
    std::string payload;
};

// What a handler may use besides the request: the state and the archive server.
struct BoardContext
{
    BoardState& state;
    std::string updateFile;
    // Starts streaming the archive of a board path; returns the TCP port.
    std::function<uint16_t(const std::string& boardPath)> startArchive;
};

// Name of a command for the control channel ("GetVersion"), or "" when unknown.
std::string commandName(uint8_t group, uint8_t code);
bool isCommandName(const std::string& name);

// Parses one request (header and payload) and builds the reply. Fault
// counts are applied by the handler that has a count.
Reply handleRequest(BoardContext& context, const std::string& request, const CommandFault& fault);
} // namespace Qor::StandIns::ServiceBoard
