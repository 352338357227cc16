#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string ConfigFile::ToString() const
{
    // The base type label has no leading blank and follows the preceding "]" directly.
    return TextForm::Builder()
        .Part("ConfigFile: Name: [", Name)
        .Part(" Type: [", Type)
        .Part(" Comment: [", Comment)
        .Part(" State: [", State)
        .Part(" Base Name: [", BaseName)
        .Part("Base  Type: [", BaseType)
        .Text();
}

std::ostream& operator<<(std::ostream& stream, const ConfigFile& value)
{
    return stream << value.ToString();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
