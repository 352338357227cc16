/*
 * Implements the Mirroring handler. Each of its four operations logs an Info record and forwards
 * the converted arguments to the matching mirroring-session facade operation. GetAll writes the
 * converted session list into its out-parameter.
 */
#include "Qor/ZarnUboSwitchService/Thrift/Monitoring.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

Mirroring::Mirroring(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "Mirroring")
{
    QOR_LOG_INFO(m_logger, "Server Mirroring::Mirroring Called");
}

void Mirroring::Add(const QorSwitchApi::Header_t& header, const QorSwitchApi::MirroringSession_t& desciption)
{
    QOR_SERVER_CALL("Mirroring::Add", AddMirroringSession, header, desciption);
}

void Mirroring::GetAll(std::vector<QorSwitchApi::MirroringSession_t>& result, const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_QUERY(result, "Mirroring::GetAll", GetAllMirroringSessions, header);
}

void Mirroring::Delete(const QorSwitchApi::Header_t& header, const std::string& name)
{
    // Here a session is addressed by its name string, while Add takes the whole session
    // description.
    QOR_SERVER_CALL("Mirroring::Delete", DeleteMirroringSession, header, name);
}

void Mirroring::DeleteAll(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("Mirroring::DeleteAll", DeleteAllMirroringSessions, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
