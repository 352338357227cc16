/*
 * Builds the stack that watches an option file: a serializer for folder/fileName, a
 * DynamicParameters pairing it with the updater, and a worker given that object plus an inotify
 * descriptor watching the folder for IN_CLOSE_WRITE. Each failure before the worker exists closes
 * what was opened, logs at Error and answers null.
 */
#include "Qor/DynamicParameters/DynamicParametersWorkerFactory.h"

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

#include "Qor/DynamicParameters/DynamicParametersSerializer.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace DynamicParameters
{

std::string DynamicParametersWorkerFactory::BuildFilepath(std::string const& folder, std::string const& fileName)
{
    // For example "/etc/app/" and "/etc/app" both give "/etc/app/p.json" for "p.json"; an empty
    // folder gives "/p.json".
    if (IsEndingWith(folder, "/"))
        return folder + fileName;
    return folder + "/" + fileName;
}

bool DynamicParametersWorkerFactory::IsEndingWith(std::string const& value, std::string const& ending)
{
    // The size test comes first so the start position cannot wrap below zero; an empty ending
    // always matches.
    return value.size() >= ending.size() && value.compare(value.size() - ending.size(), ending.size(), ending) == 0;
}

std::shared_ptr<IDynamicParametersSerializer> DynamicParametersWorkerFactory::CreateSerializer(std::string const& path)
{
    return std::make_shared<DynamicParametersSerializer>(path);
}

std::shared_ptr<IDynamicParametersSerializer>
DynamicParametersWorkerFactory::CreateSerializer(std::string const& folder, std::string const& fileName)
{
    return CreateSerializer(BuildFilepath(folder, fileName));
}

std::shared_ptr<DynamicParameters>
DynamicParametersWorkerFactory::CreateDynamicParameters(std::shared_ptr<IDynamicParametersUpdater> const& updater,
                                                        std::string const& folder, std::string const& fileName)
{
    return std::make_shared<DynamicParameters>(updater, CreateSerializer(folder, fileName));
}

std::unique_ptr<DynamicParametersWorker>
DynamicParametersWorkerFactory::CreateWorker(std::shared_ptr<IDynamicParametersUpdater> const& updater,
                                             std::string const& folder, std::string const& fileName)
{
    auto const logger =
        Logging::Loader::Loggers::GetInstance()->GetLogger("DynamicParametersWorkerFactory::CreateWorker");
    // Reads on a non-blocking descriptor return at once instead of blocking, and close-on-exec
    // keeps it out of programs started with exec.
    int const inotifyDescriptor = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (inotifyDescriptor < 0)
    {
        QOR_LOG_ERROR(logger, "inotify_init failed: " << std::strerror(errno));
        return nullptr;
    }
    // The folder is watched, not the file, so the file need not exist yet; events for other files
    // in the folder reach the worker too, which is handed fileName.
    int const watchDescriptor = ::inotify_add_watch(inotifyDescriptor, folder.c_str(), IN_CLOSE_WRITE);
    // On this path the inotify descriptor is never handed on, so it is closed here.
    if (watchDescriptor < 0)
    {
        ::close(inotifyDescriptor);
        QOR_LOG_ERROR(logger, "Error (" << watchDescriptor << ") watching '" << folder << "' for IN_CLOSE_WRITE mask");
        return nullptr;
    }
    QOR_LOG_INFO(logger, "Watching file '" << fileName << "' in folder '" << folder << "' for IN_CLOSE_WRITE");
    try
    {
        // A std::system_error from the worker's constructor comes after it has closed both
        // descriptors, so the handler only logs.
        return std::make_unique<DynamicParametersWorker>(CreateDynamicParameters(updater, folder, fileName),
                                                         inotifyDescriptor, watchDescriptor, fileName);
    }
    catch (std::system_error const& error)
    {
        QOR_LOG_ERROR(logger, "Cannot watch '" << fileName << "': " << error.what());
        return nullptr;
    }
}

std::unique_ptr<DynamicParametersWorker>
DynamicParametersWorkerFactory::CreateWorkerAndRun(std::shared_ptr<IDynamicParametersUpdater> const& updater,
                                                   std::string const& folder, std::string const& fileName)
{
    auto worker = CreateWorker(updater, folder, fileName);
    // Run applies the file on this thread before watching, so a non-null result has already
    // applied it once; a null worker is passed through unrun.
    if (worker)
        worker->Run();
    return worker;
}

} // namespace DynamicParameters
} // namespace Qor
