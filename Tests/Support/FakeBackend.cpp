/*
 * Implements every domain client interface the factory hands out as a thin forwarder to one shared
 * FakeBackend, for use in tests. Each method passes a fixed operation name and its own arguments
 * to FakeBackend::Invoke. Invoke records them, may block or throw, and returns the backend's
 * preset result, so the fakes keep no state beyond the backend reference. The FakeClientFactory
 * methods at the end build each fake through FakeBackend::Create with a service label. A test
 * therefore reads one event list that shows creation, opening, calls, closing and destruction
 * across all services in the order they happened.
 */
#include "Support/FakeBackend.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
{

namespace
{

using namespace Interfaces;

// Open and Close of every fake client, and its destruction, go to the backend.
template <typename Interface>
class FakeClient : public Interface
{
public:
    // Holds the backend by reference only, so the backend must outlive every client; the
    // destructor still writes to it.
    explicit FakeClient(FakeBackend& backend)
        : m_backend(backend)
    {
    }
    // The override proves the interface destructor is virtual, so deleting through the interface
    // pointer the factory returns still logs "destroy". A creation under Fault::CreateEmpty makes
    // no client and so leaves no such event.
    ~FakeClient() override { m_backend.Event("destroy"); }
    // "open" is logged before any OpenDomain or OpenStandard fault is thrown, so a failed open
    // still shows in the event list.
    void Open() override { m_backend.Open(); }
    // Same order for Close: "close" is logged first, then CloseDomain or CloseStandard may throw,
    // and that exception reaches the caller from here, not from the destructor.
    void Close() override { m_backend.Close(); }

protected:
    // Used by every subclass's forwarding methods; all clients share this one backend, so their
    // calls land in a single call list in arrival order.
    FakeBackend& m_backend;
};

// Each operation name string equals its method name, so entries in Calls() and Events() read like
// the interface; changing one side alone makes them differ.
class FakeConfigClient : public FakeClient<IZarnUboSwitchConfigClient>
{
public:
    using FakeClient::FakeClient;
    // With no preset result this returns an empty vector, because Invoke value-initializes R when
    // nothing was set.
    std::vector<Dto::ConfigFile> ListConfigFile(const Dto::Header& header, const Dto::ConfigType& type) override
    {
        return m_backend.Invoke<std::vector<Dto::ConfigFile>>("ListConfigFile", header, type);
    }
    // Returning a void expression is legal C++, so the void methods keep the same return form as
    // the value-returning ones.
    void Reset(const Dto::Header& header) override { return m_backend.Invoke<void>("Reset", header); }
    void LoadConfig(const Dto::Header& header, const Dto::ConfigFile& file) override
    {
        // The recorded arguments are a std::tuple<Dto::Header, Dto::ConfigFile>, and a test must
        // any_cast to exactly that type to read them back.
        return m_backend.Invoke<void>("LoadConfig", header, file);
    }
    void LoadFactoryDefault(const Dto::Header& header) override
    {
        return m_backend.Invoke<void>("LoadFactoryDefault", header);
    }
    void SaveRunningConfig2StartUpConfig(const Dto::Header& header) override
    {
        return m_backend.Invoke<void>("SaveRunningConfig2StartUpConfig", header);
    }
    void BackupRunningConfig(const Dto::Header& header, const Dto::ConfigFile& file) override
    {
        return m_backend.Invoke<void>("BackupRunningConfig", header, file);
    }
    void SetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file) override
    {
        return m_backend.Invoke<void>("SetConfigComment", header, file);
    }
    std::string GetConfigComment(const Dto::Header& header, const Dto::ConfigFile& file) override
    {
        // A preset std::string comes back here; a preset of any other type makes std::any_cast
        // throw std::bad_any_cast instead.
        return m_backend.Invoke<std::string>("GetConfigComment", header, file);
    }
    Dto::ConfigFile GetCurrentConfig(const Dto::Header& header) override
    {
        return m_backend.Invoke<Dto::ConfigFile>("GetCurrentConfig", header);
    }
    // Source and destination are both Dto::ConfigFile, so only their tuple positions, 1 and 2
    // after the header, tell them apart.
    void CopyConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                    const Dto::ConfigFile& destination) override
    {
        return m_backend.Invoke<void>("CopyConfig", header, source, destination);
    }
    void DeleteConfig(const Dto::Header& header, const Dto::ConfigFile& file) override
    {
        return m_backend.Invoke<void>("DeleteConfig", header, file);
    }
    void RenameConfig(const Dto::Header& header, const Dto::ConfigFile& source,
                      const Dto::ConfigFile& destination) override
    {
        return m_backend.Invoke<void>("RenameConfig", header, source, destination);
    }
};

