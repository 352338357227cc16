/*
 * Builds the table of command cases for the domain command tests, with one or more CommandCase
 * entries per Domain command. Each entry gives the name the call is logged under, the client
 * method name, the filled params and the arguments built from those params, sometimes followed by
 * an expected trace text. Reader entries also give a reply member pointer and the value expected
 * in that member. Each group function starts its params from Params, sets only the fields the case
 * needs, and AllCommandCases joins the groups in a fixed order. The values favour edges: empty
 * strings and lists, negative and boundary numbers, duplicates, unsorted lists and enum values
 * cast from plain numbers.
 */
#include "CommandCases.h"
#include "Support/SampleValues.h"

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainBackupRunningConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainCopyConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainDeleteConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetConfigCommentCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetCurrentConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainListConfigFileCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainLoadConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainLoadFactoryDefaultCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainRenameConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainResetConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSaveRunningConfig2StartUpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSetConfigCommentCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainConfigureEthCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetEthInfoCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetHardwareDescCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetVersionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUniqueIdCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainRebootCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigToLogCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUserFlagsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainSetUserFlagsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageTemperaturesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainFanSpeedCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPSUVoltageCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPicVersionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainBoardInfoCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainSystemTemperaturesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageStatusCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfListCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfInfoCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthCntCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthStatsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMainMacAddrCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMacAddrCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIfDescriptionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIfStatusCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetVIDCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainAddToVlanCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainRemoveFromVlanCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainDeleteIfsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainDeleteAllIfsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LinkAggregation/DomainConfigureLagCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpInfoCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainSetLldpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainAddRouteCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainKeepAliveCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainSetRouteDescriptionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteByRouteCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteByUserIdCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteAllRoutesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainGetAllRoutesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainAddMirroringSessionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteMirroringSessionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteAllMirroringSessionsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainGetAllMirroringSessionsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainAddNattingCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainAddFlowCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingByFlowCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingByUserIdCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteAllFlowsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteAllNattingCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainKeepNattingAliveCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainGetNattingInfosCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainConfigurePrsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainSetPrsParamCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsParamCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsStatusCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainForcePrsPathCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainResetPrsCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainSetPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainAddInterfacesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainRemoveInterfacesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainDelPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainGetPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/VirtualInterfaces/DomainConfigureVICommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainAddVlanCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainSetVlanPropertiesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainDeleteVlansCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainDeleteAllVlansCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainGetVlanDescCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
{

namespace
{

using namespace Commands;
using namespace Dto;
using Strings = std::vector<std::string>;
using QorTest::Samples::Address;
using QorTest::Samples::File;
using QorTest::Samples::Flow;
using QorTest::Samples::IpConfig;
using QorTest::Samples::Prop;
using QorTest::Samples::Ptp;
using QorTest::Samples::Route;
using QorTest::Samples::SomeLldpConfig;
using QorTest::Samples::SomePrsParam;

// Default-builds P; with withToken the header token becomes "token-" plus the length of the
// ticket's text, so a ticket text of 36 characters gives "token-36". With false the header token
// keeps P's default, for cases that check a call made without one.
template <typename P>
P Params(bool withToken = true)
{
    P params;
    if (withToken)
    {
        params.Header.Token = std::string("token-") + std::to_string(params.Ticket.ToString().size());
    }
    return params;
}

// Config commands take one file, a source and a destination, a config type, or only the header.
// The File helper's flag varies between cases, so both of its values appear in the arguments.
std::vector<CommandCase> ConfigCases()
{
    std::vector<CommandCase> cases;
    {
        auto p = Params<DomainBackupRunningConfigCommandParams>();
        p.File = File("backup", true);
        cases.push_back(Case<DomainBackupRunningConfigCommand>("Config::BackupRunningConfig", "BackupRunningConfig", p,
                                                               Args(p.Header, p.File)));
    }
    {
        // Source and destination differ in name and flag, and Args lists Src before Dst, so the
        // cases tell the two apart.
        auto p = Params<DomainCopyConfigCommandParams>();
        p.Src = File("from", true);
        p.Dst = File("to", false);
        cases.push_back(
            Case<DomainCopyConfigCommand>("Config::CopyConfig", "CopyConfig", p, Args(p.Header, p.Src, p.Dst)));
    }
    {
        // The only Config case without a token, and its file name is empty.
        auto p = Params<DomainDeleteConfigCommandParams>(false);
        p.File = File("", false);
        cases.push_back(
            Case<DomainDeleteConfigCommand>("Config::DeleteConfig", "DeleteConfig", p, Args(p.Header, p.File)));
    }
    {
        auto p = Params<DomainGetConfigCommentCommandParams>();
        p.File = File("commented", false);
        // Reader case: the reply's Comment member is expected to hold "a comment".
        cases.push_back(Reader<DomainGetConfigCommentCommand>(
            "Config::GetConfigComment", "GetConfigComment", p, Args(p.Header, p.File),
            &DomainGetConfigCommentCommandReply::Comment, std::string("a comment")));
    }
    {
        auto p = Params<DomainGetCurrentConfigCommandParams>();
        cases.push_back(Reader<DomainGetCurrentConfigCommand>("Config::GetCurrentConfig", "GetCurrentConfig", p,
                                                              Args(p.Header), &DomainGetCurrentConfigCommandReply::File,
                                                              File("current", true)));
    }
    {
        auto p = Params<DomainListConfigFileCommandParams>();
        // 42 is cast into ConfigType rather than written as a named enumerator, so the number goes
        // into the expected arguments whatever the enum lists.
        p.Type = static_cast<ConfigType>(42);
        // The files are listed b before a, so the reply must keep the order it is given.
        cases.push_back(Reader<DomainListConfigFileCommand>(
            "Config::ListConfigFile", "ListConfigFile", p, Args(p.Header, p.Type),
            &DomainListConfigFileCommandReply::Files, std::vector<ConfigFile>{File("b", true), File("a", false)}));
    }
    {
        auto p = Params<DomainLoadConfigCommandParams>();
        p.File = File("load", true);
        cases.push_back(Case<DomainLoadConfigCommand>("Config::LoadConfig", "LoadConfig", p, Args(p.Header, p.File)));
    }
    {
        auto p = Params<DomainLoadFactoryDefaultCommandParams>();
        cases.push_back(Case<DomainLoadFactoryDefaultCommand>("Config::LoadFactoryDefault", "LoadFactoryDefault", p,
                                                              Args(p.Header)));
    }
    {
        auto p = Params<DomainRenameConfigCommandParams>();
        p.Src = File("old", false);
        p.Dst = File("new", true);
        cases.push_back(
            Case<DomainRenameConfigCommand>("Config::RenameConfig", "RenameConfig", p, Args(p.Header, p.Src, p.Dst)));
    }
    {
        // Logged as ResetConfig, sent as the client's Reset.
        auto p = Params<DomainResetConfigCommandParams>();
        cases.push_back(Case<DomainResetConfigCommand>("Config::ResetConfig", "Reset", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainSaveRunningConfig2StartUpConfigCommandParams>();
        // The log name and the client method name are identical here, unlike ResetConfig above.
        cases.push_back(Case<DomainSaveRunningConfig2StartUpConfigCommand>(
            "Config::SaveRunningConfig2StartUpConfig", "SaveRunningConfig2StartUpConfig", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainSetConfigCommentCommandParams>();
        p.File = File("comment me", true);
        cases.push_back(Case<DomainSetConfigCommentCommand>("Config::SetConfigComment", "SetConfigComment", p,
                                                            Args(p.Header, p.File)));
    }
    return cases;
}

std::vector<CommandCase> EthernetAndGeneralPurposeCases()
{
    std::vector<CommandCase> cases;
    {
        // Mode and FEC type are named enumerators, while the speed is -3 cast into EthSpeed. The
        // list puts eth9 first and repeats eth1, so it must reach the call unsorted and with the
        // duplicate.
        auto p = Params<DomainConfigureEthCommandParams>();
        p.Config.Mode = EthMode::SGMII;
        p.Config.Speed = static_cast<EthSpeed>(-3);
        p.Config.FecType = EthFecType::RS_FEC;
        p.EthList = {"eth9", "eth1", "eth1"};
        cases.push_back(Case<DomainConfigureEthCommand>("Ethernet::ConfigureEth", "ConfigureEth", p,
                                                        Args(p.Header, p.Config, p.EthList)));
    }
    {
        // A named entry with a negative NbPhys sits next to a default EthInfo. The request's
        // EthList stays empty, so the expected arguments carry an empty list.
        auto p = Params<DomainGetEthInfoCommandParams>();
        EthInfo info;
        info.EthName = "eth1";
        info.NbPhys = -2;
        cases.push_back(Reader<DomainGetEthInfoCommand>(
            "Ethernet::GetEthInfo", "GetEthInfo", p, Args(p.Header, p.EthList), &DomainGetEthInfoCommandReply::EthInfos,
            std::vector<EthInfo>{info, EthInfo()}));
    }
    {
        // A single HwDesc with Port -128, the lowest value of a signed 8-bit type, and four
        // sub-ports.
        DomainGetHardwareDescriptionCommandParams p = Params<DomainGetHardwareDescriptionCommandParams>();
        HwDesc desc;
        desc.Port = -128;
        desc.NbSubPort = 4;
        cases.push_back(Reader<DomainGetHardwareDescCommand>(
            "Ethernet::GetHardwareDesc", "GetHardwareDesc", p, Args(p.Header),
            &DomainGetHardwareDescCommandReply::HwDescs, std::vector<HwDesc>{desc}));
    }
    {
        // The trailing text is the line expected for this call; the named API enumerator shows in
        // it as "API(s)".
        auto p = Params<DomainGetVersionCommandParams>();
        p.Mod = ModuleVersion::API;
        cases.push_back(Reader<DomainGetVersionCommand>(
            "GeneralPurpose::GetVersion", "GetVersion", p, Args(p.Header, p.Mod),
            &DomainGetVersionCommandReply::Version, std::string("1.2.3"),
            "DomainGetVersionCommand::Execute(API(s)) -> GeneralPurpose::GetVersion()"));
    }
    {
        // A module version outside the enum is named as unknown and still sent.
        auto p = Params<DomainGetVersionCommandParams>();
        p.Mod = static_cast<ModuleVersion>(7);
        // An empty version string is the value expected in the reply for the unknown module.
        cases.push_back(Reader<DomainGetVersionCommand>(
            "GeneralPurpose::GetVersion", "GetVersion", p, Args(p.Header, p.Mod),
            &DomainGetVersionCommandReply::Version, std::string(""),
            "DomainGetVersionCommand::Execute([Unknown Module Version]) -> GeneralPurpose::GetVersion()"));
    }
    {
        auto p = Params<DomainGetUniqueIdCommandParams>();
        cases.push_back(Reader<DomainGetUniqueIdCommand>("GeneralPurpose::GetUniqueId", "GetUniqueId", p,
                                                         Args(p.Header), &DomainGetUniqueIdCommandReply::UniqueId,
                                                         std::string("ZU-0001")));
    }
    {
        auto p = Params<DomainRebootCommandParams>();
        cases.push_back(Case<DomainRebootCommand>("GeneralPurpose::Reboot", "Reboot", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainDumpCurrentConfigToLogCommandParams>();
        cases.push_back(Case<DomainDumpCurrentConfigToLogCommand>("GeneralPurpose::DumpCurrentConfigToLog",
                                                                  "DumpCurrentConfigToLog", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainDumpCurrentConfigCommandParams>();
        cases.push_back(Reader<DomainDumpCurrentConfigCommand>(
            "GeneralPurpose::DumpCurrentConfig", "DumpCurrentConfig", p, Args(p.Header),
            &DomainDumpCurrentConfigCommandReply::CurrentConfig, std::string("vlan 1\nvlan 2\n")));
    }
    {
        auto p = Params<DomainGetUserFlagsCommandParams>();
        // This is the lowest int64_t. The literal 9223372036854775808 does not fit a signed 64-bit
        // type before the minus applies, so the value is written as one less, then minus 1.
        cases.push_back(Reader<DomainGetUserFlagsCommand>("GeneralPurpose::GetUserFlags", "GetUserFlags", p,
                                                          Args(p.Header), &DomainGetUserFlagsCommandReply::Flags,
                                                          std::int64_t{-9223372036854775807 - 1}));
    }
    // Two cases, with -1 (all bits set) and 0. std::to_string puts the number into the expected
    // text, so -1 gives "DomainSetUserFlagsCommand::Execute() -> SetUserFlags(-1)".
    for (std::int64_t flags : {std::int64_t{-1}, std::int64_t{0}})
    {
        auto p = Params<DomainSetUserFlagsCommandParams>();
        p.Flags = flags;
        cases.push_back(Case<DomainSetUserFlagsCommand>(
            "GeneralPurpose::SetUserFlags", "SetUserFlags", p, Args(p.Header, p.Flags),
            "DomainSetUserFlagsCommand::Execute() -> SetUserFlags(" + std::to_string(flags) + ")"));
    }
    return cases;
}

std::vector<CommandCase> HwMonitoringCases()
{
    std::vector<CommandCase> cases;
    // Sample values built once and reused by the reader cases below. Each sets a few fields, some
    // negative, and leaves the rest at their defaults.
    Voltages voltages;
    voltages._1_8V = 1800;
    voltages._1_1V_VDD = -1;
    HwInfo board;
    board.UniqueWWN = -77;
    board.Description = "board";
    SystemTemperatures temperatures;
    temperatures.S1 = -40;
    temperatures.LM75_QSFP = 85;
    CageInfo cage;
    cage.Number = 3;
    cage.Type = CageType::QSFP;
    cage.Present = true;
    cage.Vendor = "vendor";
    {
        auto p = Params<DomainCageTemperaturesCommandParams>();
        // The temperatures mix positive, negative and zero values.
        cases.push_back(Reader<DomainCageTemperaturesCommand>(
            "Monitoring::CageTemperatures", "CageTemperatures", p, Args(p.Header),
            &DomainCageTemperaturesCommandReply::Temperatures, std::vector<std::int32_t>{45, -3, 0}));
    }
    {
        auto p = Params<DomainFanSpeedCommandParams>();
        // An empty speed list checks a reply with no entries.
        cases.push_back(Reader<DomainFanSpeedCommand>("Monitoring::FanSpeed", "FanSpeed", p, Args(p.Header),
                                                      &DomainFanSpeedCommandReply::Speeds,
                                                      std::vector<std::int32_t>{}));
    }
    {
        auto p = Params<DomainPSUVoltageCommandParams>();
        cases.push_back(Reader<DomainPSUVoltageCommand>("Monitoring::PSUVoltage", "PSUVoltage", p, Args(p.Header),
                                                        &DomainPSUVoltageCommandReply::PsuVoltages, voltages));
    }
    {
        auto p = Params<DomainPicVersionCommandParams>();
        cases.push_back(Reader<DomainPicVersionCommand>("Monitoring::PicVersion", "PicVersion", p, Args(p.Header),
                                                        &DomainPicVersionCommandReply::Version, std::string("pic 7")));
    }
    {
        auto p = Params<DomainBoardInfoCommandParams>();
        cases.push_back(Reader<DomainBoardInfoCommand>("Monitoring::BoardInfo", "BoardInfo", p, Args(p.Header),
                                                       &DomainBoardInfoCommandReply::Board, board));
    }
    {
        auto p = Params<DomainSystemTemperaturesCommandParams>();
        cases.push_back(Reader<DomainSystemTemperaturesCommand>(
            "Monitoring::SystemTemperatures", "SystemTemperatures", p, Args(p.Header),
            &DomainSystemTemperaturesCommandReply::Temperatures, temperatures));
    }
    {
        auto p = Params<DomainCageStatusCommandParams>();
        // A filled cage next to a default CageInfo, so default fields pass through too.
        cases.push_back(Reader<DomainCageStatusCommand>("Monitoring::CageStatus", "CageStatus", p, Args(p.Header),
                                                        &DomainCageStatusCommandReply::Cages,
                                                        std::vector<CageInfo>{cage, CageInfo()}));
    }
    return cases;
}

std::vector<CommandCase> InterfacesCases()
{
    std::vector<CommandCase> cases;
    // eth3 comes before eth1, so requests keep the order they are given in.
    const Strings names{"eth3", "eth1"};
    IfInfo info;
    info.Vid = -1;
    info.IpConfig = IpConfig(true);
    EthCnt counters;
    counters.EthName = "eth1";
    counters.NbOfCrcErrorEvents = 12;
    EthStat stats;
    stats.TxSpeed = -1;
    {
        auto p = Params<DomainGetIfListCommandParams>();
        cases.push_back(Reader<DomainGetIfListCommand>("Interfaces::GetIfList", "GetIfList", p, Args(p.Header),
                                                       &DomainGetIfListCommandReply::IfList, Strings{"b", "a"}));
    }
    {
        auto p = Params<DomainGetIfInfoCommandParams>();
        p.IfList = names;
        // std::map orders by key, so eth1 comes before eth3 in the reply whatever the order
        // written here.
        cases.push_back(Reader<DomainGetIfInfoCommand>(
            "Interfaces::GetIfInfo", "GetIfInfo", p, Args(p.Header, p.IfList), &DomainGetIfInfoCommandReply::IfInfos,
            std::map<std::string, IfInfo>{{"eth3", info}, {"eth1", IfInfo()}}));
    }
    {
        auto p = Params<DomainGetEthCntCommandParams>();
        // IfList stays empty. The reply holds eth1 with a filled counter next to a default one,
        // and eth2 with an empty vector.
        cases.push_back(Reader<DomainGetEthCntCommand>(
            "Interfaces::GetEthCnt", "GetEthCnt", p, Args(p.Header, p.IfList), &DomainGetEthCntCommandReply::EthCnts,
            std::map<std::string, std::vector<EthCnt>>{{"eth1", {counters, EthCnt()}}, {"eth2", {}}}));
    }
    {
        auto p = Params<DomainGetEthStatsCommandParams>();
        p.IfList = names;
        // One key with a single stat whose TxSpeed is -1.
        cases.push_back(Reader<DomainGetEthStatsCommand>(
            "Interfaces::GetEthStats", "GetEthStats", p, Args(p.Header, p.IfList),
            &DomainGetEthStatsCommandReply::EthStats, std::map<std::string, std::vector<EthStat>>{{"eth3", {stats}}}));
    }
    {
        auto p = Params<DomainGetMainMacAddrCommandParams>();
        cases.push_back(Reader<DomainGetMainMacAddrCommand>(
            "Interfaces::GetMainMacAddr", "GetMainMacAddr", p, Args(p.Header),
            &DomainGetMainMacAddrCommandReply::MainMacAddr, std::string("00:11:22:33:44:55")));
    }
    {
        auto p = Params<DomainGetMacAddrCommandParams>();
        p.IfList = names;
        // One MAC text is an empty string, so empty values in the map are covered.
        cases.push_back(Reader<DomainGetMacAddrCommand>(
            "Interfaces::GetMacAddr", "GetMacAddr", p, Args(p.Header, p.IfList),
            &DomainGetMacAddrCommandReply::MacAddrs, std::map<std::string, std::string>{{"eth1", "aa"}, {"eth3", ""}}));
    }
    {
        auto p = Params<DomainSetIfDescriptionCommandParams>();
        p.IfName = "eth1";
        // The description holds double quotes, which must reach the call as part of the text.
        p.Description = "uplink \"A\"";
        cases.push_back(Case<DomainSetIfDescriptionCommand>("Interfaces::SetIfDescription", "SetIfDescription", p,
                                                            Args(p.Header, p.IfName, p.Description)));
    }
    {
        auto p = Params<DomainSetIfStatusCommandParams>();
        p.IfList = names;
        p.Status = IfStatus::Enabled;
        cases.push_back(Case<DomainSetIfStatusCommand>("Interfaces::SetIfStatus", "SetIfStatus", p,
                                                       Args(p.Header, p.IfList, p.Status)));
    }
    {
        auto p = Params<DomainSetVIDCommandParams>();
        p.IfList = names;
        // -32768 is the lowest 16-bit signed value.
        p.Vid = -32768;
        cases.push_back(Case<DomainSetVIDCommand>("Interfaces::SetVID", "SetVID", p, Args(p.Header, p.IfList, p.Vid)));
    }
    {
        auto p = Params<DomainSetIpConfigCommandParams>();
        p.IfName = "vlan10";
        p.IfIp = IpConfig(false);
        cases.push_back(Case<DomainSetIpConfigCommand>("Interfaces::SetIpConfig", "SetIpConfig", p,
                                                       Args(p.Header, p.IfName, p.IfIp)));
    }
    {
        auto p = Params<DomainAddToVlanCommandParams>();
        // 4096 is one past 4095, the highest 12-bit value, and IfList is left empty.
        p.Vid = 4096;
        cases.push_back(
            Case<DomainAddToVlanCommand>("Interfaces::AddToVlan", "AddToVlan", p, Args(p.Header, p.IfList, p.Vid)));
    }
    {
        auto p = Params<DomainRemoveFromVlanCommandParams>();
        p.IfList = names;
        // A negative vid for removal, with the same unsorted names.
        p.Vid = -1;
        cases.push_back(Case<DomainRemoveFromVlanCommand>("Interfaces::RemoveFromVlan", "RemoveFromVlan", p,
                                                          Args(p.Header, p.IfList, p.Vid)));
    }
    {
        auto p = Params<DomainDeleteIfsCommandParams>();
        p.IfList = names;
        cases.push_back(
            Case<DomainDeleteIfsCommand>("Interfaces::DeleteIfs", "DeleteIfs", p, Args(p.Header, p.IfList)));
    }
    {
        // No token, as in the DeleteConfig case.
        auto p = Params<DomainDeleteAllIfsCommandParams>(false);
        cases.push_back(Case<DomainDeleteAllIfsCommand>("Interfaces::DeleteAllIfs", "DeleteAllIfs", p, Args(p.Header)));
    }
    return cases;
}

std::vector<CommandCase> LagAndLldpCases()
{
    std::vector<CommandCase> cases;
    {
        // ConfigureLag is checked twice: first with an empty name and an empty EthList, then with
        // lag1 and eth4 listed before eth2.
        auto p = Params<DomainConfigureLagCommandParams>();
        p.lagName = "";
        cases.push_back(Case<DomainConfigureLagCommand>("LagIf::ConfigureLag", "ConfigureLag", p,
                                                        Args(p.Header, p.lagName, p.EthList)));
    }
    {
        auto p = Params<DomainConfigureLagCommandParams>();
        p.lagName = "lag1";
        p.EthList = {"eth4", "eth2"};
        cases.push_back(Case<DomainConfigureLagCommand>("LagIf::ConfigureLag", "ConfigureLag", p,
                                                        Args(p.Header, p.lagName, p.EthList)));
    }
    {
        // Only TTL set: the other fields stay unset in the reply.
        auto p = Params<DomainGetLldpConfigCommandParams>();
        cases.push_back(Reader<DomainGetLldpConfigCommand>("LLDP::GetLldpConfig", "GetLldpConfig", p, Args(p.Header),
                                                           &DomainGetLldpConfigCommandReply::Config,
                                                           SomeLldpConfig(false)));
    }
    {
        LldpInfo first;
        first.IfName = "eth1";
        // Keys -128, 0 and 127 span a signed 8-bit range and are paired with text, an empty text
        // and text. The second entry sets only its name.
        first.Tlv = {{-128, "low"}, {0, ""}, {127, "high"}};
        LldpInfo empty;
        empty.IfName = "eth2";
        auto p = Params<DomainGetLldpInfoCommandParams>();
        cases.push_back(Reader<DomainGetLldpInfoCommand>("LLDP::GetLldpInfo", "GetLldpInfo", p, Args(p.Header),
                                                         &DomainGetLldpInfoCommandReply::LldpInfos,
                                                         std::vector<LldpInfo>{first, empty}));
    }
    // One case sends SomeLldpConfig(true), the other a default-built LldpConfig.
    for (bool full : {true, false})
    {
        auto p = Params<DomainSetLldpConfigCommandParams>();
        p.Config = full ? SomeLldpConfig(true) : LldpConfig();
        cases.push_back(
            Case<DomainSetLldpConfigCommand>("LLDP::SetLldpConfig", "SetLldpConfig", p, Args(p.Header, p.Config)));
    }
    return cases;
}

std::vector<CommandCase> McRouteAndMirroringCases()
{
    std::vector<CommandCase> cases;
    {
        auto p = Params<DomainAddRouteCommandParams>();
        // TTL -30, Persistent true and a user id. The no-token case below leaves UserId,
        // Persistent and TTL at P's defaults and gives an empty interface list.
        p.Route = Route("10.0.0.1", {"eth1", "eth2"}, true);
        p.UserId = "user";
        p.Persistent = true;
        p.TTL = -30;
        cases.push_back(Case<DomainAddRouteCommand>("McRoute::AddRoute", "AddRoute", p,
                                                    Args(p.Header, p.Route, p.UserId, p.Persistent, p.TTL)));
    }
    {
        auto p = Params<DomainAddRouteCommandParams>(false);
        p.Route = Route("10.0.0.2", {}, false);
        cases.push_back(Case<DomainAddRouteCommand>("McRoute::AddRoute", "AddRoute", p,
                                                    Args(p.Header, p.Route, p.UserId, p.Persistent, p.TTL)));
    }
    {
        // UserIdList stays empty.
        auto p = Params<DomainKeepAliveCommandParams>();
        cases.push_back(
            Case<DomainKeepAliveCommand>("McRoute::KeepAlive", "KeepAlive", p, Args(p.Header, p.UserIdList)));
    }
    {
        auto p = Params<DomainSetRouteDescriptionCommandParams>();
        // Only the Key of a built route is used, together with an empty description.
        p.RouteKey = Route("10.0.0.3", {}, false).Key;
        p.Description = "";
        cases.push_back(Case<DomainSetRouteDescriptionCommand>("McRoute::SetRouteDescription", "SetRouteDescription", p,
                                                               Args(p.Header, p.RouteKey, p.Description)));
    }
    {
        auto p = Params<DomainDeleteByRouteCommandParams>();
        // Two routes that differ in interface list and flag.
        p.RouteList = {Route("10.0.0.4", {"eth1"}, true), Route("10.0.0.5", {}, false)};
        p.UserId = "user";
        cases.push_back(Case<DomainDeleteByRouteCommand>("McRoute::DeleteByRoute", "DeleteByRoute", p,
                                                         Args(p.Header, p.RouteList, p.UserId)));
    }
    {
        auto p = Params<DomainDeleteByUserIdCommandParams>();
        // u2 appears twice and before u1, so the list passes through with its order and duplicate.
        p.UserIdList = {"u2", "u1", "u2"};
        cases.push_back(Case<DomainDeleteByUserIdCommand>("McRoute::DeleteByUserId", "DeleteByUserId", p,
                                                          Args(p.Header, p.UserIdList)));
    }
    {
        auto p = Params<DomainDeleteAllRoutesCommandParams>();
        cases.push_back(
            Case<DomainDeleteAllRoutesCommand>("McRoute::DeleteAllRoutes", "DeleteAllRoutes", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainGetAllRoutesCommandParams>();
        cases.push_back(Reader<DomainGetAllRoutesCommand>(
            "McRoute::GetAllRoutes", "GetAllRoutes", p, Args(p.Header), &DomainGetAllRoutesCommandReply::Routes,
            std::vector<McRoute>{Route("10.0.0.6", {"eth1"}, true), Route("10.0.0.7", {}, false)}));
    }
    {
        auto p = Params<DomainAddMirroringSessionCommandParams>();
        p.Session.name = "s1";
        // Mode 9 is cast into MirroringMode. The expected text names Mirroring::Add(), which
        // differs from the method name in the second argument.
        p.Session.mode = static_cast<MirroringMode>(9);
        cases.push_back(Case<DomainAddMirroringSessionCommand>(
            "Mirroring::AddMirroringSession", "AddMirroringSession", p, Args(p.Header, p.Session),
            "DomainAddMirroringSessionCommand::Execute() -> Mirroring::Add()"));
    }
    {
        auto p = Params<DomainDeleteMirroringSessionCommandParams>();
        // Name is left at its default.
        cases.push_back(Case<DomainDeleteMirroringSessionCommand>("Mirroring::DeleteMirroringSession",
                                                                  "DeleteMirroringSession", p, Args(p.Header, p.Name)));
    }
    {
        auto p = Params<DomainDeleteAllMirroringSessionsCommandParams>();
        cases.push_back(Case<DomainDeleteAllMirroringSessionsCommand>(
            "Mirroring::DeleteAllMirroringSessions", "DeleteAllMirroringSessions", p, Args(p.Header),
            "DomainDeleteAllMirroringSessionsCommand::Execute() -> Mirroring::DeleteAll()"));
    }
    {
        // A session with every shown field set, including the named Both mode.
        MirroringSession session;
        session.name = "s2";
        session.source = "eth1";
        session.destination = "eth8";
        session.mode = MirroringMode::Both;
        auto p = Params<DomainGetAllMirroringSessionsCommandParams>();
        cases.push_back(Reader<DomainGetAllMirroringSessionsCommand>(
            "Mirroring::GetAllMirroringSessions", "GetAllMirroringSessions", p, Args(p.Header),
            &DomainGetAllMirroringSessionsCommandReply::Sessions, std::vector<MirroringSession>{session}));
    }
    return cases;
}

std::vector<CommandCase> NattingCases()
{
    std::vector<CommandCase> cases;
    // nat is shared by AddNatting and the GetNattingInfos reply, so its negative InnerVlanId
    // appears in both a request and a reply.
    Nat nat;
    nat.Name = "nat1";
    nat.PublicInterface = "eth1";
    nat.InnerVlanId = -2;
    {
        auto p = Params<DomainAddNattingCommandParams>();
        p.Nat = nat;
        cases.push_back(Case<DomainAddNattingCommand>("Natting::AddNatting", "AddNatting", p, Args(p.Header, p.Nat)));
    }
    {
        auto p = Params<DomainDeleteNattingCommandParams>();
        p.NatName = "nat1";
        cases.push_back(
            Case<DomainDeleteNattingCommand>("Natting::DeleteNatting", "DeleteNatting", p, Args(p.Header, p.NatName)));
    }
    {
        auto p = Params<DomainAddFlowCommandParams>();
        // An outgoing flow with Persistent true and TTL -1.
        p.Flow = Flow(FlowDirection::Out, true);
        p.UserId = "user";
        p.Persistent = true;
        p.TTL = -1;
        cases.push_back(Case<DomainAddFlowCommand>("Natting::AddFlow", "AddFlow", p,
                                                   Args(p.Header, p.Flow, p.UserId, p.Persistent, p.TTL)));
    }
    {
        auto p = Params<DomainDeleteNattingByFlowCommandParams>();
        // The second flow's direction is 5 cast into FlowDirection, and UserId stays default.
        p.FlowList = {Flow(FlowDirection::In, false), Flow(static_cast<FlowDirection>(5), true)};
        cases.push_back(Case<DomainDeleteNattingByFlowCommand>("Natting::DeleteNattingByFlow", "DeleteNattingByFlow", p,
                                                               Args(p.Header, p.FlowList, p.UserId)));
    }
    {
        auto p = Params<DomainDeleteNattingByUserIdCommandParams>();
        // UserIdList stays empty.
        cases.push_back(Case<DomainDeleteNattingByUserIdCommand>(
            "Natting::DeleteNattingByUserId", "DeleteNattingByUserId", p, Args(p.Header, p.UserIdList)));
    }
    {
        auto p = Params<DomainDeleteAllFlowsCommandParams>();
        cases.push_back(
            Case<DomainDeleteAllFlowsCommand>("Natting::DeleteAllFlows", "DeleteAllFlows", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainDeleteAllNattingCommandParams>();
        cases.push_back(
            Case<DomainDeleteAllNattingCommand>("Natting::DeleteAllNatting", "DeleteAllNatting", p, Args(p.Header)));
    }
    {
        auto p = Params<DomainKeepNattingAliveCommandParams>();
        // A single one-letter user id.
        p.UserIdList = {"a"};
        cases.push_back(Case<DomainKeepNattingAliveCommand>("Natting::KeepNattingAlive", "KeepNattingAlive", p,
                                                            Args(p.Header, p.UserIdList)));
    }
    {
        // The reply holds one nat and one incoming flow.
        NattingInfo infos;
        infos.Nats = {nat};
        infos.Flows = {Flow(FlowDirection::In, true)};
        auto p = Params<DomainGetNattingInfosCommandParams>();
        cases.push_back(Reader<DomainGetNattingInfosCommand>("Natting::GetNattingInfos", "GetNattingInfos", p,
                                                             Args(p.Header), &DomainGetNattingInfosCommandReply::Infos,
                                                             infos));
    }
    return cases;
}

std::vector<CommandCase> PrsAndPtpCases()
{
    std::vector<CommandCase> cases;
    // prs2 comes before prs1, so the list order passes through as given.
    const Strings prs{"prs2", "prs1"};
    {
        auto p = Params<DomainConfigurePrsCommandParams>();
        p.PrsName = "prs1";
        p.PrimaryIf = "eth1";
        // The secondary interface is empty.
        p.SecondaryIf = "";
        cases.push_back(Case<DomainConfigurePrsCommand>("PrsIf::ConfigurePrs", "ConfigurePrs", p,
                                                        Args(p.Header, p.PrsName, p.PrimaryIf, p.SecondaryIf)));
    }
    // SomePrsParam against a default PrsParam, giving one case with filled fields and one with
    // defaults.
    for (bool someFields : {true, false})
    {
        auto p = Params<DomainSetPrsParamCommandParams>();
        p.PrsList = prs;
        p.Param = someFields ? SomePrsParam() : PrsParam();
        cases.push_back(
            Case<DomainSetPrsParamCommand>("PrsIf::SetPrsParam", "SetPrsParam", p, Args(p.Header, p.PrsList, p.Param)));
    }
    {
        auto p = Params<DomainGetPrsParamCommandParams>();
        // The request list stays empty, while the reply map holds prs1 and prs0; std::map orders
        // them prs0 first.
        cases.push_back(Reader<DomainGetPrsParamCommand>(
            "PrsIf::GetPrsParam", "GetPrsParam", p, Args(p.Header, p.PrsList),
            &DomainGetPrsParamCommandReply::PrsParams,
            std::map<std::string, PrsParam>{{"prs1", SomePrsParam()}, {"prs0", PrsParam()}}));
    }
    {
        auto p = Params<DomainGetPrsStatusCommandParams>();
        p.PrsList = prs;
        // The states include Unknown next to a named path state.
        cases.push_back(Reader<DomainGetPrsStatusCommand>(
            "PrsIf::GetPrsStatus", "GetPrsStatus", p, Args(p.Header, p.PrsList),
            &DomainGetPrsStatusCommandReply::PrsStates,
            std::map<std::string, PrsState>{{"prs1", PrsState::IsOnProtectionPath}, {"prs2", PrsState::Unknown}}));
    }
    {
        auto p = Params<DomainForcePrsPathCommandParams>();
        p.PrsList = prs;
        // -4 is cast into PrsPath.
        p.Path = static_cast<PrsPath>(-4);
        cases.push_back(Case<DomainForcePrsPathCommand>("PrsIf::ForcePrsPath", "ForcePrsPath", p,
                                                        Args(p.Header, p.PrsList, p.Path)));
    }
    {
        auto p = Params<DomainResetPrsCommandParams>();
        // PrsList stays empty.
        cases.push_back(Case<DomainResetPrsCommand>("PrsIf::ResetPrs", "ResetPrs", p, Args(p.Header, p.PrsList)));
    }
    // Both cases use Ptp with -1 as the first argument; only the optional flag differs between
    // them.
    for (bool withOptionals : {true, false})
    {
        auto p = Params<DomainSetPTPConfigCommandParams>();
        p.Config = Ptp(-1, withOptionals);
        cases.push_back(
            Case<DomainSetPTPConfigCommand>("PTP::SetPTPConfig", "SetPTPConfig", p, Args(p.Header, p.Config)));
    }
    {
        auto p = Params<DomainAddInterfacesCommandParams>();
        // Domain -1 with an empty IfList. The next two cases use 127 and -128, the ends of a
        // signed 8-bit range.
        p.Domain = -1;
        cases.push_back(Case<DomainAddInterfacesCommand>("PTP::AddInterfaces", "AddInterfaces", p,
                                                         Args(p.Header, p.Domain, p.IfList)));
    }
    {
        auto p = Params<DomainRemoveInterfacesCommandParams>();
        p.Domain = 127;
        p.IfList = {"eth5"};
        cases.push_back(Case<DomainRemoveInterfacesCommand>("PTP::RemoveInterfaces", "RemoveInterfaces", p,
                                                            Args(p.Header, p.Domain, p.IfList)));
    }
    {
        auto p = Params<DomainDelPTPConfigCommandParams>();
        p.Domain = -128;
        cases.push_back(
            Case<DomainDelPTPConfigCommand>("PTP::DelPTPConfig", "DelPTPConfig", p, Args(p.Header, p.Domain)));
    }
    {
        auto p = Params<DomainGetPTPConfigCommandParams>();
        // Two configs with different first arguments and optional flags.
        cases.push_back(Reader<DomainGetPTPConfigCommand>("PTP::GetPTPConfig", "GetPTPConfig", p, Args(p.Header),
                                                          &DomainGetPTPConfigCommandReply::PTPConfigs,
                                                          std::vector<PTPConfig>{Ptp(0, true), Ptp(-3, false)}));
    }
    return cases;
}

std::vector<CommandCase> VirtualInterfacesAndVlanCases()
{
    std::vector<CommandCase> cases;
    // true gives name vi1, IpConfig(true) and Vid -5; false gives an empty name, IpConfig(false)
    // and Vid 0.
    for (bool withOptionals : {true, false})
    {
        auto p = Params<DomainConfigureVICommandParams>();
        p.InterfaceName = withOptionals ? "vi1" : "";
        p.IpConfig = IpConfig(withOptionals);
        p.Vid = withOptionals ? -5 : 0;
        cases.push_back(Case<DomainConfigureVICommand>("VirtualInterfaces::ConfigureVI", "ConfigureVI", p,
                                                       Args(p.Header, p.InterfaceName, p.IpConfig, p.Vid)));
    }
    {
        auto p = Params<DomainAddVlanCommandParams>();
        // VlanId 0 with Prop(false); SetVlanProperties below uses -100 with Prop(true).
        p.VlanId = 0;
        p.Prop = Prop(false);
        cases.push_back(Case<DomainAddVlanCommand>("Vlan::AddVlan", "AddVlan", p, Args(p.Header, p.VlanId, p.Prop)));
    }
    {
        auto p = Params<DomainSetVlanPropertiesCommandParams>();
        p.VlanId = -100;
        p.Prop = Prop(true);
        cases.push_back(Case<DomainSetVlanPropertiesCommand>("Vlan::SetVlanProperties", "SetVlanProperties", p,
                                                             Args(p.Header, p.VlanId, p.Prop)));
    }
    // An empty id list, then 7, -1, 7, which holds a negative id and a duplicate.
    for (auto ids : {std::vector<std::int16_t>{}, std::vector<std::int16_t>{7, -1, 7}})
    {
        auto p = Params<DomainDeleteVlansCommandParams>();
        p.VlanIdList = ids;
        cases.push_back(
            Case<DomainDeleteVlansCommand>("Vlan::DeleteVlans", "DeleteVlans", p, Args(p.Header, p.VlanIdList)));
    }
    {
        auto p = Params<DomainDeleteAllVlansCommandParams>();
        cases.push_back(Case<DomainDeleteAllVlansCommand>("Vlan::DeleteAllVlans", "DeleteAllVlans", p, Args(p.Header)));
    }
    {
        // A filled description next to a default VlanDesc.
        VlanDesc desc;
        desc.VlanId = 10;
        desc.VlanProperties = Prop(true);
        desc.IfList = {"eth1"};
        auto p = Params<DomainGetVlanDescCommandParams>();
        cases.push_back(Reader<DomainGetVlanDescCommand>("Vlan::GetVlanDesc", "GetVlanDesc", p, Args(p.Header),
                                                         &DomainGetVlanDescCommandReply::VlanDescs,
                                                         std::vector<VlanDesc>{desc, VlanDesc()}));
    }
    return cases;
}

} // namespace

// Joins the groups in the order listed, keeping each group's own order. The index of a case
// therefore shifts whenever a case is added before it. Each group function runs once while the
// initializer list is built, and the range-for takes each vector by copy before appending it.
std::vector<CommandCase> AllCommandCases()
{
    std::vector<CommandCase> all;
    for (auto part :
         {ConfigCases(), EthernetAndGeneralPurposeCases(), HwMonitoringCases(), InterfacesCases(), LagAndLldpCases(),
          McRouteAndMirroringCases(), NattingCases(), PrsAndPtpCases(), VirtualInterfacesAndVlanCases()})
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Testing
