/*
 * Implements the Thrift Config handler by handing each call to the configuration application
 * service. Methods that fill a result reference go through QOR_SERVER_QUERY, with the result as
 * the first argument. Methods without one go through QOR_SERVER_CALL. Both macros get a log label,
 * the application-service method to use and the call's arguments in their Thrift order.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Config.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Passes the facade and the service name "Config" to ServerHandler. m_logger is usable in the body
// because the base is constructed before it runs.
Config::Config(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Config")
{
    QOR_LOG_INFO(m_logger, "Server Config::Config Called");
}

void Config::ListConfigFile(std::vector<QorSwitchApi::ConfigFile_t>& result, const QorSwitchApi::Header_t& header,
                            const QorSwitchApi::ConfigType_t::type type)
{
    QOR_SERVER_QUERY(result, "Config::ListConfigFile", ListConfigFile, header, type);
}

void Config::GetCurrentConfig(QorSwitchApi::ConfigFile_t& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "Config::GetCurrentConfig", GetCurrentConfig, header);
}

void Config::Reset(const QorSwitchApi::Header_t& header)
{
    // The Thrift name Reset maps to ResetConfig, while the label keeps the Thrift name.
    QOR_SERVER_CALL("Config::Reset", ResetConfig, header);
}

void Config::LoadConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file)
{
    QOR_SERVER_CALL("Config::LoadConfig", LoadConfig, header, file);
}

void Config::LoadFactoryDefault(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("Config::LoadFactoryDefault", LoadFactoryDefault, header);
}

void Config::SaveRunningConfig2StartUpConfig(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("Config::SaveRunningConfig2StartUpConfig", SaveRunningConfig2StartUpConfig, header);
}

void Config::BackupRunningConfig(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file)
{
    QOR_SERVER_CALL("Config::BackupRunningConfig", BackupRunningConfig, header, file);
}

void Config::Delete(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file)
{
    // Here the label follows the service method, "Config::DeleteConfig", not the Thrift name
    // Delete. Rename and Copy below do the same, so search the logs under those names.
    QOR_SERVER_CALL("Config::DeleteConfig", DeleteConfig, header, file);
}

void Config::Rename(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& src,
                    const QorSwitchApi::ConfigFile_t& dst)
{
    QOR_SERVER_CALL("Config::RenameConfig", RenameConfig, header, src, dst);
}

void Config::Copy(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& src,
                  const QorSwitchApi::ConfigFile_t& dst)
{
    QOR_SERVER_CALL("Config::CopyConfig", CopyConfig, header, src, dst);
}

void Config::SetConfigComment(const QorSwitchApi::Header_t& header, const QorSwitchApi::ConfigFile_t& file)
{
    QOR_SERVER_CALL("Config::SetConfigComment", SetConfigComment, header, file);
}

void Config::GetConfigComment(std::string& result, const QorSwitchApi::Header_t& header,
                              const QorSwitchApi::ConfigFile_t& file)
{
    // Like the other queries here, result goes in first, ahead of the label.
    QOR_SERVER_QUERY(result, "Config::GetConfigComment", GetConfigComment, header, file);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
