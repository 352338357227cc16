/*
 * Declares the value record for one transceiver cage. Tie() exposes all six fields, so the
 * Tie-based operators from Equality.h compare cages field by field; ToString renders the same
 * fields.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/CageType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The state of one transceiver cage.
class CageInfo
{
public:
    std::int8_t Number = 0;
    Dto::CageType Type = Dto::CageType::SFP;
    bool Present = false;
    std::string Vendor;
    std::string PN;
    std::string SN;

    std::string ToString() const;

    auto Tie() const { return std::tie(Number, Type, Present, Vendor, PN, SN); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
