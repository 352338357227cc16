#pragma once

#include <memory>

#include "Qor/StandIns/SwitchBackend/CallJournal.h"
#include "Qor/StandIns/SwitchBackend/FaultTable.h"
#include "Qor/StandIns/SwitchBackend/SwitchState.h"
#include "ControlApi/SwitchBackendControl.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// The side channel: scripts faults, reads and clears the journal, resets
// the switch state.
class ControlHandler : public ControlApi::SwitchBackendControlIf
{
public:
    ControlHandler(std::shared_ptr<CallJournal> journal, std::shared_ptr<FaultTable> faults,
                   std::shared_ptr<SwitchState> state);

    void SetFault(std::string const& serviceName, std::string const& methodName,
                  ControlApi::FaultSpec_t const& fault) override;
    void ClearFault(std::string const& serviceName, std::string const& methodName) override;
    void ClearAllFaults() override;
    void GetJournal(std::vector<ControlApi::CallRecord_t>& _return, int64_t afterSequence) override;
    void ClearJournal() override;
    void ResetState() override;

private:
    // GetJournal reads this journal and ClearJournal empties it.
    std::shared_ptr<CallJournal> m_journal;
    std::shared_ptr<FaultTable> m_faults;
    std::shared_ptr<SwitchState> m_state;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
