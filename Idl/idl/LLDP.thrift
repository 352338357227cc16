// Switch API: LLDP.
include "SwitchApi.thrift"
include "LldpTypes.thrift"

namespace cpp QorSwitchApi

service LLDP {
  void SetConfig(1: SwitchApi.Header_t header, 2: LldpTypes.lldpConfig_t config) throws (1: SwitchApi.Fault_t exp),
  LldpTypes.lldpConfig_t GetConfig(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  list<LldpTypes.lldpInfo_t> GetInfo(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
