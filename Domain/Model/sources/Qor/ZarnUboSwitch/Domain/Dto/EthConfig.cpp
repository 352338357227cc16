/*
 * Renders the mode, speed and FEC type, in that order, as labelled parts through
 * TextForm::Builder.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string EthConfig::ToString() const
{
    return TextForm::Builder()
        .Part("EthConfig: Mode: [", Mode)
        .Part(" Speed: [", Speed)
        .Part(" FEC type: [", FecType)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
