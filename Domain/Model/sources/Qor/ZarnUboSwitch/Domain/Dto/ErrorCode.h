/*
 * Lists the error codes once as an X-list. The list expands into the enum here and into the
 * ToString rows in EnumTexts.cpp, where a number not in the list prints "[Unknown Error Code]".
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// NoError is 0, and the codes run without gaps up to 10. __LAST__ (11) is one past them and,
// because it is listed, prints "__LAST__". A code added before __LAST__ gets its text
// automatically. Changing an existing number breaks the match with the wire codes.
#define QOR_ErrorCode_VALUES(X)                                                                                        \
    X(NoError, 0)                                                                                                      \
    X(UnknownError, 1)                                                                                                 \
    X(SystemError, 2)                                                                                                  \
    X(InvalidArgument, 3)                                                                                              \
    X(RuntimeError, 4)                                                                                                 \
    X(TimeOut, 5)                                                                                                      \
    X(NotFound, 6)                                                                                                     \
    X(NotConfigured, 7)                                                                                                \
    X(NotImplemented, 8)                                                                                               \
    X(OutOfRange, 9)                                                                                                   \
    X(AlreadyInUse, 10)                                                                                                \
    X(__LAST__, 11)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// Same numbers as the switch API's wire error codes.
enum class ErrorCode : std::int32_t
{
    QOR_ErrorCode_VALUES(QOR_ENUMERATOR)
};

std::string ToString(ErrorCode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
