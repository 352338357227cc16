/*
 * Renders OutFlow as one line, the destination IPAddress passed to Part whole, followed by the
 * incoming VLAN id.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/OutFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string OutFlow::ToString() const
{
    return TextForm::Builder()
        .Part("OutFlow: Destination Ip: [", DestinationIp)
        .Part(" Incomming Vlan Id: [", IncommingVlanId)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
