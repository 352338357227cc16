/*
 * Builds each call's trace block in m_text and sends it to standard output with one write and one
 * flush; each result trace is written as a single block of its own.
 */
#include "Qor/ZarnUboSwitch/ApplicationServices/CallTrace.h"

#include <iostream>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business
{

namespace
{

void WriteBlock(const std::string& block)
{
    std::cout << block << std::flush;
}

} // namespace

CallTrace::CallTrace(const std::string& operation)
    : CallTrace("ApplicationServices -> ", operation)
{
}

CallTrace::CallTrace(const char* prefix, const std::string& operation)
{
    // The leading newline gives the block its opening empty line, e.g. "\nApplicationServices ->
    // GetIfList()\n".
    m_text.append("\n").append(prefix).append(operation).append("()\n");
}

CallTrace& CallTrace::Header(const Domain::Dto::Header& header)
{
    m_text.append("Header: ").append(TraceText::Of(header)).push_back('\n');
    return *this;
}

void CallTrace::Write()
{
    m_text.push_back('\n');
    WriteBlock(m_text);
}

void CallTrace::Result(const std::string& operation, const std::string& valueText)
{
    WriteBlock("\nApplicationServices <- " + operation + "()\n" + valueText + "\n\n");
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business
