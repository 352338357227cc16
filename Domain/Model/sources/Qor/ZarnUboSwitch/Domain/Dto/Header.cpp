/*
 * Renders a Header as text through TextForm::Builder, led by Header with its Token part, and
 * operator<< streams that same text.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string Header::ToString() const
{
    return TextForm::Builder("Header").Part(" Token: [", Token).Text();
}

std::ostream& operator<<(std::ostream& stream, const Header& value)
{
    return stream << value.ToString();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
