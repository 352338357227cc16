/*
 * Renders IfIpConfig by prefixing the address text from Ip.ToString, then adding the optional DHCP
 * flag.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string IfIpConfig::ToString() const
{
    return TextForm::Builder("IfIpConfig: " + Ip.ToString()).Part(" Dhcp: [", Dhcp).Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
