// Switch API: Ethernet port, interface and protection-switching types.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

enum EthMode_t {
  Unknown = 0,
  KR = 1,
  KR2 = 2,
  KR4 = 3,
  SGMII = 4,
  _1000BASE_X = 5,
  __LAST__ = 6
}

enum EthSpeed_t {
  Unknown = 0,
  S1G = 1,
  S10G = 2,
  S12_5G = 3,
  S20G = 4,
  S25G = 5,
  S40G = 6,
  S50G = 7,
  S100G = 8,
  __LAST__ = 9
}

enum EthFecType_t {
  Unknown = 0,
  FC_FEC = 1,
  Disable = 2,
  RS_FEC = 3,
  __LAST__ = 4
}

enum EthState_t {
  Unknown = -1,
  NotConfigured = 0,
  InReset = 1,
  LinkDown = 2,
  InitIntProgress = 3,
  LinkUp = 4,
  MacLinkDown = 5,
  Failure = 6,
  __LAST__ = 7
}

enum EthFailureSts_t {
  Unknown = -1,
  NoFailure = 0,
  SignalStabilityFailed = 1,
  TrainingFailed = 2,
  AlignmentTimerExpired = 3,
  ConfidenceIntervalTimerExpired = 4,
  CreatePortFailed = 5,
  __LAST__ = 6
}

enum IfType_t {
  Unknown = 0,
  Ethernet = 1,
  BasicPrs = 2,
  BasicLag = 3,
  Virtual = 4,
  __LAST__ = 5
}

enum IfStatus_t {
  Unknown = -1,
  Disabled = 0,
  Enabled = 1,
  __LAST__ = 2
}

enum PrsState_t {
  Unknown = -1,
  NotInitialized = 0,
  ResetState = 1,
  WaitForEnableAutomaticSwitching = 2,
  IsOnWorkingPath = 3,
  IsOnProtectionPath = 4,
  ForceWorkingPath = 5,
  ForceProtectionPath = 6,
  __LAST__ = 7
}

enum PrsPath_t {
  Unknown = 0,
  Primary = 1,
  Secondary = 2,
  __LAST__ = 3
}

enum PrsClock_t {
  Unknown = -1,
  _3ms33 = 0,
  _0ms10 = 1,
  __LAST__ = 2
}

enum LagState_t {
  Unknown = -1,
  NotInitialized = 0,
  Reset = 1,
  WaitEnabled = 2,
  IsEnabled = 3,
  __LAST__ = 4
}

enum LacpMode_t {
  Unknown = -1,
  Disable = 0,
  Active = 1,
  Passive = 2,
  __LAST__ = 3
}

struct EthConfig_t {
  1: EthMode_t Mode,
  2: EthSpeed_t Speed,
  3: EthFecType_t FecType
}

struct EthInfo_t {
  1: string EthName,
  2: EthMode_t Mode,
  3: EthSpeed_t Speed,
  4: bool IsMainPhys,
  5: i8 NbPhys,
  6: EthState_t State,
  7: EthFailureSts_t FailureSts,
  8: EthFecType_t FecType,
  9: EthFecType_t FecTypeState
}

struct EthCnt_t {
  1: string EthName,
  2: i64 NbOfGoodOctetsReceived,
  3: i64 NbOfBadOctetsReceived,
  4: i64 NbOfFrameNotTransmitted,
  5: i64 NbOfGoodPacketsBroadcast,
  6: i64 NbOfGoodPacketsMulticast,
  7: i64 NbOfGoodPackets64Bytes,
  8: i64 NbOfGoodPackets65to127Bytes,
  9: i64 NbOfGoodPackets128to255Bytes,
  10: i64 NbOfGoodPackets256to511Bytes,
  11: i64 NbOfGoodPackets512to1023Bytes,
  12: i64 NbOfGoodPackets1024toMaxBytes,
  13: i64 NbOfGoodOctectsSent,
  14: i64 NbOfPacketsDropDueCollision,
  15: i64 NbOfGoodMulticastPacketsSent,
  16: i64 NbOfGoodBroadcastPacketsSent,
  17: i64 NbOfGoodFlowControlFrameSent,
  18: i64 NbOfGoodFlowControlFrameReceived,
  19: i64 NbOfInternalDropPacketsBW,
  20: i64 NbOfPacketsSizeLess64BytesReceived,
  21: i64 NbOfFragmentedPacketsReceived,
  22: i64 NbOfOversizedPacketsReceived,
  23: i64 NbOfJabberPacketsReceived,
  24: i64 NbOfReceivedErrorFromMac,
  25: i64 NbOfCrcErrorEvents,
  26: i64 NbOfMacCollision,
  27: i64 NbOfLateMacCollision,
  28: i64 NbOfGoodUnicastFrameReceived,
  29: i64 NbOfGoodUnicastFrameSent,
  30: i64 NbOfValidFrameSentHalfDupWithCollision,
  31: i64 NbOfValidFrameSentHalfDupWithOutCollision
}

struct EthStat_t {
  1: string EthName,
  2: i64 TxSpeed,
  3: i64 RxSpeed
}

struct HwDesc_t {
  1: i8 Port,
  2: i8 NbSubPort
}

struct IfIpConfig_t {
  1: SwitchApi.IPAddress_t Ip,
  2: SwitchApi.IPAddress_t Mask,
  3: optional SwitchApi.IPAddress_t Gateway,
  4: optional bool Dhcp
}

struct IfInfo_t {
  1: IfType_t Type,
  2: IfStatus_t Status,
  3: i16 Vid,
  4: string Description,
  5: string MacAddr,
  6: list<i16> Vlan,
  7: list<string> IfList,
  8: optional IfIpConfig_t IpConfig
}

struct PrsParam_t {
  1: optional bool enAutoSwitching = true,
  2: optional i32 agingThreshold = 3,
  3: optional PrsClock_t clockSource = PrsClock_t._3ms33,
  4: optional bool enAutoRevertOP = true,
  5: optional bool canStartOnPrs = false,
  6: optional i32 timeBeforeTestOtherPath = 5000
}
