// Switch API: NAT configurations and flows.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

enum FlowDirection_t {
  In = 0,
  Out = 1
}

enum NatFlowStatus_t {
  Enabling = 0,
  Enabled = 1,
  Timeout = 2
}

struct OutFlow_t {
  1: SwitchApi.IPAddress_t DestinationIp,
  2: i16 IncommingVlanId
}

struct InFlow_t {
  1: SwitchApi.IPAddress_t DestinationIp,
  2: i16 DestinationPort,
  3: SwitchApi.IPAddress_t NewDestinationIp,
  4: string NextHop
}

struct NatFlow_t {
  1: FlowDirection_t FlowDirection,
  2: InFlow_t InFlow,
  3: OutFlow_t OutFlow,
  4: optional NatFlowStatus_t Status
}

struct Nat_t {
  1: string Name,
  2: string PublicInterface,
  3: i16 InnerVlanId
}

struct NattingInfo_t {
  1: list<Nat_t> Nats,
  2: list<NatFlow_t> Flows
}
