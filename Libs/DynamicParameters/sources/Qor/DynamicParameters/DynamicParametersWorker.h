#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "Qor/DynamicParameters/DynamicParameters.h"
#include "Qor/Worker/StoppableWorker.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace DynamicParameters
{

// Applies an option file once at Run and again each time a writer closes it
// after writing. Owns the inotify descriptor and its watch on the folder.
class DynamicParametersWorker : public Worker::StoppableWorker
{
public:
    // Throws std::system_error (after closing the descriptors handed in)
    // when its stop event cannot be created.
    DynamicParametersWorker(std::shared_ptr<DynamicParameters> parameters, int inotifyDescriptor, int watchDescriptor,
                            std::string fileName);
    // Stops and joins the thread, then removes the watch and closes.
    ~DynamicParametersWorker() override;

    // The first call applies the file on the calling thread, then starts
    // watching; later calls do nothing.
    void Run() override;

private:
    void Loop();
    void HandleEvents(char const* events, std::size_t length);
    void CloseDescriptors();

    std::shared_ptr<DynamicParameters> m_parameters;
    int m_inotifyDescriptor;
    int m_watchDescriptor;
    std::string m_fileName;
    int m_stopDescriptor = -1;
    bool m_started = false;
    std::thread m_thread;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace DynamicParameters
} // namespace Qor
