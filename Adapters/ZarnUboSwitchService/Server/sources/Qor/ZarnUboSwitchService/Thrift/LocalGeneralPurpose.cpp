/*
 * Overrides three GeneralPurpose operations. The API version query gets the management API version
 * added to it. Board update and reboot are passed straight to this handler's own facade through
 * the logging call macro, which converts each wire argument and logs an Info record first.
 */
#include "Qor/ZarnUboSwitchService/Thrift/LocalGeneralPurpose.h"

#include "QorZarnAPI/ZarnAPI_constants.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

LocalGeneralPurpose::LocalGeneralPurpose(std::shared_ptr<Facade> facade)
    : GeneralPurpose(std::move(facade))
{
}

void LocalGeneralPurpose::GetVersion(std::string& result, const QorSwitchApi::Header_t& header,
                                     const QorSwitchApi::ModuleVersion_t::type mod)
{
    QOR_LOG_INFO(m_logger, "Server LocalGeneralPurpose::GetVersion Called");
    // Only the API query is handled here. Every other module version is answered by the base class
    // unchanged.
    if (mod != QorSwitchApi::ModuleVersion_t::API)
    {
        GeneralPurpose::GetVersion(result, header, mod);
        return;
    }
    // This appends to result rather than assigning it, so any text already in result stays in
    // front of the new line.
    result += "\nQorZarnAPI - " + QorZarnAPI::g_ZarnAPI_constants.API_VERSION;
}

void LocalGeneralPurpose::BoardUpdater(const QorSwitchApi::Header_t& header, const std::string& updateFilePath)
{
    QOR_SERVER_CALL("LocalGeneralPurpose::BoardUpdater", BoardUpdater, header, updateFilePath);
}

void LocalGeneralPurpose::Reboot(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("LocalGeneralPurpose::Reboot", Reboot, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
