/*
 * Abstract protection-switching operations for a server handler: ConfigurePrs pairs a primary and
 * a secondary interface under one name, and the other calls act on a list of such names to set
 * parameters, read parameters or state, force a path or reset.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the PrsIf server handler calls; every operation returns its result or throws DomainException.
class IProtectionSwitchingServerApplicationService
{
public:
    // Both interface names are plain strings, so swapping primaryIf and secondaryIf still
    // compiles.
    virtual void ConfigurePrs(const Dto::Header& header, const std::string& prsName, const std::string& primaryIf,
                              const std::string& secondaryIf) = 0;
    virtual void SetPrsParam(const Dto::Header& header, const std::vector<std::string>& prsList,
                             const Dto::PrsParam& param) = 0;
    // Results come in a std::map keyed by std::string, so they are sorted by key and no key
    // appears twice, even if prsList repeats a name.
    virtual std::map<std::string, Dto::PrsParam> GetPrsParam(const Dto::Header& header,
                                                             const std::vector<std::string>& prsList) = 0;
    virtual std::map<std::string, Dto::PrsState> GetPrsStatus(const Dto::Header& header,
                                                              const std::vector<std::string>& prsList) = 0;
    virtual void ForcePrsPath(const Dto::Header& header, const std::vector<std::string>& prsList,
                              const Dto::PrsPath& path) = 0;
    virtual void ResetPrs(const Dto::Header& header, const std::vector<std::string>& prsList) = 0;

protected:
    // Never destroyed through this interface.
    ~IProtectionSwitchingServerApplicationService() = default;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
