#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "Qor/StandIns/SwitchBackend/ArgumentText.h"
#include "Qor/StandIns/SwitchBackend/CallJournal.h"
#include "Qor/StandIns/SwitchBackend/FaultTable.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// Thrown out of a handler when a scripted fault replaces its answer; the
// processor then finishes the call as the call context directs.
class AbandonedCall : public std::exception
{
public:
    char const* what() const noexcept override { return "call abandoned by a scripted fault"; }
};

// The one entry of every handler method: journals the call with its
// arguments, then applies the scripted fault of the method, if any. Returns
// when the handler is to carry the call out; throws Fault_t or
// AbandonedCall otherwise.
class CallGate
{
public:
    CallGate(std::shared_ptr<CallJournal> journal, std::shared_ptr<FaultTable> faults);

    template <typename... Args>
    void Enter(char const* names, Args const&... args)
    {
        EnterWithArguments(FormatArguments(names, args...));
    }
    void EnterWithArguments(std::string arguments);

    // Wakes every delayed and held call; they end without an answer.
    void Stop();

private:
    // False when the gate was stopped before the time elapsed.
    bool Wait(std::chrono::milliseconds duration);
    // Holds until the peer closes its side or the gate stops.
    void HoldUntilPeerLeaves(int socketFd);

    std::shared_ptr<CallJournal> m_journal;
    std::shared_ptr<FaultTable> m_faults;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor

// Enters the gate with the handler's arguments, named as written.
#define QOR_STANDIN_ENTER(...) Gate().Enter(#__VA_ARGS__, __VA_ARGS__)
