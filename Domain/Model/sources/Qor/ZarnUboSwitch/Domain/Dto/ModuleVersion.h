/*
 * Defines the module version enumeration, Application, API and Package, from an X-macro list and
 * declares its ToString free function.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// There is no Unknown entry; values run 0 to 2 and __LAST__ at 3 equals their count.
#define QOR_ModuleVersion_VALUES(X)                                                                                    \
    X(Application, 0)                                                                                                  \
    X(API, 1)                                                                                                          \
    X(Package, 2)                                                                                                      \
    X(__LAST__, 3)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class ModuleVersion : std::int32_t
{
    QOR_ModuleVersion_VALUES(QOR_ENUMERATOR)
};

std::string ToString(ModuleVersion value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
