#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftMirroringProxyClient.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/HeaderConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/MirroringSessionConverter.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift;
using Generated = QorSwitchApi::MirroringClient;

ZarnUboSwitchThriftMirroringProxyClient::ZarnUboSwitchThriftMirroringProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftMirroringProxyClient")
{
}

void ZarnUboSwitchThriftMirroringProxyClient::AddMirroringSession(const Dto::Header& header,
                                                                  const Dto::MirroringSession& session)
{
    Call([&](Generated& client)
         { client.Add(HeaderConverter::ToGenerated(header), MirroringSessionConverter::ToGenerated(session)); });
}

void ZarnUboSwitchThriftMirroringProxyClient::DeleteMirroringSession(const Dto::Header& header, const std::string& name)
{
    Call([&](Generated& client) { client.Delete(HeaderConverter::ToGenerated(header), name); });
}

void ZarnUboSwitchThriftMirroringProxyClient::DeleteAllMirroringSessions(const Dto::Header& header)
{
    Call([&](Generated& client) { client.DeleteAll(HeaderConverter::ToGenerated(header)); });
}

std::vector<Dto::MirroringSession>
ZarnUboSwitchThriftMirroringProxyClient::GetAllMirroringSessions(const Dto::Header& header)
{
    return Call(
        [&](Generated& client)
        {
            std::vector<QorSwitchApi::MirroringSession_t> reply;
            client.GetAll(reply, HeaderConverter::ToGenerated(header));
            return MirroringSessionConverter::FromGenerated(reply);
        });
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
