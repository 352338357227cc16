/*
 * Renders all eight supply voltage readings as one log line, each as a plain decimal through
 * Of(std::int32_t); no field is skipped.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/Voltages.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string Voltages::ToString() const
{
    return TextForm::Builder()
        .Part("Voltages: 1.8V: [", _1_8V)
        .Part(" 3.3V: [", _3_3V)
        .Part(" 3.3V SFP and QSFP: [", _3_3V_S)
        .Part(" 3.3V ARM: [", _3_3V_ARM)
        .Part(" 5V: [", _5V)
        .Part(" 12V: [", _12V)
        .Part(" 1.1V Analog VDD: [", _1_1V_AVDD)
        .Part(" 1.1V Core VDD: [", _1_1V_VDD)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
