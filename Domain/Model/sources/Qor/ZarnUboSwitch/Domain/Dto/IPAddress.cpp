/*
 * Renders an IPAddress as one line: the IPv6 flag and address, then the optional mask and gateway
 * handed to Part still wrapped in their Optional.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string IPAddress::ToString() const
{
    return TextForm::Builder()
        .Part("IP Address : IP V6: [", bIpv6)
        .Part(" Address: [", Address)
        .Part(" SubNet Mask: [", SubNetMask)
        .Part(" Default Gateway: [", DefaultGateway)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
