/*
 * Renders all eleven temperature readings as one log line, each printed as a plain decimal through
 * Of(std::int32_t); no field is optional, so every part always appears.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/SystemTemperatures.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string SystemTemperatures::ToString() const
{
    return TextForm::Builder()
        .Part("SystemTemperatures: S1: [", S1)
        .Part(" S2: [", S2)
        .Part(" S3: [", S3)
        .Part(" S4: [", S4)
        .Part(" S5: [", S5)
        .Part(" Average: [", Avg)
        .Part(" hot Test: [", Hottest)
        .Part(" CPU: [", CPU)
        .Part(" LM 75 AIR: [", LM75_AIR)
        .Part(" LM 75  SFP: [", LM75_SFP)
        .Part(" LM 75 QSFP: [", LM75_QSFP)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
