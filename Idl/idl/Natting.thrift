// Switch API: NAT.
include "SwitchApi.thrift"
include "NatTypes.thrift"

namespace cpp QorSwitchApi

service Natting {
  void Add(1: SwitchApi.Header_t header, 2: NatTypes.Nat_t nat) throws (1: SwitchApi.Fault_t exp),
  void Delete(1: SwitchApi.Header_t header, 2: string natName) throws (1: SwitchApi.Fault_t exp),
  void AddFlow(1: SwitchApi.Header_t header, 2: NatTypes.NatFlow_t route, 3: binary UserId, 4: bool Persistent, 5: i16 TTL = 120) throws (1: SwitchApi.Fault_t exp),
  void DeleteByFlow(1: SwitchApi.Header_t header, 2: list<NatTypes.NatFlow_t> routeList, 3: binary UserId) throws (1: SwitchApi.Fault_t exp),
  void DeleteByUserId(1: SwitchApi.Header_t header, 2: list<binary> UserIdList) throws (1: SwitchApi.Fault_t exp),
  void DeleteAllFlows(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void DeleteAll(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void KeepAlive(1: SwitchApi.Header_t header, 2: list<binary> UserIdList) throws (1: SwitchApi.Fault_t exp),
  NatTypes.NattingInfo_t GetInfos(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
