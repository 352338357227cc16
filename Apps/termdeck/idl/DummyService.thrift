// Console-only test service: one call that only checks the round trip.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

service DummyService {
  void Run() throws (1: SwitchApi.Fault_t exp)
}
