/*
 * Declares the mirroring proxy: a ThriftProxyClient bound to the domain mirroring interface, the
 * generated MirroringClient and the fabric getter GetMirroringClient. Its calls add a session,
 * delete one by name, delete all and list all, each taking a Dto::Header first.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "Mirroring" service.
class ZarnUboSwitchThriftMirroringProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMirroringClient,
                               QorSwitchApi::MirroringClient, &ZarnUboSwitchThriftClientsFabric::GetMirroringClient>
{
public:
    // The constructor is explicit, so a fabric pointer never converts into a proxy implicitly.
    explicit ZarnUboSwitchThriftMirroringProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    void AddMirroringSession(const Dto::Header& header, const Dto::MirroringSession& session) override;
    void DeleteMirroringSession(const Dto::Header& header, const std::string& name) override;
    void DeleteAllMirroringSessions(const Dto::Header& header) override;
    std::vector<Dto::MirroringSession> GetAllMirroringSessions(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
