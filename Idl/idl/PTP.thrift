// Switch API: precision time protocol.
include "SwitchApi.thrift"
include "PtpTypes.thrift"

namespace cpp QorSwitchApi

service PTP {
  void SetConfig(1: SwitchApi.Header_t header, 2: PtpTypes.PTPConfig_t config) throws (1: SwitchApi.Fault_t exp),
  void AddInterfaces(1: SwitchApi.Header_t header, 2: i8 Domain, 3: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  void RemoveInterfaces(1: SwitchApi.Header_t header, 2: i8 Domain, 3: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  void DelConfig(1: SwitchApi.Header_t header, 2: i8 Domain) throws (1: SwitchApi.Fault_t exp),
  list<PtpTypes.PTPConfig_t> GetConfig(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
