#pragma once

#include <string>

#include <json/value.h>

#include "qor/logging/ILoggerFactory.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Made by a logging library's entry point; each Create returns a new logger
// factory that the caller owns.
class ILoggingLoaderFactory
{
public:
    virtual ~ILoggingLoaderFactory() = default;
    virtual qor::logging::ILoggerFactory* Create(std::string const& configurationPath) = 0;
    virtual qor::logging::ILoggerFactory* Create(Json::Value const& entry) = 0;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor

// Signature of a library's factory entry point (exported with C linkage).
extern "C"
{
    typedef Qor::Logging::Loader::ILoggingLoaderFactory* (*ILoggingLoaderFactoryMakerFunction)();
}
