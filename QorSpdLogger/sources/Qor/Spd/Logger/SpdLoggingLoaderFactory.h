#pragma once

#include "Qor/Logging/Loader/ILoggingLoaderFactory.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

// What the library's entry point hands the loader; it keeps no state.
class SpdLoggingLoaderFactory : public Qor::Logging::Loader::ILoggingLoaderFactory
{
public:
    qor::logging::ILoggerFactory* Create(std::string const& configurationPath) override;
    qor::logging::ILoggerFactory* Create(Json::Value const& loggerEntry) override;
};

} // namespace Logger
} // namespace Spd
} // namespace Qor
