#pragma once

#include "Qor/Snmp/MibValue.h"
#include "Qor/Snmp/PortColumns.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/EthernetInterfaceMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/LLDPInfoMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/PRSInterfaceMetric.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Metrics/PTPMetric.h"

#include <array>

namespace Qor::Snmp
{

namespace Metrics = Qor::ZarnUboSwitch::Domain::Dto::Metrics;

// Row records: element c is column c; column 1 (the index) is set by the table.
using EthernetInterfacesRow = std::array<MibValue, 42>;
using PRSInterfacesRow = std::array<MibValue, 78>;
using LAGEthernetPortsRow = std::array<MibValue, 38>;
using PTPsRow = std::array<MibValue, 6>;
using HardwareInfosRow = std::array<MibValue, 12>;

EthernetInterfacesRow data_access_to_generated(const Metrics::EthernetInterfaceMetric& record);
PRSInterfacesRow data_access_to_generated(const Metrics::PRSInterfaceMetric& record);
LAGEthernetPortsRow data_access_to_generated(const Metrics::EthernetMetric& port);
PTPsRow data_access_to_generated(const Metrics::PTPMetric& record);
HardwareInfosRow data_access_to_generated(const Metrics::LLDPInfoMetric& record);

// Columns 2 to 5 of the interface tables: name, status, VLAN id, VLAN list.
template <typename Row>
void ConvertInterfaceColumns(const Metrics::InterfaceMetric& record, Row& row)
{
    row[2] = TextValue(record.InterfaceName, 20);
    row[3] = IntegerValue(record.InterfaceStatus);
    row[4] = IntegerValue(record.InterfaceVlanId);
    row[5] = TextValue(record.InterfaceVlanIds, 100);
}

} // namespace Qor::Snmp
