// Side channel of the switch backend stand-in: tests script its answers and
// read back the calls it received. Served on its own port, never on the
// switch API port.

namespace cpp Qor.StandIns.SwitchBackend.ControlApi

// What the stand-in does with a call whose service and method match.
enum FaultKind_t {
  // Answer normally (after DelayMs, when set).
  Normal = 0,
  // Reply with the method's declared Fault_t: ErrCode = Code, What = Text.
  Fault = 1,
  // Reply with an application exception of type Code and message Text.
  ApplicationException = 2,
  // Reply with a result that holds neither a value nor a fault.
  NoResult = 3,
  // Read the call and never answer it (until the peer goes or the stand-in stops).
  NeverAnswer = 4,
  // Carry the call out, send the first half of the reply, then close the connection.
  CloseMidReply = 5
}

struct FaultSpec_t {
  1: FaultKind_t Kind,
  2: i32 Code,
  3: string Text,
  // Waited before acting, whatever the kind.
  4: i32 DelayMs,
  // Number of calls the fault applies to; 0 means every call until cleared.
  5: i32 Times
}

struct CallRecord_t {
  // Order of arrival, from 1.
  1: i64 Sequence,
  2: string Service,
  3: string Method,
  // "name=value" per argument, in declaration order, separated by ", ".
  4: binary Arguments,
  // Distinct per TCP connection, from 1.
  5: i64 ConnectionId,
  // What the stand-in did: "answered", "fault", "application exception", ...
  6: string Outcome
}

exception ControlError_t {
  1: string What
}

service SwitchBackendControl {
  // Method "*" matches every method of the service.
  void SetFault(1: string serviceName, 2: string methodName, 3: FaultSpec_t fault) throws (1: ControlError_t err),
  void ClearFault(1: string serviceName, 2: string methodName),
  void ClearAllFaults(),
  // Calls with a sequence above afterSequence, oldest first.
  list<CallRecord_t> GetJournal(1: i64 afterSequence),
  void ClearJournal(),
  // Back to the start-up state of every service; faults and journal stay.
  void ResetState()
}
