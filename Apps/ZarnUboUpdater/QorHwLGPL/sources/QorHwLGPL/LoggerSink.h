#pragma once

namespace QorHwLGPL
{

// Where the message logger delivers; the base writes the text to standard output.
class CLoggerSink
{
public:
    virtual int Message(unsigned severity, const char* text, unsigned length);
    virtual int Message(unsigned severity, unsigned module, const char* text, unsigned length);
    virtual ~CLoggerSink() = default;
};

} // namespace QorHwLGPL
