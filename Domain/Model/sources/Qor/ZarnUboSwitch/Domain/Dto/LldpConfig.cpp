/*
 * Renders LldpConfig as one line led by lldpConfig:, with one labelled Part per field in
 * declaration order, each handed over still wrapped in its Optional.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string LldpConfig::ToString() const
{
    return TextForm::Builder("lldpConfig:")
        .Part(" System Name: [", SystemName)
        .Part(" System Description: [", SystemDescr)
        .Part(" Management IP: [", ManagementIP)
        .Part(" Chassis Id: [", ChassisId)
        .Part(" TTL: [", TTL)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