class FakeEthernetClient : public FakeClient<IZarnUboSwitchEthernetClient>
{
public:
    using FakeClient::FakeClient;
    // make_tuple copies the vector into the recorded tuple, so a test can inspect the list after
    // the caller's own copy is gone.
    void ConfigureEth(const Dto::Header& header, const Dto::EthConfig& config,
                      const std::vector<std::string>& ethList) override
    {
        return m_backend.Invoke<void>("ConfigureEth", header, config, ethList);
    }
    std::vector<Dto::EthInfo> GetEthInfo(const Dto::Header& header, const std::vector<std::string>& ethList) override
    {
        return m_backend.Invoke<std::vector<Dto::EthInfo>>("GetEthInfo", header, ethList);
    }
    std::vector<Dto::HwDesc> GetHardwareDesc(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::HwDesc>>("GetHardwareDesc", header);
    }
};

class FakeGeneralPurposeClient : public FakeClient<IZarnUboSwitchGeneralPurposeClient>
{
public:
    using FakeClient::FakeClient;
    // Logs the same "GetVersion" name as FakeManagementClient::GetVersion; only the tuple type
    // differs, std::tuple<Dto::Header, Dto::ModuleVersion> here against
    // std::tuple<Dto::ModuleVersion> there.
    std::string GetVersion(const Dto::Header& header, Dto::ModuleVersion module) override
    {
        return m_backend.Invoke<std::string>("GetVersion", header, module);
    }
    std::string GetUniqueId(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::string>("GetUniqueId", header);
    }
    void BoardUpdater(const Dto::Header& header, const std::string& updateFilePath) override
    {
        return m_backend.Invoke<void>("BoardUpdater", header, updateFilePath);
    }
    void Reboot(const Dto::Header& header) override { return m_backend.Invoke<void>("Reboot", header); }
    void DumpCurrentConfigToLog(const Dto::Header& header) override
    {
        return m_backend.Invoke<void>("DumpCurrentConfigToLog", header);
    }
    std::string DumpCurrentConfig(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::string>("DumpCurrentConfig", header);
    }
    // Without a preset result this returns 0, the value-initialized std::int64_t.
    std::int64_t GetUserFlags(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::int64_t>("GetUserFlags", header);
    }
    // flags is recorded as std::int64_t, so a test reading the tuple must name that element type,
    // not int.
    void SetUserFlags(const Dto::Header& header, std::int64_t flags) override
    {
        return m_backend.Invoke<void>("SetUserFlags", header, flags);
    }
};

class FakeHwMonitoringClient : public FakeClient<IZarnUboSwitchHwMonitoringClient>
{
public:
    using FakeClient::FakeClient;
    // The single preset result answers every value call. CageTemperatures and FanSpeed both return
    // std::vector<std::int32_t>, so one preset vector comes back from both.
    std::vector<std::int32_t> CageTemperatures(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<std::int32_t>>("CageTemperatures", header);
    }
    std::vector<std::int32_t> FanSpeed(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<std::int32_t>>("FanSpeed", header);
    }
    // Returns Dto::Voltages{} unless a result of exactly that type was set.
    Dto::Voltages PSUVoltage(const Dto::Header& header) override
    {
        return m_backend.Invoke<Dto::Voltages>("PSUVoltage", header);
    }
    std::string PicVersion(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::string>("PicVersion", header);
    }
    Dto::HwInfo BoardInfo(const Dto::Header& header) override
    {
        return m_backend.Invoke<Dto::HwInfo>("BoardInfo", header);
    }
    Dto::SystemTemperatures SystemTemperatures(const Dto::Header& header) override
    {
        return m_backend.Invoke<Dto::SystemTemperatures>("SystemTemperatures", header);
    }
    std::vector<Dto::CageInfo> CageStatus(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::CageInfo>>("CageStatus", header);
    }
};

