/*
 * Renders HwInfo as one line, chaining a labelled Part for each of the six fields in declaration
 * order, so the text follows the same order as Tie.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/HwInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string HwInfo::ToString() const
{
    return TextForm::Builder()
        .Part("HwInfo: Board SN: [", BoardSN)
        .Part(" Board Type: [", BoardType)
        .Part(" Unique WWN: [", UniqueWWN)
        .Part(" Application Type: [", ApplicationType)
        .Part(" Flags: [", Flags)
        .Part(" Description: [", Description)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
