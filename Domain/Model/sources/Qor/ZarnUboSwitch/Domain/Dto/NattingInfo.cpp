/*
 * Renders NattingInfo as the bracketed list of every Nat followed by the bracketed list of every
 * flow, each item taken from its own ToString.
 */
#include "Qor/ZarnUboSwitch/Domain/Dto/NattingInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string NattingInfo::ToString() const
{
    // Every item, the first included, follows one blank.
    TextForm::Builder builder("NattingInfo: Nats: [");
    for (const auto& nat : Nats)
    {
        builder.Raw(" " + nat.ToString());
    }
    // Closes the Nats list and opens Flows; with no Nats the text reads Nats: [] Flows: [.
    builder.Raw("] Flows: [");
    for (const auto& flow : Flows)
    {
        builder.Raw(" " + flow.ToString());
    }
    return builder.Raw("]").Text();
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
