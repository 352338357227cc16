#pragma once

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// The application's name, version and build date.
class IAppVersion
{
public:
    virtual ~IAppVersion() = default;

    virtual std::string ProjectName() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string DateTime() const = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