class FakeInterfacesClient : public FakeClient<IZarnUboSwitchInterfacesClient>
{
public:
    using FakeClient::FakeClient;
    std::vector<std::string> GetIfList(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<std::string>>("GetIfList", header);
    }
    // The preset result must be this exact map type; a std::map<std::string, std::string> meant
    // for GetMacAddr would fail the cast here.
    std::map<std::string, Dto::IfInfo> GetIfInfo(const Dto::Header& header,
                                                 const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<std::map<std::string, Dto::IfInfo>>("GetIfInfo", header, ifList);
    }
    // GetEthCnt and GetEthStats differ only in the map's value type, so each needs its own preset
    // result.
    std::map<std::string, std::vector<Dto::EthCnt>> GetEthCnt(const Dto::Header& header,
                                                              const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<std::map<std::string, std::vector<Dto::EthCnt>>>("GetEthCnt", header, ifList);
    }
    std::map<std::string, std::vector<Dto::EthStat>> GetEthStats(const Dto::Header& header,
                                                                 const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<std::map<std::string, std::vector<Dto::EthStat>>>("GetEthStats", header, ifList);
    }
    std::string GetMainMacAddr(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::string>("GetMainMacAddr", header);
    }
    std::map<std::string, std::string> GetMacAddr(const Dto::Header& header,
                                                  const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<std::map<std::string, std::string>>("GetMacAddr", header, ifList);
    }
    // ifName and description are both std::string and are recorded in that order after the header.
    void SetIfDescription(const Dto::Header& header, const std::string& ifName, const std::string& description) override
    {
        return m_backend.Invoke<void>("SetIfDescription", header, ifName, description);
    }
    void SetIfStatus(const Dto::Header& header, const std::vector<std::string>& ifList,
                     const Dto::IfStatus& status) override
    {
        return m_backend.Invoke<void>("SetIfStatus", header, ifList, status);
    }
    // vid is recorded as std::int16_t, so an expected tuple built with a plain int literal would
    // not match the stored type.
    void SetVID(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override
    {
        return m_backend.Invoke<void>("SetVID", header, ifList, vid);
    }
    void SetIpConfig(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig) override
    {
        return m_backend.Invoke<void>("SetIpConfig", header, ifName, ipConfig);
    }
    // Has the same argument shape as SetVID and RemoveFromVlan, so only the operation name tells
    // these three apart in Calls().
    void AddToVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override
    {
        return m_backend.Invoke<void>("AddToVlan", header, ifList, vid);
    }
    void RemoveFromVlan(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid) override
    {
        return m_backend.Invoke<void>("RemoveFromVlan", header, ifList, vid);
    }
    void DeleteIfs(const Dto::Header& header, const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<void>("DeleteIfs", header, ifList);
    }
    // Header-only operations record a std::tuple<Dto::Header>.
    void DeleteAllIfs(const Dto::Header& header) override { return m_backend.Invoke<void>("DeleteAllIfs", header); }
};

class FakeLinkAggregationClient : public FakeClient<IZarnUboSwitchLinkAggregationClient>
{
public:
    using FakeClient::FakeClient;
    void ConfigureLag(const Dto::Header& header, const std::string& lagName,
                      const std::vector<std::string>& ethList) override
    {
        return m_backend.Invoke<void>("ConfigureLag", header, lagName, ethList);
    }
};

class FakeLLDPClient : public FakeClient<IZarnUboSwitchLLDPClient>
{
public:
    using FakeClient::FakeClient;
    // Nothing links SetLldpConfig to GetLldpConfig: the getter returns the preset result, not the
    // config set before.
    void SetLldpConfig(const Dto::Header& header, const Dto::LldpConfig& config) override
    {
        return m_backend.Invoke<void>("SetLldpConfig", header, config);
    }
    Dto::LldpConfig GetLldpConfig(const Dto::Header& header) override
    {
        return m_backend.Invoke<Dto::LldpConfig>("GetLldpConfig", header);
    }
    std::vector<Dto::LldpInfo> GetLldpInfo(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::LldpInfo>>("GetLldpInfo", header);
    }
};

class FakeMcRouteClient : public FakeClient<IZarnUboSwitchMcRouteClient>
{
public:
    using FakeClient::FakeClient;
    // Recorded as std::tuple<Dto::Header, Dto::McRoute, std::string, bool, std::int16_t>. For
    // example, a persistent route with ttl 30 reads back as true from std::get<3> and 30 from
    // std::get<4>.
    void AddRoute(const Dto::Header& header, const Dto::McRoute& route, const std::string& userId, bool persistent,
                  std::int16_t ttl) override
    {
        return m_backend.Invoke<void>("AddRoute", header, route, userId, persistent, ttl);
    }
    void KeepAlive(const Dto::Header& header, const std::vector<std::string>& userIdList) override
    {
        return m_backend.Invoke<void>("KeepAlive", header, userIdList);
    }
    void SetRouteDescription(const Dto::Header& header, const Dto::McRouteKey& key,
                             const std::string& description) override
    {
        return m_backend.Invoke<void>("SetRouteDescription", header, key, description);
    }
    void DeleteByRoute(const Dto::Header& header, const std::vector<Dto::McRoute>& routes,
                       const std::string& userId) override
    {
        return m_backend.Invoke<void>("DeleteByRoute", header, routes, userId);
    }
    void DeleteByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList) override
    {
        return m_backend.Invoke<void>("DeleteByUserId", header, userIdList);
    }
    void DeleteAllRoutes(const Dto::Header& header) override
    {
        return m_backend.Invoke<void>("DeleteAllRoutes", header);
    }
    // Returns an empty vector when no result is preset, not the routes passed earlier to AddRoute.
    std::vector<Dto::McRoute> GetAllRoutes(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::McRoute>>("GetAllRoutes", header);
    }
};

