/*
 * Serves read-only scalar objects from the monitoring store through net-snmp. Each object owns one
 * ScalarContext global whose Traits choose the store cell, the conversion and the initial value.
 * RegisterScalar registers the OID and points the context at the store. From then on, each
 * HandleScalar call refreshes the cached MibValue at most once per request PDU and hands that same
 * value to every varbind. RegisterScalar must run before the first HandleScalar, since
 * monitoringValues stays null until then. The macro below generates the handle_ and init_
 * functions that net-snmp calls.
 */
#pragma once

#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/Snmp/MibRequest.h"

#include <array>
#include <cstddef>

namespace Qor::Snmp
{

// The shared path of every scalar. Traits (one per kind of scalar) give the
// store cell, the conversion and the initial value; the context carries what
// is the object's own: name, OID, refresh line and, for LAG scalars, the LAG.
template <typename Traits>
struct ScalarContext
{
    const char* name;
    std::array<oid, MAX_OID_LEN> scalarOid{};
    std::size_t scalarOidLength = 0;
    const char* changed; // what the refresh line names
    // Store index passed to CellOf and to the refresh log line; only the LAG kind reads it, and
    // the other kinds ignore it.
    std::size_t slot = 0;
    Store* monitoringValues = nullptr;
    // Cached converted value, with the change stamp and the last RequestKey it was refreshed for.
    CellCopy<MibValue> current{};

    template <std::size_t N>
    ScalarContext(const char* scalarName, const oid (&oidIn)[N], const char* changedText, std::size_t lag = 0)
        : name(scalarName),
          scalarOidLength(N),
          changed(changedText),
          slot(lag)
    {
        // The OID is copied into a fixed MAX_OID_LEN array, so a longer literal is rejected at
        // compile time.
        static_assert(N <= MAX_OID_LEN, "OID too long");
        for (std::size_t i = 0; i < N; ++i)
        {
            scalarOid[i] = oidIn[i];
        }
        current.value = Traits::Initial();
    }
};

template <typename Traits>
bool update_user_context_from_monitoring(ScalarContext<Traits>& context, const RequestKey& key = {})
{
    // With the default key, requestId is -1, so the per-PDU check is skipped and only the change
    // stamp decides whether to copy.
    return context.current.Refresh(
        Traits::CellOf(*context.monitoringValues, context.slot), key,
        [&] { Traits::LogRefresh(context.changed, context.slot); },
        [](const auto& record, MibValue& value) { value = Traits::Convert(record); });
}

template <typename Traits>
void RegisterScalar(ScalarContext<Traits>& context, Netsnmp_Node_Handler* handler)
{
    DEBUGMSGTL((context.name, "Initializing\n"));
    netsnmp_register_scalar(netsnmp_create_handler_registration(context.name, handler, context.scalarOid.data(),
                                                                context.scalarOidLength, HANDLER_CAN_RONLY));
    context.monitoringValues = &MonitoringStore();
    context.current.value = Traits::Initial();
    // Resetting the stamp to its sentinel makes the first request copy from the store even if the
    // cell never changed.
    context.current.stamp = Stamp::min();
    DEBUGMSGTL((context.name, "Done initializing.\n"));
    Qor::Monitoring::SnmpLog(LOG_INFO, "%s Done initializing.\n", context.name);
}

template <typename Traits>
int HandleScalar(ScalarContext<Traits>& context, netsnmp_agent_request_info* requestInfo,
                 netsnmp_request_info* requests)
{
    // The refresh runs before the mode check, so even a rejected request may copy and log.
    update_user_context_from_monitoring(context, KeyOf(requestInfo));
    if (requestInfo->mode != MODE_GET)
    {
        Qor::Monitoring::SnmpLog(LOG_ERR, "unknown mode (%d) in handle_%s\n", requestInfo->mode, context.name);
        return SNMP_ERR_GENERR;
    }
    // Every varbind of the batch gets the same cached value.
    for (netsnmp_request_info* request = requests; request != nullptr; request = request->next)
    {
        SetValue(request, context.current.value);
    }
    return SNMP_ERR_NOERROR;
}

// Refresh lines; the texts are the objects' own.
inline void LogChanged(const char* changed, std::size_t)
{
    Qor::Monitoring::SnmpLog(LOG_INFO, "%s.\n", changed);
}
inline void LogLAGChanged(const char* changed, std::size_t lag)
{
    // The LAG index is cast to long to match %ld; for example, lag 2 with text "name" logs
    // "lAGInterfaceMetrics[2] has changed (name).".
    Qor::Monitoring::SnmpLog(LOG_INFO, "lAGInterfaceMetrics[%ld] has changed (%s).\n", static_cast<long>(lag), changed);
}

} // namespace Qor::Snmp

// The entry points every scalar has, around its context global.
#define QOR_SNMP_SCALAR_ENTRY_POINTS(name, context)                                                                    \
    int handle_##name(netsnmp_mib_handler*, netsnmp_handler_registration*, netsnmp_agent_request_info* requestInfo,    \
                      netsnmp_request_info* requests)                                                                  \
    {                                                                                                                  \
        return Qor::Snmp::HandleScalar(context, requestInfo, requests);                                                \
    }                                                                                                                  \
    void init_##name()                                                                                                 \
    {                                                                                                                  \
        Qor::Snmp::RegisterScalar(context, handle_##name);                                                             \
    }
