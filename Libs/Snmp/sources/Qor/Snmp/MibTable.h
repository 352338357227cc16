/*
 * Serves read-only tables from the monitoring store through net-snmp table data sets.
 * InitializeTable creates a data set with one integer index and takes the column types from row
 * 0's initial values. It then registers the data set and lets createRows add the rows. Each row's
 * data-set values are written once there, while later GETs are answered from the context's per-row
 * CellCopy cache. HandleTable refreshes a requested row at most once per request PDU, keyed by
 * RequestKey, and serves column 1 from indexes and higher columns from the cache. ShutdownTable
 * undoes the registration and frees the data set.
 */
#pragma once

#include "Qor/Monitoring/SnmpLogMutex.h"
#include "Qor/Snmp/MibRequest.h"

#include <array>
#include <cstddef>

namespace Qor::Snmp
{

// The shared read path of every table. Traits give the row and column counts,
// the store cell of a row, the conversion of its record into columns 2 and up,
// and the refresh log line. One context type per Traits; the LAG port tables
// share theirs and differ by the store slot they read.
template <typename Traits>
struct TableContext
{
    static constexpr std::size_t Rows = Traits::Rows;
    static constexpr std::size_t Columns = Traits::Columns;
    using RowValues = std::array<MibValue, Columns + 1>; // [c] is column c

    const char* name;
    std::array<oid, MAX_OID_LEN> tableOid{};
    std::size_t tableOidLength = 0;
    std::size_t slot = 0; // which store record a LAG port table reads
    Store* monitoringValues = nullptr;
    // One cached row per store row, each with its own change stamp, so a GET refreshes only the
    // rows it touches.
    std::array<CellCopy<RowValues>, Rows> rows{};
    // Value of column 1 for each row; InitializeRows sets it to the row number.
    std::array<long, Rows> indexes{};
    netsnmp_table_data_set* dataSet = nullptr;
    netsnmp_handler_registration* registration = nullptr;

