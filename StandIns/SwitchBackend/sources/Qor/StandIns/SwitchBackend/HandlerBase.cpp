/*
 * Refuses a handler call: when a call context is current it records the refusal as the call's
 * outcome, then throws the declared Fault_t, which the generated processor returns to the client.
 */
#include "Qor/StandIns/SwitchBackend/HandlerBase.h"

#include "Qor/StandIns/SwitchBackend/CallContext.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

void HandlerBase::Refuse(QorSwitchApi::ErrorCode_t::type code, std::string const& text)
{
    if (auto* context = CallContext::Current())
    {
        context->outcome = "refused: " + QorSwitchApi::to_string(code) + ": " + text;
    }
    QorSwitchApi::Fault_t fault;
    fault.__set_ErrCode(code);
    fault.__set_What(text);
    throw fault;
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
