/*
 * Renders Nat as one line of its name, public interface and inner VLAN id, each through a labelled
 * Part.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string Nat::ToString() const
{
    return TextForm::Builder()
        .Part("Nat: Name: [", Name)
        .Part(" Public Interface: [", PublicInterface)
        .Part(" Inner Vlan Id: [", InnerVlanId)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
