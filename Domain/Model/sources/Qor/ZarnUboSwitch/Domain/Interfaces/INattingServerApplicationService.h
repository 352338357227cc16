/*
 * Abstract set of Natting operations for a server handler: named NAT rules are added and removed,
 * flows are added per user with a persistence flag and a ttl, and flows can be removed by flow
 * list, by user-id list or all at once.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NattingInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the Natting server handler calls; every operation returns its result or throws DomainException.
class INattingServerApplicationService
{
public:
    // Public and virtual, so an implementation may be deleted through a pointer to this interface,
    // unlike the service interfaces here whose destructors are protected.
    virtual ~INattingServerApplicationService() = default;

    virtual void AddNatting(const Dto::Header& header, const Dto::Nat& nat) = 0;
    virtual void DeleteNatting(const Dto::Header& header, const std::string& natName) = 0;
    // ttl is a std::int16_t, so it runs from -32768 to 32767; this declaration fixes no unit and
    // no check.
    virtual void AddFlow(const Dto::Header& header, const Dto::NatFlow& flow, const std::string& userId,
                         bool persistent, std::int16_t ttl) = 0;
    virtual void DeleteNattingByFlow(const Dto::Header& header, const std::vector<Dto::NatFlow>& flows,
                                     const std::string& userId) = 0;
    virtual void DeleteNattingByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList) = 0;
    virtual void DeleteAllFlows(const Dto::Header& header) = 0;
    virtual void DeleteAllNatting(const Dto::Header& header) = 0;
    virtual void KeepNattingAlive(const Dto::Header& header, const std::vector<std::string>& userIdList) = 0;
    virtual Dto::NattingInfo GetNattingInfos(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
