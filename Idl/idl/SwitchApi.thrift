// Switch API: types shared by every service.
namespace cpp QorSwitchApi

enum Status_t {
  Failed = -1,
  Success = 0
}

enum ErrorCode_t {
  NoError = 0,
  UnknownError = 1,
  SystemError = 2,
  InvalidArgument = 3,
  RuntimeError = 4,
  TimeOut = 5,
  NotFound = 6,
  NotConfigured = 7,
  NotImplemented = 8,
  OutOfRange = 9,
  AlreadyInUse = 10,
  __LAST__ = 11
}

// Call header, argument 1 of every operation.
struct Header_t {
  1: optional string Token
}

// The one exception every operation declares.
exception Fault_t {
  1: ErrorCode_t ErrCode,
  2: string What
}

struct IPAddress_t {
  1: bool bIpv6,
  2: string Address
}
