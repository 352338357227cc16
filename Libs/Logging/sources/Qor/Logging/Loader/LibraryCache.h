#pragma once

#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "Qor/LibraryLoader/LibraryLoader.h"
#include "Qor/Logging/Loader/LoggerConfigurations.h"
#include "Qor/Logging/Loader/LoggingLoaderException.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// The libraries one aggregator opened, by entry name. Both aggregators load
// entries the same way; only what they make from a library differs.
template <typename Made>
class LibraryCache
{
public:
    using Library = Qor::LibraryLoader::LibraryLoader<Made>;

    // The library cached under the entry's name (whatever path it came from),
    // else a newly opened one that is not cached yet.
    std::shared_ptr<Library> LoadLibrary(LoggerConfiguration const& entry)
    {
        auto const found = m_libraries.find(entry.name);
        if (found != m_libraries.end())
            return found->second;
        return std::make_shared<Library>(entry.libraryPath);
    }

    // Calls use(library, entry) for every entry in order; the library of an
    // entry that succeeded is cached under its name. A failing entry is
    // reported on standard output and skipped; a library opened only for it
    // is released at once.
    template <typename Use>
    void ForEachEntry(LoggerConfigurations const& configurations, Use use)
    {
        for (LoggerConfiguration const& entry : configurations.loggers)
        {
            try
            {
                std::shared_ptr<Library> library = LoadLibrary(entry);
                use(*library, entry);
                m_libraries[entry.name] = std::move(library);
            }
            catch (Qor::LibraryLoader::LibraryLoaderException const& error)
            {
                std::cout << error.what() << std::endl;
            }
            catch (...)
            {
                std::cout << "Something Caught !" << std::endl;
            }
        }
    }

    void Clear() { m_libraries.clear(); }

private:
    std::map<std::string, std::shared_ptr<Library>> m_libraries;
};

// Runs an aggregation from a configuration file; every failure is reported on
// standard output and gives an empty result.
template <typename Result, typename Aggregate>
std::unique_ptr<Result> AggregateOrReport(Aggregate aggregate)
{
    try
    {
        return aggregate();
    }
    catch (LoggingLoaderException const& error)
    {
        std::cout << error.what() << std::endl;
    }
    catch (...)
    {
        std::cout << "Something Caught !" << std::endl;
    }
    return nullptr;
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
