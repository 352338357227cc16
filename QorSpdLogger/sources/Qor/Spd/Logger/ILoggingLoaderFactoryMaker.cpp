// The library's one exported symbol; everything else is hidden.
#include "Qor/Spd/Logger/SpdLoggingLoaderFactory.h"

extern "C" __attribute__((visibility("default"))) Qor::Logging::Loader::ILoggingLoaderFactory*
ILoggingLoaderFactoryMaker()
{
    return new Qor::Spd::Logger::SpdLoggingLoaderFactory();
}
