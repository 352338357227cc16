/*
 * Renders McRoute as one line: the key, the interface list handed to Part as a whole vector, and
 * the optional description.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string McRoute::ToString() const
{
    return TextForm::Builder()
        .Part("McRoute: Key: [", Key)
        .Part(" Interfaces: [", IfList)
        .Part(" Description: [", Description)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
