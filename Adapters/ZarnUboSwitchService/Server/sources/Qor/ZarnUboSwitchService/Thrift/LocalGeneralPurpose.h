#pragma once

#include "Qor/ZarnUboSwitchService/Thrift/GeneralPurpose.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// The GeneralPurpose service of a server without the management service: it performs
// board updates and reboots itself and answers the API version query with the
// management API version.
class LocalGeneralPurpose : public GeneralPurpose
{
public:
    explicit LocalGeneralPurpose(std::shared_ptr<Facade> facade);

    void GetVersion(std::string& result, const QorSwitchApi::Header_t& header,
                    const QorSwitchApi::ModuleVersion_t::type mod) override;
    void BoardUpdater(const QorSwitchApi::Header_t& header, const std::string& updateFilePath) override;
    void Reboot(const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
