#pragma once

#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IConfigServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IEthernetServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IGeneralPurposeServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IHwMonitoringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILLDPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILinkAggregationServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IManagementServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMcRouteServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMirroringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/INattingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IPTPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IProtectionSwitchingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVirtualInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVlanServerApplicationService.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace Qor::ZarnUboSwitchService::Server::Testing
{

namespace Dto = ::Qor::ZarnUboSwitch::Domain::Dto;
namespace Common = ::Qor::ZarnUboSwitch::Domain::Common;
namespace Interfaces = ::Qor::ZarnUboSwitch::Domain::Interfaces;

// Thrown by the fake when told to: not a standard exception.
struct NotAStandardException
{
};

// All fifteen facades in one object, as the daemon's facade is. It records the name
// of every operation called, fails with a DomainException or a non-standard exception
// when told to, and otherwise answers default values (a few chosen ones below).
class FakeFacade : public Interfaces::IConfigServerApplicationService,
                   public Interfaces::IEthernetServerApplicationService,
                   public Interfaces::IGeneralPurposeServerApplicationService,
                   public Interfaces::IHwMonitoringServerApplicationService,
                   public Interfaces::IInterfacesServerApplicationService,
                   public Interfaces::ILinkAggregationServerApplicationService,
                   public Interfaces::ILLDPServerApplicationService,
                   public Interfaces::IMcRouteServerApplicationService,
                   public Interfaces::IMirroringServerApplicationService,
                   public Interfaces::INattingServerApplicationService,
                   public Interfaces::IProtectionSwitchingServerApplicationService,
                   public Interfaces::IPTPServerApplicationService,
                   public Interfaces::IVirtualInterfacesServerApplicationService,
                   public Interfaces::IVlanServerApplicationService,
                   public Interfaces::IManagementServerApplicationService
{
public:
    // Returns a copy taken under the lock, so a test can loop over it while server worker threads
    // keep appending.
    std::vector<std::string> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    void ClearCalls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.clear();
    }
    // An empty text switches the domain failure off again, because Answer throws only when the
    // stored text is non-empty; ServerTest calls FailWith("") for this.
    void FailWith(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failure = text;
    }
    // Nothing in this class clears the flag again, and it wins over FailWith because Answer checks
    // it first.
    void FailWithNonStandardException() { m_nonStandard = true; }
    // Every call takes this long (to hold a worker).
    void Delay(std::chrono::milliseconds delay) { m_delay = delay.count(); }

// Defines an override that records the stringified method name, so the recorded name is exactly
// the C++ method name. It returns a value-initialized Result (an empty vector, an empty string or
// zero), or nothing for void. Params must be parenthesized so that its commas stay inside one
// macro argument.
#define QOR_FAKE(Result, Name, Params)                                                                                 \
    Result Name Params override                                                                                        \
    {                                                                                                                  \
        return Answer<Result>(#Name);                                                                                  \
    }
    using H = const Dto::Header&;
    using Names = const std::vector<std::string>&;
    using IfInfoMap = std::map<std::string, Dto::IfInfo>;
    using EthCntMap = std::map<std::string, std::vector<Dto::EthCnt>>;
    using EthStatMap = std::map<std::string, std::vector<Dto::EthStat>>;
    using TextMap = std::map<std::string, std::string>;
    using PrsParamMap = std::map<std::string, Dto::PrsParam>;
    using PrsStateMap = std::map<std::string, Dto::PrsState>;
    // Result is not parenthesized in the macro, so a map type written out with its comma would
    // split into two macro arguments; the aliases above keep every result type free of commas.
    QOR_FAKE(std::vector<Dto::ConfigFile>, ListConfigFile, (H, const Dto::ConfigType&))
    QOR_FAKE(void, ResetConfig, (H))
    QOR_FAKE(void, LoadConfig, (H, const Dto::ConfigFile&))
    QOR_FAKE(void, LoadFactoryDefault, (H))
    QOR_FAKE(void, SaveRunningConfig2StartUpConfig, (H))
    QOR_FAKE(void, BackupRunningConfig, (H, const Dto::ConfigFile&))
    QOR_FAKE(void, SetConfigComment, (H, const Dto::ConfigFile&))
    QOR_FAKE(Dto::ConfigFile, GetCurrentConfig, (H))
    QOR_FAKE(void, CopyConfig, (H, const Dto::ConfigFile&, const Dto::ConfigFile&))
    QOR_FAKE(void, DeleteConfig, (H, const Dto::ConfigFile&))
    QOR_FAKE(void, RenameConfig, (H, const Dto::ConfigFile&, const Dto::ConfigFile&))
    std::string GetConfigComment(H, const Dto::ConfigFile&) override
    {
        // A fixed, non-empty answer lets a test see a string cross the wire intact.
        return Answer<std::string>("GetConfigComment", "a comment");
    }
    QOR_FAKE(void, ConfigureEth, (H, const Dto::EthConfig&, Names))
    QOR_FAKE(std::vector<Dto::EthInfo>, GetEthInfo, (H, Names))
    QOR_FAKE(std::vector<Dto::HwDesc>, GetHardwareDesc, (H))
    std::string GetVersion(H, Dto::ModuleVersion module) override
    {
        // The answer embeds the enum's integer value, so a test can tell which module reached the
        // facade; ServerTest expects "switch 2" for ModuleVersion_t::Package.
        return Answer<std::string>("GetVersion", "switch " + std::to_string(static_cast<int>(module)));
    }
    QOR_FAKE(std::string, GetUniqueId, (H))
    QOR_FAKE(void, BoardUpdater, (H, const std::string&))
    QOR_FAKE(void, Reboot, (H))
    QOR_FAKE(void, DumpCurrentConfigToLog, (H))
    QOR_FAKE(std::string, DumpCurrentConfig, (H))
    std::int64_t GetUserFlags(H) override
    {
        // A negative value checks that signed 64-bit flags survive the round trip.
        return Answer<std::int64_t>("GetUserFlags", -42);
    }
    void SetUserFlags(H, std::int64_t flags) override
    {
        // Answer runs first, so when the fake is told to fail, the stored flags stay as they were.
        Answer<void>("SetUserFlags");
        m_flags = flags;
    }
    std::vector<std::int32_t> CageTemperatures(H) override
    {
        // Mixed signs and an unsorted order show that the list arrives without reordering or loss
        // of sign.
        return Answer<std::vector<std::int32_t>>("CageTemperatures", std::vector<std::int32_t>{3, -1, 2});
    }
    QOR_FAKE(std::vector<std::int32_t>, FanSpeed, (H))
    QOR_FAKE(Dto::Voltages, PSUVoltage, (H))
    QOR_FAKE(std::string, PicVersion, (H))
    QOR_FAKE(Dto::HwInfo, BoardInfo, (H))
    QOR_FAKE(Dto::SystemTemperatures, SystemTemperatures, (H))
    QOR_FAKE(std::vector<Dto::CageInfo>, CageStatus, (H))
    std::vector<std::string> GetIfList(H) override
    {
        // Not sorted, so a test can detect any reordering on the way.
        return Answer<std::vector<std::string>>("GetIfList", std::vector<std::string>{"eth2", "eth1"});
    }
    QOR_FAKE(IfInfoMap, GetIfInfo, (H, Names))
    QOR_FAKE(EthCntMap, GetEthCnt, (H, Names))
    QOR_FAKE(EthStatMap, GetEthStats, (H, Names))
    QOR_FAKE(std::string, GetMainMacAddr, (H))
    QOR_FAKE(TextMap, GetMacAddr, (H, Names))
    QOR_FAKE(void, SetIfDescription, (H, const std::string&, const std::string&))
    QOR_FAKE(void, SetIfStatus, (H, Names, const Dto::IfStatus&))
    QOR_FAKE(void, SetVID, (H, Names, std::int16_t))
    QOR_FAKE(void, SetIpConfig, (H, const std::string&, const Dto::IfIpConfig&))
    QOR_FAKE(void, AddToVlan, (H, Names, std::int16_t))
    QOR_FAKE(void, RemoveFromVlan, (H, Names, std::int16_t))
    QOR_FAKE(void, DeleteIfs, (H, Names))
    QOR_FAKE(void, DeleteAllIfs, (H))
    QOR_FAKE(void, ConfigureLag, (H, const std::string&, Names))
    QOR_FAKE(void, SetLldpConfig, (H, const Dto::LldpConfig&))
    QOR_FAKE(Dto::LldpConfig, GetLldpConfig, (H))
    QOR_FAKE(std::vector<Dto::LldpInfo>, GetLldpInfo, (H))
    QOR_FAKE(void, AddRoute, (H, const Dto::McRoute&, const std::string&, bool, std::int16_t))
    QOR_FAKE(void, KeepAlive, (H, Names))
    QOR_FAKE(void, SetRouteDescription, (H, const Dto::McRouteKey&, const std::string&))
    QOR_FAKE(void, DeleteByRoute, (H, const std::vector<Dto::McRoute>&, const std::string&))
    QOR_FAKE(void, DeleteByUserId, (H, Names))
    QOR_FAKE(void, DeleteAllRoutes, (H))
    QOR_FAKE(std::vector<Dto::McRoute>, GetAllRoutes, (H))
    QOR_FAKE(void, AddMirroringSession, (H, const Dto::MirroringSession&))
    QOR_FAKE(void, DeleteMirroringSession, (H, const std::string&))
    QOR_FAKE(void, DeleteAllMirroringSessions, (H))
    QOR_FAKE(std::vector<Dto::MirroringSession>, GetAllMirroringSessions, (H))
    QOR_FAKE(void, AddNatting, (H, const Dto::Nat&))
    QOR_FAKE(void, DeleteNatting, (H, const std::string&))
    QOR_FAKE(void, AddFlow, (H, const Dto::NatFlow&, const std::string&, bool, std::int16_t))
    QOR_FAKE(void, DeleteNattingByFlow, (H, const std::vector<Dto::NatFlow>&, const std::string&))
    QOR_FAKE(void, DeleteNattingByUserId, (H, Names))
    QOR_FAKE(void, DeleteAllFlows, (H))
    QOR_FAKE(void, DeleteAllNatting, (H))
    QOR_FAKE(void, KeepNattingAlive, (H, Names))
    QOR_FAKE(Dto::NattingInfo, GetNattingInfos, (H))
    QOR_FAKE(void, ConfigurePrs, (H, const std::string&, const std::string&, const std::string&))
    QOR_FAKE(void, SetPrsParam, (H, Names, const Dto::PrsParam&))
    QOR_FAKE(PrsParamMap, GetPrsParam, (H, Names))
    QOR_FAKE(PrsStateMap, GetPrsStatus, (H, Names))
    QOR_FAKE(void, ForcePrsPath, (H, Names, const Dto::PrsPath&))
    QOR_FAKE(void, ResetPrs, (H, Names))
    QOR_FAKE(void, SetPTPConfig, (H, const Dto::PTPConfig&))
    QOR_FAKE(void, AddInterfaces, (H, std::int8_t, Names))
    QOR_FAKE(void, RemoveInterfaces, (H, std::int8_t, Names))
    QOR_FAKE(void, DelPTPConfig, (H, std::int8_t))
    QOR_FAKE(std::vector<Dto::PTPConfig>, GetPTPConfig, (H))
    QOR_FAKE(void, ConfigureVI, (H, const std::string&, const Dto::IfIpConfig&, std::int16_t))
    QOR_FAKE(void, AddVlan, (H, std::int16_t, const Dto::VlanProp&))
    QOR_FAKE(void, SetVlanProperties, (H, std::int16_t, const Dto::VlanProp&))
    QOR_FAKE(void, DeleteVlans, (H, const std::vector<std::int16_t>&))
    QOR_FAKE(void, DeleteAllVlans, (H))
    QOR_FAKE(std::vector<Dto::VlanDesc>, GetVlanDesc, (H))
    std::string GetVersion(const Dto::ModuleVersion& module) override
    {
        // Recorded as ManagementGetVersion rather than GetVersion, so the two same-named overloads
        // stay apart in Calls; the fake answers "manager 1" for API and "manager 0" for
        // SwitchManager.
        return Answer<std::string>("ManagementGetVersion", "manager " + std::to_string(static_cast<int>(module)));
    }
    QOR_FAKE(void, InstallFirmware, (const std::string&, const Dto::ChangeMode&))
    QOR_FAKE(void, RebootFromManagement, ())
    QOR_FAKE(void, SetIpAddress, (const Dto::IPAddress&, const Dto::ChangeMode&))
    QOR_FAKE(Dto::IPAddress, GetIpAddress, ())
    QOR_FAKE(void, RestartNetwork, ())
    QOR_FAKE(void, SetHostname, (const std::string&, const Dto::ChangeMode&))
    QOR_FAKE(std::string, GetHostname, ())
    QOR_FAKE(Dto::Task, ExtractLog, (const Dto::TargetLocation&))
    QOR_FAKE(std::vector<Common::Guid>, GetTaskIds, ())
    QOR_FAKE(Dto::Task, GetTask, (const Common::Guid&))
    QOR_FAKE(Dto::Task, SetTaskAction, (const Common::Guid&, const Dto::TaskAction&))
#undef QOR_FAKE

    std::int64_t Flags() const
    {
        // The last value stored by SetUserFlags, or zero before any such call.
        return m_flags;
    }

private:
    // Shared body of every override. Value holds the constructor arguments for the answer, and
    // with none of them Result is value-initialized.
    template <typename Result, typename... Value>
    Result Answer(const char* name, Value&&... value)
    {
        // The failure text is copied inside the lock, so the checks below work on one snapshot
        // while FailWith may run on the test thread.
        std::string failure;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The name is recorded before any failure, so a call that throws still shows up in
            // Calls.
            m_calls.emplace_back(name);
            failure = m_failure;
        }
        // Sleeping outside the lock lets concurrent calls overlap their delays instead of queueing
        // behind one another; a delay of zero means no sleep.
        if (auto const delay = m_delay.load())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        }
        // Checked before the domain failure, so the non-standard exception wins when both are set.
        if (m_nonStandard)
        {
            throw NotAStandardException();
        }
        if (!failure.empty())
        {
            // Carries the text given to FailWith; ServerTest expects it to reach the caller
            // unchanged as the TApplicationException message.
            throw ZarnUboSwitch::Domain::Exception::DomainException(failure);
        }
        // For void there is nothing to build, and control falls off the end of the function.
        if constexpr (!std::is_void_v<Result>)
        {
            // Builds the answer from the forwarded arguments, for example the three-element
            // temperature vector or the "a comment" string.
            return Result(std::forward<Value>(value)...);
        }
    }

    // Mutable so that the const Calls can lock it. It guards m_calls and m_failure; the rest of
    // the state is atomic.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::string m_failure;
    std::atomic<bool> m_nonStandard{false};
    // The delay in milliseconds, stored as a plain count so it fits in an atomic.
    std::atomic<long> m_delay{0};
    // Atomic because SetUserFlags runs on a server worker thread while the test reads Flags.
    std::atomic<std::int64_t> m_flags{0};
};

} // namespace Qor::ZarnUboSwitchService::Server::Testing
