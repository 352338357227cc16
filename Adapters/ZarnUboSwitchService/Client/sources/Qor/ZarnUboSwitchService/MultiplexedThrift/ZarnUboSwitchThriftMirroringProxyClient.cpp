/*
 * Implements the mirroring proxy by forwarding each session call to the generated MirroringClient
 * through the base Forward, header first. The interface's session-specific names shorten to the
 * generated Add, Delete, DeleteAll and GetAll.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftMirroringProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::MirroringClient;

// Moves the fabric into the base along with this class's own name.
ZarnUboSwitchThriftMirroringProxyClient::ZarnUboSwitchThriftMirroringProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftMirroringProxyClient")
{
}

void ZarnUboSwitchThriftMirroringProxyClient::AddMirroringSession(const Dto::Header& header,
                                                                  const Dto::MirroringSession& session)
{
    Forward(&Generated::Add, header, session);
}

void ZarnUboSwitchThriftMirroringProxyClient::DeleteMirroringSession(const Dto::Header& header, const std::string& name)
{
    // Deletion is by session name only, whereas Add takes a whole MirroringSession.
    Forward(&Generated::Delete, header, name);
}

void ZarnUboSwitchThriftMirroringProxyClient::DeleteAllMirroringSessions(const Dto::Header& header)
{
    Forward(&Generated::DeleteAll, header);
}

std::vector<Dto::MirroringSession>
ZarnUboSwitchThriftMirroringProxyClient::GetAllMirroringSessions(const Dto::Header& header)
{
    // The session list comes back as Forward returns it.
    return Forward(&Generated::GetAll, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
