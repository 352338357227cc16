// Switch API: operations on the appliance as a whole.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

enum ModuleVersion_t {
  Application = 0,
  API = 1,
  Package = 2,
  __LAST__ = 3
}

service GeneralPurpose {
  string GetVersion(1: SwitchApi.Header_t header, 2: ModuleVersion_t mod = ModuleVersion_t.Application) throws (1: SwitchApi.Fault_t exp),
  binary GetUniqueId(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void BoardUpdater(1: SwitchApi.Header_t header, 2: string updateFilePath) throws (1: SwitchApi.Fault_t exp),
  void Reboot(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void DumpCurrentConfigToLog(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  string DumpCurrentConfig(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  i64 GetUserFlags(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void SetUserFlags(1: SwitchApi.Header_t header, 2: i64 Flags) throws (1: SwitchApi.Fault_t exp)
}