class FakeMirroringClient : public FakeClient<IZarnUboSwitchMirroringClient>
{
public:
    using FakeClient::FakeClient;
    void AddMirroringSession(const Dto::Header& header, const Dto::MirroringSession& session) override
    {
        return m_backend.Invoke<void>("AddMirroringSession", header, session);
    }
    void DeleteMirroringSession(const Dto::Header& header, const std::string& name) override
    {
        return m_backend.Invoke<void>("DeleteMirroringSession", header, name);
    }
    void DeleteAllMirroringSessions(const Dto::Header& header) override
    {
        return m_backend.Invoke<void>("DeleteAllMirroringSessions", header);
    }
    std::vector<Dto::MirroringSession> GetAllMirroringSessions(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::MirroringSession>>("GetAllMirroringSessions", header);
    }
};

class FakeNattingClient : public FakeClient<IZarnUboSwitchNattingClient>
{
public:
    using FakeClient::FakeClient;
    void AddNatting(const Dto::Header& header, const Dto::Nat& nat) override
    {
        return m_backend.Invoke<void>("AddNatting", header, nat);
    }
    void DeleteNatting(const Dto::Header& header, const std::string& natName) override
    {
        return m_backend.Invoke<void>("DeleteNatting", header, natName);
    }
    // Has AddRoute's argument shape with a Dto::NatFlow in place of the route, so the same tuple
    // positions hold userId, persistent and ttl.
    void AddFlow(const Dto::Header& header, const Dto::NatFlow& flow, const std::string& userId, bool persistent,
                 std::int16_t ttl) override
    {
        return m_backend.Invoke<void>("AddFlow", header, flow, userId, persistent, ttl);
    }
    void DeleteNattingByFlow(const Dto::Header& header, const std::vector<Dto::NatFlow>& flows,
                             const std::string& userId) override
    {
        return m_backend.Invoke<void>("DeleteNattingByFlow", header, flows, userId);
    }
    void DeleteNattingByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList) override
    {
        return m_backend.Invoke<void>("DeleteNattingByUserId", header, userIdList);
    }
    // DeleteAllFlows and DeleteAllNatting both record only the header and differ only by operation
    // name.
    void DeleteAllFlows(const Dto::Header& header) override { return m_backend.Invoke<void>("DeleteAllFlows", header); }
    void DeleteAllNatting(const Dto::Header& header) override
    {
        return m_backend.Invoke<void>("DeleteAllNatting", header);
    }
    void KeepNattingAlive(const Dto::Header& header, const std::vector<std::string>& userIdList) override
    {
        return m_backend.Invoke<void>("KeepNattingAlive", header, userIdList);
    }
    Dto::NattingInfo GetNattingInfos(const Dto::Header& header) override
    {
        return m_backend.Invoke<Dto::NattingInfo>("GetNattingInfos", header);
    }
};

