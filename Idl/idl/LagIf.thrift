// Switch API: link-aggregation groups.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

service LagIf {
  void Configure(1: SwitchApi.Header_t header, 2: string lagName, 3: list<string> EthList) throws (1: SwitchApi.Fault_t exp)
}
