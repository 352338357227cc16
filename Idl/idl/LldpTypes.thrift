// Switch API: LLDP settings and learnt TLVs.
namespace cpp QorSwitchApi

enum lldpTlvType_t {
  EndOfLLDPU = 0,
  ChassisId = 1,
  PortId = 2,
  TimeToLive = 3,
  PortDescription = 4,
  SystemName = 5,
  SystemDescription = 6,
  SystemCapabilities = 7,
  ManagementAddress = 8,
  CustomTlv = 127,
  CustomEEETlv = 128,
  __LAST__ = 129
}

enum lldpChassisIdTlvType_t {
  AliasChassis = 1,
  AliasInterface = 2,
  AliasPort = 3,
  MacAddress = 4,
  NetworkAddress = 5,
  InterfaceName = 6,
  __LAST__ = 7
}

enum lldpPortIdTlvType_t {
  AliasInterface = 1,
  AliasPhysicalPort = 2,
  MacAddress = 3,
  NetworkAddress = 4,
  InterfaceName = 5,
  __LAST__ = 6
}

struct lldpConfig_t {
  1: optional string SystemName,
  2: optional string SystemDescr,
  3: optional string ManagementIP,
  4: optional string ChassisId,
  5: optional i32 TTL
}

struct lldpInfo_t {
  1: string IfName,
  2: map<i8, binary> Tlv
}