class FakeProtectionSwitchingClient : public FakeClient<IZarnUboSwitchProtectionSwitchingClient>
{
public:
    using FakeClient::FakeClient;
    // The tuple holds prsName at position 1, primaryIf at 2 and secondaryIf at 3; all three are
    // strings, so position alone carries the meaning.
    void ConfigurePrs(const Dto::Header& header, const std::string& prsName, const std::string& primaryIf,
                      const std::string& secondaryIf) override
    {
        return m_backend.Invoke<void>("ConfigurePrs", header, prsName, primaryIf, secondaryIf);
    }
    void SetPrsParam(const Dto::Header& header, const std::vector<std::string>& prsList,
                     const Dto::PrsParam& param) override
    {
        return m_backend.Invoke<void>("SetPrsParam", header, prsList, param);
    }
    std::map<std::string, Dto::PrsParam> GetPrsParam(const Dto::Header& header,
                                                     const std::vector<std::string>& prsList) override
    {
        return m_backend.Invoke<std::map<std::string, Dto::PrsParam>>("GetPrsParam", header, prsList);
    }
    std::map<std::string, Dto::PrsState> GetPrsStatus(const Dto::Header& header,
                                                      const std::vector<std::string>& prsList) override
    {
        return m_backend.Invoke<std::map<std::string, Dto::PrsState>>("GetPrsStatus", header, prsList);
    }
    void ForcePrsPath(const Dto::Header& header, const std::vector<std::string>& prsList,
                      const Dto::PrsPath& path) override
    {
        return m_backend.Invoke<void>("ForcePrsPath", header, prsList, path);
    }
    void ResetPrs(const Dto::Header& header, const std::vector<std::string>& prsList) override
    {
        return m_backend.Invoke<void>("ResetPrs", header, prsList);
    }
};

class FakePTPClient : public FakeClient<IZarnUboSwitchPTPClient>
{
public:
    using FakeClient::FakeClient;
    void SetPTPConfig(const Dto::Header& header, const Dto::PTPConfig& config) override
    {
        return m_backend.Invoke<void>("SetPTPConfig", header, config);
    }
    // domain is recorded as std::int8_t, ahead of the list, following the parameter order.
    void AddInterfaces(const Dto::Header& header, std::int8_t domain, const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<void>("AddInterfaces", header, domain, ifList);
    }
    void RemoveInterfaces(const Dto::Header& header, std::int8_t domain,
                          const std::vector<std::string>& ifList) override
    {
        return m_backend.Invoke<void>("RemoveInterfaces", header, domain, ifList);
    }
    void DelPTPConfig(const Dto::Header& header, std::int8_t domain) override
    {
        return m_backend.Invoke<void>("DelPTPConfig", header, domain);
    }
    std::vector<Dto::PTPConfig> GetPTPConfig(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::PTPConfig>>("GetPTPConfig", header);
    }
};

