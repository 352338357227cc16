// Switch API: multicast routes.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

struct McRouteKey_t {
  1: SwitchApi.IPAddress_t IpSrc,
  2: SwitchApi.IPAddress_t IpDst,
  3: i16 VlanId
}

struct McRoute_t {
  1: McRouteKey_t Key,
  2: list<string> IfList,
  3: optional string Description
}
