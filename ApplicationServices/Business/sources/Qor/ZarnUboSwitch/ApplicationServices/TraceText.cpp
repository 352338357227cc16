/*
 * Renders a header for tracing as "Header", adding " Token: [" + TokenMask + "]" only when a token
 * is set, so the token's value never appears.
 */
#include "Qor/ZarnUboSwitch/ApplicationServices/TraceText.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::TraceText
{

std::string Of(const Domain::Dto::Header& header)
{
    std::string text("Header");
    if (header.Token.IsSet())
    {
        text.append(" Token: [").append(TokenMask).append("]");
    }
    return text;
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::TraceText
