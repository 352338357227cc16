/*
 * Writes "Vlan Properties:" and adds the multicast flood policy only when it is set.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string VlanProp::ToString() const
{
    return TextForm::Builder("Vlan Properties:").Part(" Multicast Flood Policy: [", MulticastFloodPolicy).Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
