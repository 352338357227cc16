#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Qor/StandIns/SwitchBackend/CallJournal.h"
#include "Qor/StandIns/SwitchBackend/FaultTable.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// Client of a running stand-in's side channel, for tests. Each operation
// is one call on a connection of its own. Failures to reach the stand-in
// come as Thrift exceptions; a refused fault as std::invalid_argument.
class SwitchBackendControl
{
public:
    SwitchBackendControl(std::string host, int port);

    // Scripts how service.method answers; method "*" covers the service.
    void SetFault(std::string const& service, std::string const& method, FaultSpec const& fault) const;
    void ClearFault(std::string const& service, std::string const& method) const;
    void ClearAllFaults() const;

    // The journalled calls with a sequence above afterSequence, oldest first.
    std::vector<CallRecord> Journal(std::int64_t afterSequence = 0) const;
    // Only the calls of service.method.
    std::vector<CallRecord> Calls(std::string const& service, std::string const& method) const;
    // The last journalled call, if any.
    std::optional<CallRecord> LastCall() const;
    // Polls until a call of service.method with a sequence above
    // afterSequence is journalled, or the time is up.
    std::optional<CallRecord> WaitForCall(std::string const& service, std::string const& method,
                                          std::chrono::milliseconds timeout, std::int64_t afterSequence = 0) const;
    void ClearJournal() const;

    // Every service back to its start-up state; faults and journal stay.
    void ResetState() const;

private:
    std::string m_host;
    int m_port;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
