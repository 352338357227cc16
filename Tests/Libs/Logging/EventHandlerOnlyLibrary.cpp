// A logging library without the factory entry point: it only offers an
// event-handler setter, which says on standard output when it is used.
#include <iostream>

#include "Qor/Logging/Loader/ILoggingEventHandler.h"

namespace
{

class AnnouncingSetter : public Qor::Logging::Loader::ILoggingEventHandlerSetter
{
public:
    void SetEventHandler(std::shared_ptr<Qor::Logging::Loader::ILoggingEventHandler> handler) override
    {
        std::cout << "event handler reached the library: " << (handler != nullptr) << std::endl;
    }
};

} // namespace

extern "C" Qor::Logging::Loader::ILoggingEventHandlerSetter* ILoggingEventHandlerSetterMaker()
{
    // The loader never hands setters back, so the library keeps it.
    static AnnouncingSetter setter;
    return &setter;
}
