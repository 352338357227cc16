/*
 * Plain value type for one port-mirroring session: its name, source and destination as text, and
 * the mode, which defaults to Rx.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringMode.h"

#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// One port-mirroring session.
class MirroringSession
{
public:
    std::string name;
    std::string source;
    std::string destination;
    Dto::MirroringMode mode = Dto::MirroringMode::Rx;

    std::string ToString() const;

    auto Tie() const { return std::tie(name, source, destination, mode); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
