/*
 * Declares the ProtectionSwitching handler over the generated PrsIfIf interface and the
 * protection-switching application-service facade.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IProtectionSwitchingServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/PrsIf.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "PrsIf": protection switching between a primary and a secondary interface.
class ProtectionSwitching
    : public ServerHandler<QorSwitchApi::PrsIfIf, Domain::Interfaces::IProtectionSwitchingServerApplicationService>
{
public:
    explicit ProtectionSwitching(std::shared_ptr<Facade> facade);

    // prsName names the instance being set up; primaryIf and secondaryIf are its two interface
    // names.
    void Configure(const QorSwitchApi::Header_t& header, const std::string& prsName, const std::string& primaryIf,
                   const std::string& secondaryIf) override;
    // A single param value is passed together with the whole prsList.
    void SetParam(const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList,
                  const QorSwitchApi::PrsParam_t& param) override;
    // result maps each instance name to its parameters.
    void GetParam(std::map<std::string, QorSwitchApi::PrsParam_t>& result, const QorSwitchApi::Header_t& header,
                  const std::vector<std::string>& prsList) override;
    void GetStatus(std::map<std::string, QorSwitchApi::PrsState_t::type>& result, const QorSwitchApi::Header_t& header,
                   const std::vector<std::string>& prsList) override;
    // path is a single PrsPath_t value passed with all the names in prsList.
    void ForcePath(const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList,
                   const QorSwitchApi::PrsPath_t::type path) override;
    void Reset(const QorSwitchApi::Header_t& header, const std::vector<std::string>& prsList) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
