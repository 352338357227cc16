#pragma once

#include <memory>

#include "Qor/StandIns/SwitchBackend/CallGate.h"
#include "Qor/StandIns/SwitchBackend/CallJournal.h"
#include "Qor/StandIns/SwitchBackend/FaultTable.h"
#include "Qor/StandIns/SwitchBackend/ServingThread.h"
#include "Qor/StandIns/SwitchBackend/StandInOptions.h"
#include "Qor/StandIns/SwitchBackend/SwitchState.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// The stand-in: the switch API services on one port, the control service
// on another, each connection on a pre-started worker of its own.
class StandInServer
{
public:
    // Connections served at once; more wait until one ends.
    static constexpr int MaximumConnections = 256;

    explicit StandInServer(StandInOptions options);
    ~StandInServer();

    // Listens on both ports; throws when a port cannot be bound.
    void Start();
    int Port() const;
    int ControlPort() const; // -1 without side channel
    // Ends held and delayed calls, then both servers.
    void Stop();

private:
    StandInOptions m_options;
    std::shared_ptr<CallJournal> m_journal;
    std::shared_ptr<FaultTable> m_faults;
    std::shared_ptr<SwitchState> m_state;
    std::shared_ptr<CallGate> m_gate;
    std::unique_ptr<ServingThread> m_switchApi;
    std::unique_ptr<ServingThread> m_control;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
