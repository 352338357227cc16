#pragma once

#include "Qor/ZarnUboSwitchManager/ZarnUboSwitchManagerException.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// A command-line argument that the parser refuses.
class InvalidInputParameterException : public ZarnUboSwitchManagerException
{
public:
    using ZarnUboSwitchManagerException::ZarnUboSwitchManagerException;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
