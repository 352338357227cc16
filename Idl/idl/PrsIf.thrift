// Switch API: protection-switching interfaces.
include "SwitchApi.thrift"
include "PortTypes.thrift"

namespace cpp QorSwitchApi

service PrsIf {
  void Configure(1: SwitchApi.Header_t header, 2: string prsName, 3: string primaryIf, 4: string secondaryIf) throws (1: SwitchApi.Fault_t exp),
  void SetParam(1: SwitchApi.Header_t header, 2: list<string> prsList, 3: PortTypes.PrsParam_t param) throws (1: SwitchApi.Fault_t exp),
  map<string, PortTypes.PrsParam_t> GetParam(1: SwitchApi.Header_t header, 2: list<string> prsList) throws (1: SwitchApi.Fault_t exp),
  map<string, PortTypes.PrsState_t> GetStatus(1: SwitchApi.Header_t header, 2: list<string> prsList) throws (1: SwitchApi.Fault_t exp),
  void ForcePath(1: SwitchApi.Header_t header, 2: list<string> prsList, 3: PortTypes.PrsPath_t path) throws (1: SwitchApi.Fault_t exp),
  void Reset(1: SwitchApi.Header_t header, 2: list<string> prsList) throws (1: SwitchApi.Fault_t exp)
}
