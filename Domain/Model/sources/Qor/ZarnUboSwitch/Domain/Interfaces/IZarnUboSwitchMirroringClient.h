#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the Mirroring service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchMirroringClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchMirroringClient() override = default;

    virtual void AddMirroringSession(const Dto::Header& header, const Dto::MirroringSession& session) = 0;
    virtual void DeleteMirroringSession(const Dto::Header& header, const std::string& name) = 0;
    virtual void DeleteAllMirroringSessions(const Dto::Header& header) = 0;
    virtual std::vector<Dto::MirroringSession> GetAllMirroringSessions(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
