/*
 * Declares the record for one stored switch configuration. Name is a plain string, while the type,
 * comment, state and base name and base type are all Optional. Tie() lists all six fields for the
 * Equality.h operators.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <ostream>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// A stored configuration file of the switch.
class ConfigFile
{
public:
    std::string Name;
    BaseTypes::Optional<Dto::ConfigType> Type;
    BaseTypes::Optional<std::string> Comment;
    BaseTypes::Optional<Dto::ConfigState> State;
    BaseTypes::Optional<std::string> BaseName;
    BaseTypes::Optional<Dto::ConfigType> BaseType;

    std::string ToString() const;

    // A field added to the class but left out of this list is ignored by == and !=.
    auto Tie() const { return std::tie(Name, Type, Comment, State, BaseName, BaseType); }
};

std::ostream& operator<<(std::ostream& stream, const ConfigFile& value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
