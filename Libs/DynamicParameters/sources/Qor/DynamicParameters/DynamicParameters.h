#pragma once

#include <memory>

#include "Qor/DynamicParameters/IDynamicParametersSerializer.h"
#include "Qor/DynamicParameters/IDynamicParametersUpdater.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace DynamicParameters
{

// Joins an option file to the updater that applies it.
class DynamicParameters
{
public:
    // Takes the logger "DynamicParameters" from the logger registry.
    DynamicParameters(std::shared_ptr<IDynamicParametersUpdater> updater,
                      std::shared_ptr<IDynamicParametersSerializer> serializer);
    DynamicParameters(std::shared_ptr<IDynamicParametersUpdater> updater,
                      std::shared_ptr<IDynamicParametersSerializer> serializer,
                      std::shared_ptr<qor::logging::ILogger> logger);

    // Reads the file and hands it to the updater. Never throws: a failure to
    // read or apply is logged and the settings in force stay.
    void Update();

private:
    std::shared_ptr<IDynamicParametersUpdater> m_updater;
    std::shared_ptr<IDynamicParametersSerializer> m_serializer;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace DynamicParameters
} // namespace Qor
