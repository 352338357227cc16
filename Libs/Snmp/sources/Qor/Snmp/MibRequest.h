#pragma once

#include "Qor/Snmp/MibValue.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include "Qor/Monitoring/MonitoringProcessor.h"

namespace Qor::Snmp
{

using Store = Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s;

inline Store& MonitoringStore()
{
    return Qor::Monitoring::MonitoringProcessor::monitoringValues;
}

// Identifies one request PDU, so that a value is refreshed at most once per
// PDU and one GET or GETBULK never mixes two collections.
struct RequestKey
{
    const void* session = nullptr;
    long transactionId = -1;
    long requestId = -1;

    bool operator==(const RequestKey& other) const
    {
        return session == other.session && transactionId == other.transactionId && requestId == other.requestId;
    }
};

inline RequestKey KeyOf(const netsnmp_agent_request_info* requestInfo)
{
    if (requestInfo == nullptr || requestInfo->asp == nullptr || requestInfo->asp->pdu == nullptr)
    {
        return {requestInfo, -1, -1};
    }
    return {requestInfo->asp, requestInfo->asp->pdu->transid, requestInfo->asp->pdu->reqid};
}

// A copy of one store cell converted for the MIB, refreshed only when the
// cell's change stamp moved. Stamps start at a sentinel so the first look copies.
template <typename Converted>
struct CellCopy
{
    Converted value{};
    Stamp stamp = Stamp::min();
    RequestKey seen{};

    // Refreshes from the cell unless this PDU already looked or the stamp did
    // not move; each look at the cell takes its lock once. Returns whether it copied.
    template <typename Cell, typename Log, typename Convert>
    bool Refresh(const Cell& cell, const RequestKey& key, Log&& log, Convert&& convert)
    {
        if (key.requestId != -1 && seen == key)
        {
            return false;
        }
        seen = key;
        const Stamp current = cell.ChangeTime();
        if (current == stamp)
        {
            return false;
        }
        log();
        const auto record = cell.Value();
        convert(record, value);
        stamp = current;
        return true;
    }
};

inline void SetValue(netsnmp_request_info* request, const MibValue& value)
{
    snmp_set_var_typed_value(request->requestvb, value.type, static_cast<const u_char*>(value.Data()), value.Size());
}

} // namespace Qor::Snmp
