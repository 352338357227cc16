#pragma once

#include <memory>
#include <ostream>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The version line: "project name: <name> version: <version> <build stamp>".
class PrintVersion
{
public:
    explicit PrintVersion(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> appVersion);

    // Writes the line to standard output.
    void Print() const;
    void Print(std::ostream& out) const;

private:
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> m_appVersion;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
