#pragma once

#include "Qor/ZarnUboSwitch/Domain/Monitoring/MonitoringValueThreadSafe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qor::Monitoring::MetricConverter
{

// Writes every one of the rowCount cells of a group: the record built from the
// entry at each position below the entry count, the default record after it.
// Returns the entry count, which may exceed the row count.
template <typename Record, typename Entry, typename Build>
int32_t WriteRows(const std::vector<Entry>& entries,
                  Qor::ZarnUboSwitch::Domain::Monitoring::MonitoringValueThreadSafe<Record>* cells,
                  std::size_t rowCount, Build build)
{
    for (std::size_t row = 0; row < rowCount; ++row)
    {
        cells[row].Value(row < entries.size() ? build(entries[row]) : Record());
    }
    return static_cast<int32_t>(entries.size());
}

} // namespace Qor::Monitoring::MetricConverter
