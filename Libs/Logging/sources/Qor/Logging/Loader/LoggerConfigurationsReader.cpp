/*
 * Reads the logger configuration into a version and a list of logger entries. The path overload
 * loads the whole file and parses it with JsonCpp. It then hands the root to the JSON overload.
 * That overload reads each loader key through GetValue, so a missing or non-text key falls back to
 * its default. Failing to open or parse the file throws LoggingLoaderException.
 */
#include "Qor/Logging/Loader/LoggerConfigurationsReader.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <json/reader.h>

#include "Qor/Logging/Loader/LoggingLoaderException.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

LoggerConfigurations LoggerConfigurationsReader::Read(std::string const& path)
{
    std::ifstream file(path);
    if (!file)
        throw LoggingLoaderException(("Could not read logger configurations file " + path).c_str());
    std::ostringstream content;
    content << file.rdbuf();
    std::string const text = content.str();

    // Default reader settings: comments accepted and kept.
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> const reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        throw LoggingLoaderException(("Could not read json resource " + text).c_str());
    return Read(root);
}

LoggerConfigurations LoggerConfigurationsReader::Read(Json::Value const& root)
{
    LoggerConfigurations result;
    result.version = GetValue(root, "version", "1.0.0");
    Json::Value const& loggers = root["loggers"];
    // A missing or non-array "loggers" key gives an empty list, not an error.
    if (!loggers.isNull() && loggers.isArray())
    {
        for (Json::Value const& entry : loggers)
        {
            // Entries keep their file order. Each one also stores its whole JSON object so its
            // library can read its own keys; a missing name becomes an empty name.
            result.loggers.push_back(
                {GetValue(entry, "name", ""), GetValue(entry, "libraryPath", ""),
                 GetValue(entry, "libraryEntryPoint", "ILoggingLoaderFactoryMaker"),
                 GetValue(entry, "libraryEventHandlerEntryPoint", "ILoggingEventHandlerSetterMaker"), entry});
        }
    }
    return result;
}

std::string LoggerConfigurationsReader::GetValue(Json::Value const& object, char const* key, char const* defaultValue)
{
    Json::Value const value = object.get(key, Json::Value());
    if (value.isNull() || !value.isString())
        return defaultValue;
    return value.asString();
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
