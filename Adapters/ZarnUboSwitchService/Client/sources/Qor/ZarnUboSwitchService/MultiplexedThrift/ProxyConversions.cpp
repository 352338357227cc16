/*
 * Defines the ToWire and FromWire overloads that the header declares, by expanding the same three
 * type lists with local macros that write each body. Argument types convert through their
 * converter's ToGenerated, enumeration types through ToGeneratedEnum, and reply types back through
 * FromGenerated. Declarations and definitions come from one set of lists, so adding an entry
 * yields both, and the converter named in that entry must offer the matching static member or the
 * build stops here. Any type absent from the lists falls to the header's pass-through templates
 * instead.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ProxyConversions.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/CageInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConfigFileConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthCntConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EthStatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwDescConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HwInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/LldpInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/GuidConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/IPAddressConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/TaskConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteKeyConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/MirroringSessionConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatFlowConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NattingInfoConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PTPConfigConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsParamConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsStateConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SystemTemperaturesConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanDescConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanPropConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VoltagesConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace ::Qor::ZarnUboSwitchService::Service::Serialization::Thrift;

// Each argument entry supplies the wire type, the domain type and the converter. The WireTag<Wire>
// parameter carries nothing at run time; it only picks this overload by the generated parameter's
// type, so two entries with one domain type but different wire types do not collide.
#define QOR_DEFINE_TO_WIRE(Wire, Domain, Converter)                                                                    \
    Wire ToWire(const Domain& value, WireTag<Wire>)                                                                    \
    {                                                                                                                  \
        return Converter::ToGenerated(value);                                                                          \
    }
// Enumerations take the same shape but go through ToGeneratedEnum. A (wire, domain) pair listed
// both here and among the argument types would define one signature twice, so each pair belongs in
// one list only.
#define QOR_DEFINE_TO_WIRE_ENUM(Wire, Domain, Converter)                                                               \
    Wire ToWire(const Domain& value, WireTag<Wire>)                                                                    \
    {                                                                                                                  \
        return Converter::ToGeneratedEnum(value);                                                                      \
    }
// Reply conversions overload on the wire type alone, with no tag, so each wire reply type may
// appear only once in the result list and maps to exactly one domain type.
#define QOR_DEFINE_FROM_WIRE(Domain, Wire, Converter)                                                                  \
    Domain FromWire(const Wire& value)                                                                                 \
    {                                                                                                                  \
        return Converter::FromGenerated(value);                                                                        \
    }
// The order of these expansions does not matter, since every function they define is already
// declared by the header.
QOR_WIRE_ARGUMENT_TYPES(QOR_DEFINE_TO_WIRE)
QOR_WIRE_ENUM_TYPES(QOR_DEFINE_TO_WIRE_ENUM)
QOR_WIRE_RESULT_TYPES(QOR_DEFINE_FROM_WIRE)

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