class FakeVirtualInterfacesClient : public FakeClient<IZarnUboSwitchVirtualInterfacesClient>
{
public:
    using FakeClient::FakeClient;
    void ConfigureVI(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig,
                     std::int16_t vid) override
    {
        return m_backend.Invoke<void>("ConfigureVI", header, ifName, ipConfig, vid);
    }
};

class FakeVlanClient : public FakeClient<IZarnUboSwitchVlanClient>
{
public:
    using FakeClient::FakeClient;
    void AddVlan(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) override
    {
        return m_backend.Invoke<void>("AddVlan", header, vid, properties);
    }
    void SetVlanProperties(const Dto::Header& header, std::int16_t vid, const Dto::VlanProp& properties) override
    {
        return m_backend.Invoke<void>("SetVlanProperties", header, vid, properties);
    }
    // An empty vids list is forwarded and recorded like any other list.
    void DeleteVlans(const Dto::Header& header, const std::vector<std::int16_t>& vids) override
    {
        return m_backend.Invoke<void>("DeleteVlans", header, vids);
    }
    void DeleteAllVlans(const Dto::Header& header) override { return m_backend.Invoke<void>("DeleteAllVlans", header); }
    std::vector<Dto::VlanDesc> GetVlanDesc(const Dto::Header& header) override
    {
        return m_backend.Invoke<std::vector<Dto::VlanDesc>>("GetVlanDesc", header);
    }
};

// These methods take no Dto::Header, so their tuples start with the first real argument, and
// RebootFromManagement records an empty std::tuple<>.
class FakeManagementClient : public FakeClient<IZarnUboSwitchManagementClient>
{
public:
    using FakeClient::FakeClient;
    std::string GetVersion(const Dto::ModuleVersion& module) override
    {
        return m_backend.Invoke<std::string>("GetVersion", module);
    }
    void InstallFirmware(const std::string& filePath, const Dto::ChangeMode& mode) override
    {
        return m_backend.Invoke<void>("InstallFirmware", filePath, mode);
    }
    void RebootFromManagement() override { return m_backend.Invoke<void>("RebootFromManagement"); }
    void SetIpAddress(const Dto::IPAddress& address, const Dto::ChangeMode& mode) override
    {
        return m_backend.Invoke<void>("SetIpAddress", address, mode);
    }
    // Returns Dto::IPAddress{} unless a result of that type was set.
    Dto::IPAddress GetIpAddress() override { return m_backend.Invoke<Dto::IPAddress>("GetIpAddress"); }
    void RestartNetwork() override { return m_backend.Invoke<void>("RestartNetwork"); }
    void SetHostname(const std::string& hostname, const Dto::ChangeMode& mode) override
    {
        return m_backend.Invoke<void>("SetHostname", hostname, mode);
    }
    std::string GetHostname() override { return m_backend.Invoke<std::string>("GetHostname"); }
    // ExtractLog, GetTask and SetTaskAction all return Dto::Task, so one preset Dto::Task answers
    // all three.
    Dto::Task ExtractLog(const Dto::TargetLocation& target) override
    {
        return m_backend.Invoke<Dto::Task>("ExtractLog", target);
    }
    std::vector<Common::Guid> GetTaskIds() override
    {
        return m_backend.Invoke<std::vector<Common::Guid>>("GetTaskIds");
    }
    Dto::Task GetTask(const Common::Guid& taskId) override { return m_backend.Invoke<Dto::Task>("GetTask", taskId); }
    Dto::Task SetTaskAction(const Common::Guid& taskId, const Dto::TaskAction& action) override
    {
        return m_backend.Invoke<Dto::Task>("SetTaskAction", taskId, action);
    }
};

} // namespace

