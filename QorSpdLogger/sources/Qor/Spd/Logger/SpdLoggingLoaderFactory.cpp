/*
 * Turns a configuration into a new SpdLoggerFactory, whether the configuration is read from a file
 * path or from a JSON logger entry. Both overloads go through MakeFactory, so the fields reach the
 * constructor in one place.
 */
#include "Qor/Spd/Logger/SpdLoggingLoaderFactory.h"

#include "Qor/Spd/Logger/SpdLoggerFactory.h"
#include "Qor/Spd/Logger/SpdLoggerFactoryConfigurationLoader.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

namespace
{

qor::logging::ILoggerFactory* MakeFactory(SpdLoggerFactoryConfigurationLoader::SpdConfiguration const& c)
{
    // The factory is allocated here, and the returned pointer is the only one to it.
    return new SpdLoggerFactory(c.loggerPath, c.extension, c.maxSize, c.maxFiles, c.forceFlush, c.defaultLevel,
                                c.levels);
}

} // namespace

qor::logging::ILoggerFactory* SpdLoggingLoaderFactory::Create(std::string const& configurationPath)
{
    return MakeFactory(SpdLoggerFactoryConfigurationLoader::Load(configurationPath));
}

qor::logging::ILoggerFactory* SpdLoggingLoaderFactory::Create(Json::Value const& loggerEntry)
{
    return MakeFactory(SpdLoggerFactoryConfigurationLoader::Load(loggerEntry));
}

} // namespace Logger
} // namespace Spd
} // namespace Qor