    template <std::size_t N>
    TableContext(const char* tableName, const oid (&tableOidIn)[N], std::size_t storeSlot = 0)
        : name(tableName),
          tableOidLength(N),
          slot(storeSlot)
    {
        static_assert(N <= MAX_OID_LEN, "OID too long");
        for (std::size_t i = 0; i < N; ++i)
        {
            tableOid[i] = tableOidIn[i];
        }
    }
};

// Traits::Convert fills columns 2 and up; column 1 is written after it, so it always holds the row
// number whatever Convert put there.
template <typename Traits>
void ConvertRow(const TableContext<Traits>& context, const typename Traits::Record& record, std::size_t row,
                typename TableContext<Traits>::RowValues& values)
{
    Traits::Convert(record, row, values);
    values[1] = IntegerValue(static_cast<long long>(row));
}

// Column types and initial values: the conversion of an empty record, texts
// as one blank and addresses as 0.0.0.0, then the table's own initial values.
template <typename Traits>
typename TableContext<Traits>::RowValues InitialRow(const TableContext<Traits>& context, std::size_t row)
{
    typename TableContext<Traits>::RowValues values{};
    // Converting a default-constructed record yields each column's type, which InitializeTable
    // later uses for the whole table.
    ConvertRow(context, typename Traits::Record{}, row, values);
    for (std::size_t column = 2; column < values.size(); ++column)
    {
        // Byte columns get blanks: an octet string becomes one space of length 1 and an IpAddress
        // becomes 0.0.0.0. Integer columns keep what the empty record converted to.
        if (values[column].IsBytes())
        {
            values[column] = BlankValue(values[column].type);
        }
    }
    Traits::AdjustInitial(values);
    return values;
}

// Brings row `row` up to date; returns whether it copied from the store.
template <typename Traits>
bool update_user_context_from_monitoring(TableContext<Traits>& context, std::size_t row, const RequestKey& key = {})
{
    // The cell is chosen by both slot and row, so LAG port tables sharing one Traits read
    // different store records.
    const auto& cell = Traits::CellOf(*context.monitoringValues, context.slot, row);
    return context.rows[row].Refresh(
        cell, key, [&] { Traits::LogRefresh(context.slot, row); },
        [&](const typename Traits::Record& record, typename TableContext<Traits>::RowValues& values)
        { ConvertRow(context, record, row, values); });
}

template <typename Traits>
void InitializeRows(TableContext<Traits>& context)
{
    for (std::size_t row = 0; row < Traits::Rows; ++row)
    {
        context.rows[row].value = InitialRow(context, row);
        // The sentinel stamp makes the first GET of each row copy from the store.
        context.rows[row].stamp = Stamp::min();
        context.indexes[row] = static_cast<long>(row);

        netsnmp_table_row* tableRow = netsnmp_create_table_data_row();
        long index = static_cast<long>(row);
        // The index varbind carries the row number as an ASN_INTEGER of sizeof(long) bytes, so row
        // 0 gets index 0.
        snmp_varlist_add_variable(&tableRow->indexes, nullptr, 0, ASN_INTEGER, reinterpret_cast<const u_char*>(&index),
                                  sizeof(index));
        // Column 1 is stored too, so a walk finds every column of every row.
        for (std::size_t column = 1; column <= Traits::Columns; ++column)
        {
            const MibValue& value = context.rows[row].value[column];
            netsnmp_set_row_column(tableRow, static_cast<unsigned int>(column), value.type, value.Data(), value.Size());
        }
        netsnmp_table_dataset_add_row(context.dataSet, tableRow);
    }
}

template <typename Traits, typename CreateRows>
void InitializeTable(TableContext<Traits>& context, Netsnmp_Node_Handler* handler, const char* entryName,
                     CreateRows&& createRows)
{
    // The store is bound before createRows or any request, since every refresh dereferences it.
    context.monitoringValues = &MonitoringStore();
    context.dataSet = netsnmp_create_table_data_set(context.name);
    context.dataSet->table->store_indexes = 1;
    DEBUGMSGTL((entryName, "adding indexes to table %s\n", context.name));
    netsnmp_table_set_add_indexes(context.dataSet, ASN_INTEGER, 0);
    DEBUGMSGTL((entryName, "adding column types to table %s\n", context.name));
    // Column types come from row 0's initial values, so every row is expected to convert to the
    // same types.
    const auto initial = InitialRow(context, 0);
    for (std::size_t column = 1; column <= Traits::Columns; ++column)
    {
        // Each default-row entry only declares a column's ASN type, with flag 0 and no default
        // data.
        netsnmp_table_set_add_default_row(context.dataSet, static_cast<unsigned int>(column), initial[column].type, 0,
                                          nullptr, 0);
    }
    // Read-only: the library answers a SET with notWritable.
    context.registration = netsnmp_create_handler_registration(context.name, handler, context.tableOid.data(),
                                                               context.tableOidLength, HANDLER_CAN_RONLY);
    netsnmp_register_table_data_set(context.registration, context.dataSet, nullptr);
    // Rows are created only after registration, with the store already bound.
    createRows(context);
    DEBUGMSGTL((entryName, "Initializing Done.\n"));
    Qor::Monitoring::SnmpLog(LOG_INFO, "%s Initializing Done.\n", entryName);
}

template <typename Traits>
int HandleTable(TableContext<Traits>& context, netsnmp_agent_request_info* requestInfo, netsnmp_request_info* requests)
{
    // Any mode other than GET returns success without touching the varbinds.
    if (requestInfo->mode != MODE_GET)
    {
        return SNMP_ERR_NOERROR;
    }
    // One key serves the whole batch, so several varbinds of one PDU on the same row refresh it
    // once and all see the same collection.
    const RequestKey key = KeyOf(requestInfo);
    for (netsnmp_request_info* request = requests; request != nullptr; request = request->next)
    {
        netsnmp_table_request_info* tableInfo = netsnmp_extract_table_info(request);
        netsnmp_table_row* row = netsnmp_extract_table_row(request);
        // Varbinds that the table helper could not match to a row, or that are already answered,
        // are left as they are.
        if (tableInfo == nullptr || row == nullptr || request->processed)
        {
            continue;
        }
        // The index is read from the row's stored index list, falling back to the index parsed
        // from the request.
        const netsnmp_variable_list* indexVar = row->indexes != nullptr ? row->indexes : tableInfo->indexes;
        if (indexVar == nullptr || indexVar->val.integer == nullptr)
        {
            continue;
        }
        const long index = *indexVar->val.integer;
        // Valid indexes run from 0 to Rows-1. With Rows 4, index 4 is logged and the handler
        // returns at once, so later varbinds in this batch are not reached by this loop.
        if (index < 0 || index > static_cast<long>(Traits::Rows) - 1)
        {
            Qor::Monitoring::SnmpLog(LOG_INFO, "index (%ld/%d) of out range\n", index, static_cast<int>(Traits::Rows));
            return SNMP_ERR_NOERROR;
        }
        const auto rowIndex = static_cast<std::size_t>(index);
        update_user_context_from_monitoring(context, rowIndex, key);
        const unsigned int column = tableInfo->colnum;
        // Column 1 comes from indexes rather than from the cached row.
        if (column == 1)
        {
            SetValue(request, IntegerValue(context.indexes[rowIndex]));
        }
        else if (column >= 2 && column <= Traits::Columns)
        {
            SetValue(request, context.rows[rowIndex].value[column]);
        }
        else
        {
            // Column 0, or any column above Columns, reads as noSuchObject.
            netsnmp_set_request_error(requestInfo, request, SNMP_NOSUCHOBJECT);
        }
    }
    return SNMP_ERR_NOERROR;
}

// Unregisters the table before its data set is freed, so no request reaches
// freed rows.
template <typename Traits>
void ShutdownTable(TableContext<Traits>& context)
{
    // A null data set means the table was never initialized or is already shut down, so a second
    // call does nothing.
    if (context.dataSet == nullptr)
    {
        return;
    }
    netsnmp_unregister_auto_data_table(context.dataSet, nullptr);
    if (context.registration != nullptr)
    {
        netsnmp_unregister_handler(context.registration);
        context.registration = nullptr;
    }
    netsnmp_delete_table_data_set(context.dataSet);
    context.dataSet = nullptr;
}

} // namespace Qor::Snmp

// The entry points every table has, around its context global.
#define QOR_SNMP_TABLE_ENTRY_POINTS(name, context, createRows)                                                         \
    int name##_handler(netsnmp_mib_handler*, netsnmp_handler_registration*, netsnmp_agent_request_info* requestInfo,   \
                       netsnmp_request_info* requests)                                                                 \
    {                                                                                                                  \
        return Qor::Snmp::HandleTable(context, requestInfo, requests);                                                 \
    }                                                                                                                  \
    void initialize_table_##name()                                                                                     \
    {                                                                                                                  \
        Qor::Snmp::InitializeTable(context, name##_handler, "initialize_table_" #name,                                 \
                                   [](decltype(context)& c) { createRows(c); });                                       \
    }                                                                                                                  \
    void init_##name()                                                                                                 \
    {                                                                                                                  \
        initialize_table_##name();                                                                                     \
    }                                                                                                                  \
    void shutdown_##name()                                                                                             \
    {                                                                                                                  \
        Qor::Snmp::ShutdownTable(context);                                                                             \
    }
