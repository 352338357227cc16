// Switch API: virtual interfaces.
include "SwitchApi.thrift"
include "PortTypes.thrift"

namespace cpp QorSwitchApi

service VirtualInterfaces {
  void Configure(1: SwitchApi.Header_t header, 2: string interfaceName, 3: PortTypes.IfIpConfig_t ipConfig, 4: i16 vid) throws (1: SwitchApi.Fault_t exp)
}
