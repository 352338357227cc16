/*
 * Renders the protection-switching parameters as one log line; every field is Optional, so Builder
 * writes only those that are set, and a PrsParam with nothing set yields just "PrsParam: ".
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string PrsParam::ToString() const
{
    return TextForm::Builder("PrsParam: ")
        .Part(" Auto Switching: [", enAutoSwitching)
        .Part(" Aging Threshold: [", agingThreshold)
        .Part(" Clock Source: [", clockSource)
        .Part(" Auto Revert OP: [", enAutoRevertOP)
        .Part(" Can Start On Protection Switching: [", canStartOnPrs)
        .Part(" Time Before Test Other Path: [", timeBeforeTestOtherPath)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
