/*
 * Renders MirroringSession as one line of name, source, destination and mode, the mode enum passed
 * to Part as it is.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string MirroringSession::ToString() const
{
    return TextForm::Builder()
        .Part("MirroringSession: Name: [", name)
        .Part(" Source: [", source)
        .Part(" Destination: [", destination)
        .Part(" Mode: [", mode)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
