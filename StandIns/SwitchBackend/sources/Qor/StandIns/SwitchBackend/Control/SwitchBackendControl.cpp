#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendControl.h"

#include <stdexcept>
#include <thread>

#include "Qor/ThriftSupport/ThriftFactory.h"
#include "ControlApi/SwitchBackendControl.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using Qor::ThriftSupport::ThriftFactory;

namespace
{

// Connect and receive limits in milliseconds, used for every control connection.
constexpr int ConnectTimeoutMs = 5000;
constexpr int ReceiveTimeoutMs = 10000;

// One connection for one control call, closed afterwards in every case.
template <typename Call>
auto WithClient(std::string const& host, int port, Call call)
{
    auto transport = ThriftFactory::MakeClientTransport(host, port, ConnectTimeoutMs, ReceiveTimeoutMs);
    ControlApi::SwitchBackendControlClient client(
        ThriftFactory::MakeCheckedProtocol(ThriftFactory::MakeProtocol(transport)));
    transport->open();
    struct Closer
    {
        std::shared_ptr<apache::thrift::transport::TTransport> transport;
        // Close errors are swallowed so that an exception already thrown by call is not replaced
        // and a successful result is not lost.
        ~Closer()
        {
            try
            {
                transport->close();
            }
            catch (...)
            {
            }
        }
    } closer{transport};
    return call(client);
}

CallRecord FromWire(ControlApi::CallRecord_t const& wire)
{
    CallRecord record;
    record.sequence = wire.Sequence;
    record.service = wire.Service;
    record.method = wire.Method;
    record.arguments = wire.Arguments;
    record.connectionId = wire.ConnectionId;
    record.outcome = wire.Outcome;
    return record;
}

} // namespace

SwitchBackendControl::SwitchBackendControl(std::string host, int port)
    : m_host(std::move(host)),
      m_port(port)
{
}

void SwitchBackendControl::SetFault(std::string const& service, std::string const& method, FaultSpec const& fault) const
{
    ControlApi::FaultSpec_t wire;
    wire.__set_Kind(static_cast<ControlApi::FaultKind_t::type>(fault.kind));
    wire.__set_Code(fault.code);
    wire.__set_Text(fault.text);
    wire.__set_DelayMs(fault.delayMs);
    wire.__set_Times(fault.times);
    try
    {
        WithClient(m_host, m_port, [&](auto& client) { client.SetFault(service, method, wire); });
    }
    catch (ControlApi::ControlError_t const& refusal)
    {
        throw std::invalid_argument(refusal.What);
    }
}

void SwitchBackendControl::ClearFault(std::string const& service, std::string const& method) const
{
    WithClient(m_host, m_port, [&](auto& client) { client.ClearFault(service, method); });
}

void SwitchBackendControl::ClearAllFaults() const
{
    WithClient(m_host, m_port, [](auto& client) { client.ClearAllFaults(); });
}

std::vector<CallRecord> SwitchBackendControl::Journal(std::int64_t afterSequence) const
{
    std::vector<ControlApi::CallRecord_t> wire;
    WithClient(m_host, m_port, [&](auto& client) { client.GetJournal(wire, afterSequence); });
    std::vector<CallRecord> records;
    for (auto const& entry : wire)
    {
        records.push_back(FromWire(entry));
    }
    return records;
}

std::vector<CallRecord> SwitchBackendControl::Calls(std::string const& service, std::string const& method) const
{
    std::vector<CallRecord> calls;
    for (auto& record : Journal())
    {
        if (record.service == service && record.method == method)
        {
            calls.push_back(std::move(record));
        }
    }
    return calls;
}

std::optional<CallRecord> SwitchBackendControl::LastCall() const
{
    auto records = Journal();
    if (records.empty())
    {
        return std::nullopt;
    }
    // Journal returns records oldest first, so the back is the newest call.
    return records.back();
}

std::optional<CallRecord> SwitchBackendControl::WaitForCall(std::string const& service, std::string const& method,
                                                            std::chrono::milliseconds timeout,
                                                            std::int64_t afterSequence) const
{
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        // Each round re-reads everything after afterSequence and returns the oldest match. The
        // deadline is checked only after a read, so a zero timeout still reads the journal exactly
        // once.
        for (auto& record : Journal(afterSequence))
        {
            if (record.service == service && record.method == method)
            {
                return record;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return std::nullopt;
        }
        // Polls every 20 ms, and each poll opens a new connection.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SwitchBackendControl::ClearJournal() const
{
    WithClient(m_host, m_port, [](auto& client) { client.ClearJournal(); });
}

void SwitchBackendControl::ResetState() const
{
    WithClient(m_host, m_port, [](auto& client) { client.ResetState(); });
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
