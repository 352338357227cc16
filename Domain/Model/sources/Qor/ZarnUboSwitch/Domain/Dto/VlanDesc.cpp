/*
 * Renders a VLAN's id, its properties through VlanProp::ToString and its interface names joined by
 * blanks as one log line.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanDesc.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string VlanDesc::ToString() const
{
    return TextForm::Builder()
        .Part("VlanDesc : Vlan Id: [", VlanId)
        .Part(" Vlan Properties: [", VlanProperties)
        .Part(" Interfaces: [", IfList)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
