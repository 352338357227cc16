/*
 * Renders a cage's state as one line. It chains one labelled part per field, in declaration order,
 * through TextForm::Builder and returns its Text().
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string CageInfo::ToString() const
{
    return TextForm::Builder()
        .Part("CageInfo: Number: [", Number)
        .Part(" Type: [", Type)
        .Part(" Present: [", Present)
        .Part(" Vendor: [", Vendor)
        .Part(" PN: [", PN)
        .Part(" SN: [", SN)
        .Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
