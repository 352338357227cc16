/*
 * Turns a JSON logger entry, or a file that holds one, into an SpdConfiguration. Each key is read
 * through a typed GetValue, which keeps the field's initial value when the member is absent or of
 * another JSON type. Levels is an object that maps logger names to level strings. The file
 * overload reads and parses the whole file with jsoncpp's CharReader, then hands the root to the
 * entry overload. Any failure before that point returns a default-constructed configuration.
 */
#include "Qor/Spd/Logger/SpdLoggerFactoryConfigurationLoader.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <json/reader.h>

namespace Qor
{
namespace Spd
{
namespace Logger
{

using qor::logging::ILogger;
using Configuration = SpdLoggerFactoryConfigurationLoader::SpdConfiguration;

ILogger::Level Configuration::GetLogLevel(std::string const& name) const
{
    auto const found = levels.find(name);
    return found == levels.end() ? defaultLevel : found->second;
}

namespace
{

// The member, or null when the entry is no object (an array would make
// jsoncpp throw: a wrong entry keeps the defaults like any wrong value).
Json::Value Member(Json::Value const& entry, char const* key)
{
    return entry.isObject() ? entry.get(key, Json::Value()) : Json::Value();
}

} // namespace

std::string SpdLoggerFactoryConfigurationLoader::GetValue(Json::Value const& entry, char const* key,
                                                          char const* defaultValue)
{
    Json::Value const value = Member(entry, key);
    return value.isString() ? value.asString() : defaultValue;
}

unsigned long SpdLoggerFactoryConfigurationLoader::GetValue(Json::Value const& entry, char const* key,
                                                            unsigned long defaultValue)
{
    Json::Value const value = Member(entry, key);
    // Only a JSON integer is taken; a string such as "100" keeps the default.
    return value.isInt() ? static_cast<unsigned long>(static_cast<long>(value.asInt())) : defaultValue;
}

bool SpdLoggerFactoryConfigurationLoader::GetValue(Json::Value const& entry, char const* key, bool defaultValue)
{
    Json::Value const value = Member(entry, key);
    return value.isBool() ? value.asBool() : defaultValue;
}

Configuration SpdLoggerFactoryConfigurationLoader::Load(Json::Value const& entry)
{
    Configuration configuration;
    // The field's current value serves as the default, so an entry without LoggerPath keeps
    // "default".
    configuration.loggerPath = GetValue(entry, "LoggerPath", configuration.loggerPath.c_str());
    configuration.extension = GetValue(entry, "Extension", configuration.extension.c_str());
    configuration.maxSize = GetValue(entry, "MaxSize", configuration.maxSize);
    configuration.maxFiles = GetValue(entry, "MaxFiles", configuration.maxFiles);
    configuration.forceFlush = GetValue(entry, "ForceFlush", configuration.forceFlush);
    // DefaultLevel is a string passed to ILogger::FromString. When it is absent or not a string,
    // "Info" is passed instead.
    configuration.defaultLevel = ILogger::FromString(GetValue(entry, "DefaultLevel", "Info"));
    Json::Value const levels = Member(entry, "Levels");
    // An absent Levels member, or one that is not an object, leaves the map empty, so every name
    // gets the default level.
    if (levels.isObject())
    {
        // Members whose value is not a string are skipped. Names are stored as written and later
        // matched exactly.
        for (std::string const& name : levels.getMemberNames())
        {
            Json::Value const& level = levels[name];
            if (level.isString())
                configuration.levels[name] = ILogger::FromString(level.asString());
        }
    }
    return configuration;
}

Configuration SpdLoggerFactoryConfigurationLoader::Load(std::string const& path)
{
    std::ifstream file(path);
    // A missing or unreadable file is not an error; it yields the defaults.
    if (!file)
        return Configuration();
    std::ostringstream content;
    content << file.rdbuf();
    std::string const text = content.str();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> const reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // Invalid JSON likewise yields the defaults.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        return Configuration();
    // A root that is not an object reaches Member as a non-object, so every field keeps its
    // default.
    return Load(root);
}

} // namespace Logger
} // namespace Spd
} // namespace Qor
