/*
 * Reads and writes one JSON option file at a fixed path. Read loads at most one byte beyond the
 * size limit and parses into a local value, which replaces the caller's document only on success.
 * Write replaces the whole file and reports failure only in the log.
 */
#include "Qor/DynamicParameters/DynamicParametersSerializer.h"

#include <fstream>
#include <json/reader.h>
#include <json/writer.h>

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace DynamicParameters
{

DynamicParametersSerializer::DynamicParametersSerializer(std::string path)
    : DynamicParametersSerializer(std::move(path),
                                  Logging::Loader::Loggers::GetInstance()->GetLogger("OptionsSerializer"))
{
}

DynamicParametersSerializer::DynamicParametersSerializer(std::string path,
                                                         std::shared_ptr<qor::logging::ILogger> logger)
    : m_path(std::move(path)),
      m_logger(std::move(logger))
{
}

bool DynamicParametersSerializer::Read(Json::Value& document)
{
    QOR_LOG_INFO(m_logger, "Read Options file:  " << m_path);
    std::ifstream file(m_path, std::ios::binary);
    if (!file.is_open())
    {
        QOR_LOG_INFO(m_logger, "No file:  " << m_path);
        return false;
    }
    // Asking for MaximumFileSize + 1 bytes tells an oversized file apart: a file of exactly
    // 1048576 bytes yields that count, while a larger one yields 1048577 and is rejected.
    std::string content(MaximumFileSize + 1, '\0');
    file.read(&content[0], static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(file.gcount()));

    Json::Value parsed;
    // A short read sets eofbit and failbit, which is normal here; only badbit marks a read error.
    bool valid = content.size() <= MaximumFileSize && !file.bad();
    if (valid)
    {
        Json::CharReaderBuilder builder;
        // Comments are accepted and kept in the parsed document.
        builder["collectComments"] = true;
        builder["allowComments"] = true;
        std::string errors;
        try
        {
            std::unique_ptr<Json::CharReader> const reader(builder.newCharReader());
            valid = reader->parse(content.data(), content.data() + content.size(), &parsed, &errors);
        }
        catch (std::exception const&)
        {
            valid = false; // nesting beyond the reader's limit
        }
    }
    if (!valid)
    {
        QOR_LOG_WARNING(m_logger, "Invalid file:  " << m_path);
        return false;
    }
    document = std::move(parsed);
    return true;
}

void DynamicParametersSerializer::Write(Json::Value const& document)
{
    QOR_LOG_INFO(m_logger, "Write Options file:  " << m_path);
    std::string const text = Json::writeString(Json::StreamWriterBuilder(), document);
    std::ofstream file(m_path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    // close sets failbit when the file could not be opened or flushed, so this one check covers
    // opening, writing and closing.
    if (file.fail())
        QOR_LOG_ERROR(m_logger, "Unable to write Options file:  " << m_path);
}

} // namespace DynamicParameters
} // namespace Qor
