/*
 * Abstract client of the protection-switching backend, with the same operations and signatures as
 * IProtectionSwitchingServerApplicationService. It differs in deriving from IZarnUboSwitchClient
 * and having a public virtual destructor, so it is opened, closed and owned through the factory's
 * unique_ptr.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClient.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// Backend client of the PrsIf service: one call between Open() and Close(); failures are thrown.
class IZarnUboSwitchProtectionSwitchingClient : public IZarnUboSwitchClient
{
public:
    ~IZarnUboSwitchProtectionSwitchingClient() override = default;

    virtual void ConfigurePrs(const Dto::Header& header, const std::string& prsName, const std::string& primaryIf,
                              const std::string& secondaryIf) = 0;
    virtual void SetPrsParam(const Dto::Header& header, const std::vector<std::string>& prsList,
                             const Dto::PrsParam& param) = 0;
    // Results come in a std::map keyed by string, so they are sorted by key and never hold a key
    // twice.
    virtual std::map<std::string, Dto::PrsParam> GetPrsParam(const Dto::Header& header,
                                                             const std::vector<std::string>& prsList) = 0;
    virtual std::map<std::string, Dto::PrsState> GetPrsStatus(const Dto::Header& header,
                                                              const std::vector<std::string>& prsList) = 0;
    // Takes a single PrsPath for the whole list, so giving names different paths needs separate
    // calls.
    virtual void ForcePrsPath(const Dto::Header& header, const std::vector<std::string>& prsList,
                              const Dto::PrsPath& path) = 0;
    virtual void ResetPrs(const Dto::Header& header, const std::vector<std::string>& prsList) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
