/*
 * Renders a PTPConfig as one log line: TextForm's Builder writes each field as its label, the
 * value and a closing bracket, and the two Optional fields appear only when set.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string PTPConfig::ToString() const
{
    return TextForm::Builder()
        .Part("PTP Config: Domain: [", Domain)
        .Part(" Packet Type: [", PacketType)
        .Part(" Clock Mode: [", ClockMode)
        .Part(" Interface Names: [", IfList)
        .Part(" PTP Profile: [", Profile)
        .Part(" Slave Interface Names: [", SlaveIfList)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
