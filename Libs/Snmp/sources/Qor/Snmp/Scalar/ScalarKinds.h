/*
 * Supplies the Traits types that ScalarContext is instantiated with. CountScalar, RecordScalar and
 * LAGScalar each give CellOf, Convert, Initial and LogRefresh. The first two read a fixed store
 * member chosen by a member pointer and ignore the slot, while LAGScalar indexes the LAG array by
 * the context's slot. The builder functions turn one record into a MibValue, cutting each text to
 * its field size, and the QOR_SNMP_BUILDER macro wraps each in a struct with a static Build so it
 * can be passed as a template type argument. The aliases at the end bind each object to its store
 * member, builder and initial integer.
 */
#pragma once

#include "Qor/Snmp/MibModule.h"
#include "Qor/Snmp/MibScalar.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Qor::Snmp
{

namespace Metrics = Qor::ZarnUboSwitch::Domain::Dto::Metrics;

// Value builders of the text scalars.
inline MibValue current_config_name_data_access_to_generated(const Metrics::ConfigMetric& r)
{
    // The configuration name is cut to 50 bytes, while the LLDP texts below are cut to 20 and the
    // VLAN list to 100.
    return TextValue(r.Name, 50);
}
inline MibValue interface_name_data_access_to_generated(const Metrics::LAGInterfaceMetric& r)
{
    return TextValue(r.InterfaceName, 20);
}
inline MibValue interface_vlan_ids_data_access_to_generated(const Metrics::LAGInterfaceMetric& r)
{
    return TextValue(r.InterfaceVlanIds, 100);
}
inline MibValue chassis_id_data_access_to_generated(const Metrics::LLDPMetric& r)
{
    return TextValue(r.ChassisId, 20);
}
inline MibValue manufacturer_data_access_to_generated(const Metrics::LLDPMetric& r)
{
    return TextValue(r.Manufacturer, 20);
}
inline MibValue device_name_data_access_to_generated(const Metrics::LLDPMetric& r)
{
    return TextValue(r.DeviceName, 20);
}
inline MibValue ip_management_address_data_access_to_generated(const Metrics::LLDPMetric& r)
{
    // A management address that does not parse as dotted IPv4 publishes 0.0.0.0.
    return AddressValue(r.IPManagementAddress);
}
inline MibValue device_version_data_access_to_generated(const Metrics::LLDPMetric& r)
{
    return TextValue(r.DeviceVersion, 20);
}
inline MibValue serial_number_data_access_to_generated(const Metrics::LLDPMetric& r)
{
    return TextValue(r.SerialNumber, 20);
}

// A count of entries of one store array, as Counter32.
template <auto Member>
struct CountScalar
{
    // Member points at a Store member, and the slot is ignored because each count scalar reads one
    // cell.
    static const auto& CellOf(Store& store, std::size_t) { return store.*Member; }
    // The cell's record must convert to long; counts above 4294967295 read as that maximum and
    // negatives read as 0.
    static MibValue Convert(long count) { return Counter32Value(count); }
    static MibValue Initial() { return Counter32Value(0); }
    // The lag argument is passed through, but LogChanged ignores it.
    static void LogRefresh(const char* changed, std::size_t lag) { LogChanged(changed, lag); }
};

// One value of a record cell (local LLDP, current configuration).
template <typename Record, auto Member, typename Builder, long InitialInteger = 0>
struct RecordScalar
{
    static const auto& CellOf(Store& store, std::size_t) { return store.*Member; }
    static MibValue Convert(const Record& record) { return Builder::Build(record); }
    static MibValue Initial()
    {
        const Record empty;
        MibValue value = Builder::Build(empty);
        // ConfigCurrentConfigState passes -1, so it reads -1 until the first copy from the store.
        return value.IsBytes() ? BlankValue(value.type) : IntegerValue(InitialInteger);
    }
    static void LogRefresh(const char* changed, std::size_t lag) { LogChanged(changed, lag); }
};

// One value of a LAG record; the context's slot is the LAG.
template <typename Builder, long InitialInteger = 0>
struct LAGScalar
{
    // The slot must be a valid index into lAGInterfaceMetrics; it is fixed when the context is
    // constructed.
    static const auto& CellOf(Store& store, std::size_t lag) { return store.lAGInterfaceMetrics[lag]; }
    static MibValue Convert(const Metrics::LAGInterfaceMetric& record) { return Builder::Build(record); }
    static MibValue Initial()
    {
        const Metrics::LAGInterfaceMetric empty;
        MibValue value = Builder::Build(empty);
        // Same rule as RecordScalar; the LAG status context type passes -1 as InitialInteger.
        return value.IsBytes() ? BlankValue(value.type) : IntegerValue(InitialInteger);
    }
    // The log line names the LAG by its slot.
    static void LogRefresh(const char* changed, std::size_t lag) { LogLAGChanged(changed, lag); }
};

inline MibValue config_state_value(const Metrics::ConfigMetric& r)
{
    return IntegerValue(r.State);
}
inline MibValue interface_status_value(const Metrics::LAGInterfaceMetric& r)
{
    return IntegerValue(r.InterfaceStatus);
}
inline MibValue interface_vlan_id_value(const Metrics::LAGInterfaceMetric& r)
{
    return IntegerValue(r.InterfaceVlanId);
}
inline MibValue interface_nb_ports_value(const Metrics::LAGInterfaceMetric& r)
{
    // The count is clamped in unsigned arithmetic before the cast, so a value above LLONG_MAX
    // cannot turn negative; 3000000000 reads 2147483647.
    return IntegerValue(static_cast<long long>(std::min<uint64_t>(r.InterfaceNbEthernetPorts, INT32_MAX)));
}

// The builders as types, for the scalar kinds below.
#define QOR_SNMP_BUILDER(fn)                                                                                           \
    struct fn##_builder                                                                                                \
    {                                                                                                                  \
        template <typename Record>                                                                                     \
        static MibValue Build(const Record& record)                                                                    \
        {                                                                                                              \
            return fn(record);                                                                                         \
        }                                                                                                              \
    };
// Each expansion defines a type named after the function with _builder appended, for example
// config_state_value_builder.
QOR_SNMP_BUILDER(current_config_name_data_access_to_generated)
QOR_SNMP_BUILDER(interface_name_data_access_to_generated)
QOR_SNMP_BUILDER(interface_vlan_ids_data_access_to_generated)
QOR_SNMP_BUILDER(chassis_id_data_access_to_generated)
QOR_SNMP_BUILDER(manufacturer_data_access_to_generated)
QOR_SNMP_BUILDER(device_name_data_access_to_generated)
QOR_SNMP_BUILDER(ip_management_address_data_access_to_generated)
QOR_SNMP_BUILDER(device_version_data_access_to_generated)
QOR_SNMP_BUILDER(serial_number_data_access_to_generated)
QOR_SNMP_BUILDER(config_state_value)
QOR_SNMP_BUILDER(interface_status_value)
QOR_SNMP_BUILDER(interface_vlan_id_value)
QOR_SNMP_BUILDER(interface_nb_ports_value)
#undef QOR_SNMP_BUILDER

using LLDPLocalChassisId =
    RecordScalar<Metrics::LLDPMetric, &Store::lLDPMetric, chassis_id_data_access_to_generated_builder>;
using LLDPLocalManufacturer =
    RecordScalar<Metrics::LLDPMetric, &Store::lLDPMetric, manufacturer_data_access_to_generated_builder>;
using LLDPLocalDeviceName =
    RecordScalar<Metrics::LLDPMetric, &Store::lLDPMetric, device_name_data_access_to_generated_builder>;
using LLDPLocalIPManagementAddress =
    RecordScalar<Metrics::LLDPMetric, &Store::lLDPMetric, ip_management_address_data_access_to_generated_builder>;
using LLDPLocalDeviceVersion =
    RecordScalar<Metrics::LLDPMetric, &Store::lLDPMetric, device_version_data_access_to_generated_builder>;
using LLDPLocalSerialNumber =
    RecordScalar<Metrics::LLDPMetric, &Store::lLDPMetric, serial_number_data_access_to_generated_builder>;
using ConfigCurrentConfigName = RecordScalar<Metrics::ConfigMetric, &Store::currentConfigMetric,
                                             current_config_name_data_access_to_generated_builder>;
using ConfigCurrentConfigState =
    RecordScalar<Metrics::ConfigMetric, &Store::currentConfigMetric, config_state_value_builder, -1>;

} // namespace Qor::Snmp

using qorSwitchZarnUboLAGInterfaceName_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LAGScalar<Qor::Snmp::interface_name_data_access_to_generated_builder>>;
using qorSwitchZarnUboLAGInterfaceStatus_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LAGScalar<Qor::Snmp::interface_status_value_builder, -1>>;
using qorSwitchZarnUboLAGInterfaceVlanId_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LAGScalar<Qor::Snmp::interface_vlan_id_value_builder>>;
using qorSwitchZarnUboLAGInterfaceVlanIds_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LAGScalar<Qor::Snmp::interface_vlan_ids_data_access_to_generated_builder>>;
using qorSwitchZarnUboLAGInterfaceNbEthernetPorts_user_context_s =
    Qor::Snmp::ScalarContext<Qor::Snmp::LAGScalar<Qor::Snmp::interface_nb_ports_value_builder>>;
