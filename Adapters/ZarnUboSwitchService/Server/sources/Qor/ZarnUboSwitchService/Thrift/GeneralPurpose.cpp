/*
 * Forwards the GeneralPurpose calls to their application service, except BoardUpdater and Reboot.
 * Those two log an error and throw a Thrift exception without touching the service. The Thrift
 * processor turns that exception into an error reply with the same text, which names the
 * Management method to call instead.
 */
#include "Qor/ZarnUboSwitchService/Thrift/GeneralPurpose.h"

#include <thrift/Thrift.h>

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

namespace
{

// One string serves both the log line and the exception, so the two always match.
constexpr char BoardUpdaterDeprecated[] =
    "Server GeneralPurpose::BoardUpdater is deprecated and replaced by Management::InstallFirmware method";
constexpr char RebootDeprecated[] =
    "Server GeneralPurpose::Reboot is deprecated and replaced by Management::RebootFromManagement method";

} // namespace

GeneralPurpose::GeneralPurpose(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "GeneralPurpose")
{
    QOR_LOG_INFO(m_logger, "Server GeneralPurpose::GeneralPurpose Called");
}

void GeneralPurpose::GetVersion(std::string& result, const QorSwitchApi::Header_t& header,
                                const QorSwitchApi::ModuleVersion_t::type mod)
{
    QOR_SERVER_QUERY(result, "GeneralPurpose::GetVersion", GetVersion, header, mod);
}

void GeneralPurpose::GetUniqueId(std::string& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "GeneralPurpose::GetUniqueId", GetUniqueId, header);
}

void GeneralPurpose::BoardUpdater(const QorSwitchApi::Header_t&, const std::string&)
{
    QOR_LOG_ERROR(m_logger, "Error: " << BoardUpdaterDeprecated);
    // The parameters are unnamed because nothing is forwarded; the throw gives the client an error
    // rather than a silent no-op.
    throw apache::thrift::TException(BoardUpdaterDeprecated);
}

void GeneralPurpose::Reboot(const QorSwitchApi::Header_t&)
{
    QOR_LOG_ERROR(m_logger, "Error: " << RebootDeprecated);
    throw apache::thrift::TException(RebootDeprecated);
}

void GeneralPurpose::DumpCurrentConfigToLog(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("GeneralPurpose::DumpCurrentConfigToLog", DumpCurrentConfigToLog, header);
}

void GeneralPurpose::DumpCurrentConfig(std::string& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "GeneralPurpose::DumpCurrentConfig", DumpCurrentConfig, header);
}

int64_t GeneralPurpose::GetUserFlags(const QorSwitchApi::Header_t& header)
{
    // The Thrift method returns int64_t directly rather than through a result reference, so
    // QOR_SERVER_CALL gets no result argument here.
    QOR_SERVER_CALL("GeneralPurpose::GetUserFlags", GetUserFlags, header);
}

void GeneralPurpose::SetUserFlags(const QorSwitchApi::Header_t& header, const int64_t Flags)
{
    QOR_SERVER_CALL("GeneralPurpose::SetUserFlags", SetUserFlags, header, Flags);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
