/*
 * Renders McRouteKey as one line, the two IPAddress members passed to Part whole, followed by the
 * VLAN id.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string McRouteKey::ToString() const
{
    return TextForm::Builder()
        .Part("McRouteKey: IP Source: [", IpSrc)
        .Part(" IP Destination: [", IpDst)
        .Part(" Vlan Id: [", VlanId)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
