// Switch API: Ethernet ports.
include "SwitchApi.thrift"
include "PortTypes.thrift"

namespace cpp QorSwitchApi

service Ethernet {
  void Configure(1: SwitchApi.Header_t header, 2: PortTypes.EthConfig_t Config, 3: list<string> EthList) throws (1: SwitchApi.Fault_t exp),
  list<PortTypes.EthInfo_t> GetEthInfo(1: SwitchApi.Header_t header, 2: list<string> EthList) throws (1: SwitchApi.Fault_t exp),
  list<PortTypes.HwDesc_t> GetHardwareDesc(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
