/*
 * Renders InFlow as one line, passing each IPAddress member to Part whole and the destination port
 * and next hop as plain values.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/InFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string InFlow::ToString() const
{
    return TextForm::Builder()
        .Part("InFlow: Destination Ip: [", DestinationIp)
        .Part(" Destination Port: [", DestinationPort)
        .Part(" New Destination Ip: [", NewDestinationIp)
        .Part(" Next Hop: [", NextHop)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
