// Switch API: port mirroring.
include "SwitchApi.thrift"
include "HardwareTypes.thrift"

namespace cpp QorSwitchApi

service Mirroring {
  void Add(1: SwitchApi.Header_t header, 2: HardwareTypes.MirroringSession_t desciption) throws (1: SwitchApi.Fault_t exp),
  list<HardwareTypes.MirroringSession_t> GetAll(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void Delete(1: SwitchApi.Header_t header, 2: string name) throws (1: SwitchApi.Fault_t exp),
  void DeleteAll(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
