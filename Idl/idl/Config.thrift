// Switch API: stored configurations.
include "SwitchApi.thrift"

namespace cpp QorSwitchApi

enum ConfigType_t {
  Unknown = -1,
  All = 0,
  Default = 1,
  Release = 2,
  Debug = 3,
  __LAST__ = 4
}

enum ConfigState_t {
  Unknown = -1,
  clean = 0,
  altered = 1,
  __LAST__ = 2
}

struct ConfigFile_t {
  1: string Name,
  2: optional ConfigType_t Type,
  3: optional string Comment,
  4: optional ConfigState_t State,
  5: optional string BaseName,
  6: optional ConfigType_t BaseType
}

service Config {
  list<ConfigFile_t> ListConfigFile(1: SwitchApi.Header_t header, 2: ConfigType_t type) throws (1: SwitchApi.Fault_t exp),
  ConfigFile_t GetCurrentConfig(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void Reset(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void LoadConfig(1: SwitchApi.Header_t header, 2: ConfigFile_t file) throws (1: SwitchApi.Fault_t exp),
  void LoadFactoryDefault(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void SaveRunningConfig2StartUpConfig(1: SwitchApi.Header_t header) throws (1: SwitchApi.Fault_t exp),
  void BackupRunningConfig(1: SwitchApi.Header_t header, 2: ConfigFile_t file) throws (1: SwitchApi.Fault_t exp),
  void Delete(1: SwitchApi.Header_t header, 2: ConfigFile_t file) throws (1: SwitchApi.Fault_t exp),
  void Rename(1: SwitchApi.Header_t header, 2: ConfigFile_t src, 3: ConfigFile_t dst) throws (1: SwitchApi.Fault_t exp),
  void Copy(1: SwitchApi.Header_t header, 2: ConfigFile_t src, 3: ConfigFile_t dst) throws (1: SwitchApi.Fault_t exp),
  void SetConfigComment(1: SwitchApi.Header_t header, 2: ConfigFile_t file) throws (1: SwitchApi.Fault_t exp),
  string GetConfigComment(1: SwitchApi.Header_t header, 2: ConfigFile_t file) throws (1: SwitchApi.Fault_t exp)
}
