/*
 * Renders NatFlow as one line, passing the direction, both flow sides and the optional status to
 * Part as they are.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string NatFlow::ToString() const
{
    return TextForm::Builder()
        .Part("NatFlow: Flow Direction: [", FlowDirection)
        .Part(" In Flow: [", InFlow)
        .Part(" Out Flow: [", OutFlow)
        .Part(" Flow Status: [", Status)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
