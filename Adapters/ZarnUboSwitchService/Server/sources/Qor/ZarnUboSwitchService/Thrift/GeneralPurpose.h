/*
 * Declares the Thrift handler for GeneralPurpose on ServerHandler and
 * IGeneralPurposeServerApplicationService. BoardUpdater and Reboot stay declared because
 * GeneralPurposeIf still declares them, but they only throw.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IGeneralPurposeServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/GeneralPurpose.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "GeneralPurpose": versions, identity, configuration dumps and user flags.
// Board updates and reboots belong to the management service and are refused here.
class GeneralPurpose
    : public ServerHandler<QorSwitchApi::GeneralPurposeIf, Domain::Interfaces::IGeneralPurposeServerApplicationService>
{
public:
    explicit GeneralPurpose(std::shared_ptr<Facade> facade);

    void GetVersion(std::string& result, const QorSwitchApi::Header_t& header,
                    const QorSwitchApi::ModuleVersion_t::type mod) override;
    void GetUniqueId(std::string& result, const QorSwitchApi::Header_t& header) override;
    // updateFilePath is named here but ignored by the implementation.
    void BoardUpdater(const QorSwitchApi::Header_t& header, const std::string& updateFilePath) override;
    void Reboot(const QorSwitchApi::Header_t& header) override;
    void DumpCurrentConfigToLog(const QorSwitchApi::Header_t& header) override;
    void DumpCurrentConfig(std::string& result, const QorSwitchApi::Header_t& header) override;
    // The flags travel as a signed 64-bit return value, not as a result reference.
    int64_t GetUserFlags(const QorSwitchApi::Header_t& header) override;
    void SetUserFlags(const QorSwitchApi::Header_t& header, const int64_t Flags) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
