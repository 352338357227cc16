/*
 * Declares the Mirroring handler over the generated MirroringIf interface and the mirroring
 * application-service facade.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMirroringServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/Mirroring.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "Mirroring": port mirroring sessions.
class Mirroring
    : public ServerHandler<QorSwitchApi::MirroringIf, Domain::Interfaces::IMirroringServerApplicationService>
{
public:
    explicit Mirroring(std::shared_ptr<Facade> facade);

    // The session description passes through its FromWire conversion before AddMirroringSession
    // receives it.
    void Add(const QorSwitchApi::Header_t& header, const QorSwitchApi::MirroringSession_t& desciption) override;
    // Fills result with the sessions the facade reports; a failing query leaves result unchanged.
    void GetAll(std::vector<QorSwitchApi::MirroringSession_t>& result, const QorSwitchApi::Header_t& header) override;
    void Delete(const QorSwitchApi::Header_t& header, const std::string& name) override;
    void DeleteAll(const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
