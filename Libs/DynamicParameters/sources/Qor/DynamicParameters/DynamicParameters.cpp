/*
 * Applies an option file on request: the serializer reads it into a JSON document, and the updater
 * gets that document only when the read succeeds.
 */
#include "Qor/DynamicParameters/DynamicParameters.h"

#include <exception>

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace DynamicParameters
{

DynamicParameters::DynamicParameters(std::shared_ptr<IDynamicParametersUpdater> updater,
                                     std::shared_ptr<IDynamicParametersSerializer> serializer)
    : DynamicParameters(std::move(updater), std::move(serializer),
                        Logging::Loader::Loggers::GetInstance()->GetLogger("DynamicParameters"))
{
}

DynamicParameters::DynamicParameters(std::shared_ptr<IDynamicParametersUpdater> updater,
                                     std::shared_ptr<IDynamicParametersSerializer> serializer,
                                     std::shared_ptr<qor::logging::ILogger> logger)
    : m_updater(std::move(updater)),
      m_serializer(std::move(serializer)),
      m_logger(std::move(logger))
{
}

void DynamicParameters::Update()
{
    try
    {
        QOR_LOG_INFO(m_logger, "DynamicParameters::Update() is called");
        Json::Value document;
        // A false read skips the updater; with this library's serializer, that means no file, a
        // file over the size limit, or one that does not parse.
        if (m_serializer->Read(document))
            m_updater->Update(document);
    }
    catch (std::exception const& error)
    {
        QOR_LOG_ERROR(m_logger, "Unable to apply the options file: " << error.what());
    }
    catch (...)
    {
        QOR_LOG_ERROR(m_logger, "Unable to apply the options file: unknown error");
    }
}

} // namespace DynamicParameters
} // namespace Qor
