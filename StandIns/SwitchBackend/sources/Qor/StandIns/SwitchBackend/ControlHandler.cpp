#include "Qor/StandIns/SwitchBackend/ControlHandler.h"

#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

ControlHandler::ControlHandler(std::shared_ptr<CallJournal> journal, std::shared_ptr<FaultTable> faults,
                               std::shared_ptr<SwitchState> state)
    : m_journal(std::move(journal)),
      m_faults(std::move(faults)),
      m_state(std::move(state))
{
}

void ControlHandler::SetFault(std::string const& serviceName, std::string const& methodName,
                              ControlApi::FaultSpec_t const& fault)
{
    FaultSpec spec;
    // The wire integer is cast without a check; FaultTable::Set rejects values outside the known
    // kinds.
    spec.kind = static_cast<FaultKind>(fault.Kind);
    spec.code = fault.Code;
    spec.text = fault.Text;
    spec.delayMs = fault.DelayMs;
    spec.times = fault.Times;
    try
    {
        m_faults->Set(serviceName, methodName, spec);
    }
    catch (std::invalid_argument const& error)
    {
        ControlApi::ControlError_t refusal;
        refusal.__set_What(error.what());
        throw refusal;
    }
}

void ControlHandler::ClearFault(std::string const& serviceName, std::string const& methodName)
{
    m_faults->Clear(serviceName, methodName);
}

void ControlHandler::ClearAllFaults()
{
    m_faults->ClearAll();
}

void ControlHandler::GetJournal(std::vector<ControlApi::CallRecord_t>& _return, int64_t afterSequence)
{
    // Appends to _return, oldest first as Since returns them. Records dropped past the journal's
    // capacity are simply absent.
    for (auto const& record : m_journal->Since(afterSequence))
    {
        ControlApi::CallRecord_t wire;
        wire.__set_Sequence(record.sequence);
        wire.__set_Service(record.service);
        wire.__set_Method(record.method);
        wire.__set_Arguments(record.arguments);
        wire.__set_ConnectionId(record.connectionId);
        wire.__set_Outcome(record.outcome);
        _return.push_back(std::move(wire));
    }
}

void ControlHandler::ClearJournal()
{
    m_journal->Clear();
}

void ControlHandler::ResetState()
{
    m_state->Reset();
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
