/*
 * Renders an HwDesc as one line of text, the port followed by its sub-port count.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string HwDesc::ToString() const
{
    return TextForm::Builder().Part("HwDesc: Port: [", Port).Part(" Nb Sub Port: [", NbSubPort).Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
