// Switch API: precision time protocol.
namespace cpp QorSwitchApi

enum PTPPacketType_t {
  Unknown = -1,
  Disabled = 0,
  IEEE = 1,
  UDP = 2,
  __LAST__ = 3
}

enum PTPClockMode_t {
  Unknown = -1,
  Transparent = 0,
  Boundary = 1,
  Master = 2,
  Slave = 3,
  __LAST__ = 4
}

enum PTPProfile_t {
  IEEE_1588_2008 = 0,
  AES67_2015 = 1,
  SMPTE_2059 = 2,
  INTEROP_DEFAULT_AES_SMPTE = 3,
  INTEROP_AES_SMPTE = 4
}

struct PTPTimeStamp_t {
  1: i32 NanoSec,
  2: i64 Sec,
  3: i32 FracNs
}

struct PTPConfig_t {
  1: i8 Domain,
  2: PTPPacketType_t PacketType,
  3: PTPClockMode_t ClockMode,
  4: list<string> IfList,
  5: optional list<string> SlaveIfList,
  6: optional PTPProfile_t Profile
}
