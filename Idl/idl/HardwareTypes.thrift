// Switch API: mirroring sessions and the switch board's hardware.
namespace cpp QorSwitchApi

enum MirroringMode_t {
  Rx = 0,
  Tx = 1,
  Both = 2
}

enum CageType_t {
  SFP = 1,
  QSFP = 2
}

struct MirroringSession_t {
  1: string name,
  2: string source,
  3: string destination,
  4: MirroringMode_t mode
}

struct HwInfo_t {
  1: i32 BoardSN,
  2: i32 BoardType,
  3: i64 UniqueWWN,
  4: i32 ApplicationType,
  5: i32 Flags,
  6: string Description
}

struct CageInfo_t {
  1: i8 Number,
  2: CageType_t Type,
  3: bool Present,
  4: string Vendor,
  5: string PN,
  6: string SN
}

struct SystemTemperatures_t {
  1: i32 S1,
  2: i32 S2,
  3: i32 S3,
  4: i32 S4,
  5: i32 S5,
  6: i32 Avg,
  7: i32 Hottest,
  8: i32 CPU,
  9: i32 LM75_AIR,
  10: i32 LM75_SFP,
  11: i32 LM75_QSFP
}

struct Voltages_t {
  1: i32 _1_8V,
  2: i32 _3_3V,
  3: i32 _3_3V_S,
  4: i32 _3_3V_ARM,
  5: i32 _5V,
  6: i32 _12V,
  7: i32 _1_1V_AVDD,
  8: i32 _1_1V_VDD
}
