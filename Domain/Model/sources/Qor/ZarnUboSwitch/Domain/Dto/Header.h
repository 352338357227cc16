#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <ostream>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The per-call header of every switch API operation.
class Header
{
public:
    BaseTypes::Optional<std::string> Token;

    std::string ToString() const;

    auto Tie() const { return std::tie(Token); }
};

std::ostream& operator<<(std::ostream& stream, const Header& value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
