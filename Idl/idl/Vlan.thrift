// Switch API: VLANs.
include "SwitchApi.thrift"
include "VlanTypes.thrift"

namespace cpp QorSwitchApi

service Vlan {
  void Add(1: SwitchApi.Header_t header, 2: i16 VlanId, 3: VlanTypes.VlanProp_t prop) throws (1: SwitchApi.Fault_t exp),
  void SetProperties(1: SwitchApi.Header_t header, 2: i16 VlanId, 3: VlanTypes.VlanProp_t prop) throws (1: SwitchApi.Fault_t exp),
  void Delete(1: SwitchApi.Header_t header, 2: list<i16> VlanIdList) throws (1: SwitchApi.Fault_t exp),
  void DeleteAll(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  list<VlanTypes.VlanDesc_t> GetDesc(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
