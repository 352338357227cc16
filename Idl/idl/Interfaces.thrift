// Switch API: interfaces of every kind.
include "SwitchApi.thrift"
include "PortTypes.thrift"

namespace cpp QorSwitchApi

service Interfaces {
  list<string> GetIfList(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  map<string, PortTypes.IfInfo_t> GetInfo(1: SwitchApi.Header_t header, 2: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  map<string, list<PortTypes.EthCnt_t>> GetCnt(1: SwitchApi.Header_t header, 2: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  map<string, list<PortTypes.EthStat_t>> GetStats(1: SwitchApi.Header_t header, 2: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  string GetMainMacAddr(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  map<string, string> GetMacAddr(1: SwitchApi.Header_t header, 2: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  void SetDescription(1: SwitchApi.Header_t header, 2: string IfName, 3: string Description) throws (1: SwitchApi.Fault_t exp),
  void SetStatus(1: SwitchApi.Header_t header, 2: list<string> IfList, 3: PortTypes.IfStatus_t status) throws (1: SwitchApi.Fault_t exp),
  void SetVID(1: SwitchApi.Header_t header, 2: list<string> IfList, 3: i16 vid) throws (1: SwitchApi.Fault_t exp),
  void SetIpConfig(1: SwitchApi.Header_t header, 2: string IfName, 3: PortTypes.IfIpConfig_t IfIp) throws (1: SwitchApi.Fault_t exp),
  void AddToVlan(1: SwitchApi.Header_t header, 2: list<string> IfList, 3: i16 vid) throws (1: SwitchApi.Fault_t exp),
  void RemoveFromVlan(1: SwitchApi.Header_t header, 2: list<string> IfList, 3: i16 vid) throws (1: SwitchApi.Fault_t exp),
  void Delete(1: SwitchApi.Header_t header, 2: list<string> IfList) throws (1: SwitchApi.Fault_t exp),
  void DeleteAll(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
