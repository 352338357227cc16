#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string LldpInfo::ToString() const
{
    // The TLV content is raw bytes from the network: its text is escaped, its hex form shows every byte.
    TextForm::Builder builder;
    builder.Part("lldpInfo: Name: [", IfName).Raw(" Tlv: [");
    bool first = true;
    for (const auto& [key, content] : Tlv)
    {
        builder.Raw(first ? "" : " ")
            .Raw("[Key: " + TextForm::Of(key) + " Value: " + TextForm::Escape(content) +
                 " Hex: " + TextForm::Hex(content) + "]");
        first = false;
    }
    return builder.Raw("]").Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