// Logs "create Config" before checking creation faults, so a failed creation still shows. The
// std::unique_ptr<FakeConfigClient> converts to the interface pointer on return.
std::unique_ptr<IZarnUboSwitchConfigClient> FakeClientFactory::CreateZarnUboSwitchConfigProxyClient()
{
    return m_backend.Create<FakeConfigClient>("Config");
}

std::unique_ptr<IZarnUboSwitchEthernetClient> FakeClientFactory::CreateZarnUboSwitchEthernetProxyClient()
{
    return m_backend.Create<FakeEthernetClient>("Ethernet");
}

std::unique_ptr<IZarnUboSwitchGeneralPurposeClient> FakeClientFactory::CreateZarnUboSwitchGeneralPurposeProxyClient()
{
    // Under Fault::CreateEmpty this returns a null pointer, which the caller receives unchanged.
    return m_backend.Create<FakeGeneralPurposeClient>("GeneralPurpose");
}

std::unique_ptr<IZarnUboSwitchHwMonitoringClient> FakeClientFactory::CreateZarnUboSwitchHwMonitoringProxyClient()
{
    return m_backend.Create<FakeHwMonitoringClient>("HwMonitoring");
}

std::unique_ptr<IZarnUboSwitchInterfacesClient> FakeClientFactory::CreateZarnUboSwitchInterfacesProxyClient()
{
    return m_backend.Create<FakeInterfacesClient>("Interfaces");
}

std::unique_ptr<IZarnUboSwitchLinkAggregationClient> FakeClientFactory::CreateZarnUboSwitchLinkAggregationProxyClient()
{
    return m_backend.Create<FakeLinkAggregationClient>("LinkAggregation");
}

std::unique_ptr<IZarnUboSwitchLLDPClient> FakeClientFactory::CreateZarnUboSwitchLLDPProxyClient()
{
    return m_backend.Create<FakeLLDPClient>("LLDP");
}

std::unique_ptr<IZarnUboSwitchMcRouteClient> FakeClientFactory::CreateZarnUboSwitchMcRouteProxyClient()
{
    return m_backend.Create<FakeMcRouteClient>("McRoute");
}

std::unique_ptr<IZarnUboSwitchMirroringClient> FakeClientFactory::CreateZarnUboSwitchMirroringProxyClient()
{
    return m_backend.Create<FakeMirroringClient>("Mirroring");
}

std::unique_ptr<IZarnUboSwitchNattingClient> FakeClientFactory::CreateZarnUboSwitchNattingProxyClient()
{
    return m_backend.Create<FakeNattingClient>("Natting");
}

std::unique_ptr<IZarnUboSwitchProtectionSwitchingClient>
FakeClientFactory::CreateZarnUboSwitchProtectionSwitchingProxyClient()
{
    // Each call builds a new client, so two calls give two clients over the same backend, each
    // logging its own "destroy".
    return m_backend.Create<FakeProtectionSwitchingClient>("ProtectionSwitching");
}

std::unique_ptr<IZarnUboSwitchPTPClient> FakeClientFactory::CreateZarnUboSwitchPTPProxyClient()
{
    return m_backend.Create<FakePTPClient>("PTP");
}

std::unique_ptr<IZarnUboSwitchVirtualInterfacesClient>
FakeClientFactory::CreateZarnUboSwitchVirtualInterfacesProxyClient()
{
    return m_backend.Create<FakeVirtualInterfacesClient>("VirtualInterfaces");
}

std::unique_ptr<IZarnUboSwitchVlanClient> FakeClientFactory::CreateZarnUboSwitchVlanProxyClient()
{
    return m_backend.Create<FakeVlanClient>("Vlan");
}

std::unique_ptr<IZarnUboSwitchManagementClient> FakeClientFactory::CreateZarnUboSwitchManagementProxyClient()
{
    // The last factory method follows the same pattern as the rest: the label becomes part of the
    // creation event, here "create Management".
    return m_backend.Create<FakeManagementClient>("Management");
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
