// Switch API: VLANs.
namespace cpp QorSwitchApi

enum MulticastFloodPolicy_t {
  Flood = 0,
  DropUnknown = 1,
  DropAll = 2,
  __LAST__ = 3
}

struct VlanProp_t {
  1: optional MulticastFloodPolicy_t MulticastFloodPolicy
}

struct VlanDesc_t {
  1: i16 VlanId,
  2: VlanProp_t VlanProperties,
  3: list<string> IfList
}
