// Switch API: hardware monitoring.
include "SwitchApi.thrift"
include "HardwareTypes.thrift"

namespace cpp QorSwitchApi

service HwMonitoring {
  list<i32> CageTemperatures(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  list<i32> FanSpeed(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  HardwareTypes.Voltages_t PSUVoltage(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  string PicVersion(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  HardwareTypes.HwInfo_t BoardInfo(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  HardwareTypes.SystemTemperatures_t SystemTemperatures(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  list<HardwareTypes.CageInfo_t> CageStatus(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
