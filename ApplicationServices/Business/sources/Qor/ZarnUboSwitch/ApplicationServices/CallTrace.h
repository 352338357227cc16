#pragma once

#include "Qor/ZarnUboSwitch/ApplicationServices/TraceText.h"

#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business
{

// The trace of one facade call on standard output: an empty line, the title,
// the header and argument lines, and an empty line. The block is built first
// and written at once, with one flush, so that it is visible before the
// command runs and cannot be torn by a failing argument text.
class CallTrace
{
public:
    // "ApplicationServices -> " + operation + "()".
    explicit CallTrace(const std::string& operation);
    // The given title prefix, e.g. "Management -> ", + operation + "()".
    CallTrace(const char* prefix, const std::string& operation);

    // "Header: " + the header's text, whose token is masked.
    CallTrace& Header(const Domain::Dto::Header& header);

    template <typename T>
    CallTrace& Line(const char* label, const T& value)
    {
        m_text.append(label).append(TraceText::Of(value)).push_back('\n');
        return *this;
    }

    // Closes the block with its empty line and writes it.
    void Write();

    // The result trace: an empty line, "ApplicationServices <- " + operation + "()",
    // the value's text and an empty line.
    static void Result(const std::string& operation, const std::string& valueText);

private:
    std::string m_text;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business
