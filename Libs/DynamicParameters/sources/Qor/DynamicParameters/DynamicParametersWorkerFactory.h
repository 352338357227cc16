/*
 * Static helpers that assemble the option-file watching stack from a folder and a file name; the
 * class cannot be instantiated.
 */
#pragma once

#include <memory>
#include <string>

#include "Qor/DynamicParameters/DynamicParameters.h"
#include "Qor/DynamicParameters/DynamicParametersWorker.h"
#include "Qor/DynamicParameters/IDynamicParametersSerializer.h"
#include "Qor/DynamicParameters/IDynamicParametersUpdater.h"

namespace Qor
{
namespace DynamicParameters
{

class DynamicParametersWorkerFactory
{
public:
    DynamicParametersWorkerFactory() = delete;

    // folder + "/" + file name, without doubling a trailing "/".
    static std::string BuildFilepath(std::string const& folder, std::string const& fileName);
    // True when the last characters of value equal ending, compared byte for byte.
    static bool IsEndingWith(std::string const& value, std::string const& ending);

    // Makes a DynamicParametersSerializer for the full path.
    static std::shared_ptr<IDynamicParametersSerializer> CreateSerializer(std::string const& path);
    // Joins folder and fileName with BuildFilepath, then calls the path overload.
    static std::shared_ptr<IDynamicParametersSerializer> CreateSerializer(std::string const& folder,
                                                                          std::string const& fileName);
    // Pairs the given updater with a new serializer for folder/fileName.
    static std::shared_ptr<DynamicParameters>
    CreateDynamicParameters(std::shared_ptr<IDynamicParametersUpdater> const& updater, std::string const& folder,
                            std::string const& fileName);
    // The watcher of folder/fileName, or none when watching cannot be set up
    // (logged at Error).
    static std::unique_ptr<DynamicParametersWorker>
    CreateWorker(std::shared_ptr<IDynamicParametersUpdater> const& updater, std::string const& folder,
                 std::string const& fileName);
    // CreateWorker followed by Run when a worker was made, so the file is applied before this
    // returns; null when setup failed.
    static std::unique_ptr<DynamicParametersWorker>
    CreateWorkerAndRun(std::shared_ptr<IDynamicParametersUpdater> const& updater, std::string const& folder,
                       std::string const& fileName);
};

} // namespace DynamicParameters
} // namespace Qor
