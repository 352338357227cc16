#pragma once

#include <functional>
#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

// Blocks SIGTERM and SIGINT for this thread and every thread created after
// it, and ignores SIGPIPE; called first thing in main.
void BlockTerminationSignals();

// Runs the SNMP agent loop on the calling thread, the only thread on which
// SIGTERM and SIGINT are unblocked, until one of them arrives. afterLine runs
// after each line the agent logs through standard output.
void RunAgentLoop(const std::string& logFilePath, std::function<void()> afterLine);

} // namespace Qor::ZarnUboSwitchMonitoring
