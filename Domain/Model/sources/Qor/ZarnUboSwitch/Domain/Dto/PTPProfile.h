/*
 * Declares the PTP profile enum from an X-macro list of five name and number pairs, numbered 0 to
 * 4, plus a ToString for log text.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// There is no Unknown entry: PTPConfig keeps the profile in an Optional, and Builder leaves the
// part out while it is unset.
#define QOR_PTPProfile_VALUES(X)                                                                                       \
    X(IEEE_1588_2008, 0)                                                                                               \
    X(AES67_2015, 1)                                                                                                   \
    X(SMPTE_2059, 2)                                                                                                   \
    X(INTEROP_DEFAULT_AES_SMPTE, 3)                                                                                    \
    X(INTEROP_AES_SMPTE, 4)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PTPProfile : std::int32_t
{
    QOR_PTPProfile_VALUES(QOR_ENUMERATOR)
};

std::string ToString(PTPProfile value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
