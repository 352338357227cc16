// Switch API: multicast routes.
include "SwitchApi.thrift"
include "McRouteTypes.thrift"

namespace cpp QorSwitchApi

service McRoute {
  void Add(1: SwitchApi.Header_t header, 2: McRouteTypes.McRoute_t route, 3: binary UserId, 4: bool Persistent, 5: i16 TTL = 120) throws (1: SwitchApi.Fault_t exp),
  void KeepAlive(1: SwitchApi.Header_t header, 2: list<binary> UserIdList) throws (1: SwitchApi.Fault_t exp),
  void SetDescription(1: SwitchApi.Header_t header, 2: McRouteTypes.McRouteKey_t route, 3: string Description) throws (1: SwitchApi.Fault_t exp),
  void DeleteByRoute(1: SwitchApi.Header_t header, 2: list<McRouteTypes.McRoute_t> routeList, 3: binary UserId) throws (1: SwitchApi.Fault_t exp),
  void DeleteByUserId(1: SwitchApi.Header_t header, 2: list<binary> UserIdList) throws (1: SwitchApi.Fault_t exp),
  void DeleteAll(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  list<McRouteTypes.McRoute_t> GetAllRoutes(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp)
}
