/*
 * Lists the Ethernet port modes as an X-list that expands into the enum here and into its ToString
 * rows in EnumTexts.cpp.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// _1000BASE_X has a leading underscore because an identifier cannot begin with a digit. Its
// generated text is the name itself, so ToString prints "_1000BASE_X". Numbers outside -1 to 5
// print "[Unknown Ethernet Mode]".
#define QOR_EthMode_VALUES(X)                                                                                          \
    X(Unknown, -1)                                                                                                     \
    X(KR, 0)                                                                                                           \
    X(KR2, 1)                                                                                                          \
    X(KR4, 2)                                                                                                          \
    X(SGMII, 3)                                                                                                        \
    X(_1000BASE_X, 4)                                                                                                  \
    X(__LAST__, 5)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthMode : std::int32_t
{
    QOR_EthMode_VALUES(QOR_ENUMERATOR)
};

std::string ToString(EthMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
