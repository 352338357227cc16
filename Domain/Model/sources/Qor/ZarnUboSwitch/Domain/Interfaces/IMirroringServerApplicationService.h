#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the Mirroring server handler calls; every operation returns its result or throws DomainException.
class IMirroringServerApplicationService
{
public:
    virtual ~IMirroringServerApplicationService() = default;

    virtual void AddMirroringSession(const Dto::Header& header, const Dto::MirroringSession& session) = 0;
    virtual void DeleteMirroringSession(const Dto::Header& header, const std::string& name) = 0;
    virtual void DeleteAllMirroringSessions(const Dto::Header& header) = 0;
    virtual std::vector<Dto::MirroringSession> GetAllMirroringSessions(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
