#pragma once

#include <dlfcn.h>

#include <string>

#include "Qor/LibraryLoader/LibraryLoaderException.h"

namespace Qor
{
namespace LibraryLoader
{

// One opened shared library whose entry points make objects of type T.
// The library is opened with RTLD_NODELETE: objects it made (loggers held by
// static objects, for example) may outlive this handle, so its code must stay
// mapped after dlclose.
template <typename T>
class LibraryLoader
{
public:
    explicit LibraryLoader(std::string path)
        : m_path(std::move(path))
    {
        m_handle = ::dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (m_handle == nullptr)
        {
            char const* error = ::dlerror();
            throw LibraryLoaderException(
                ("Error Loading Library: " + m_path + " Error: " + (error ? error : "")).c_str());
        }
    }

    ~LibraryLoader()
    {
        if (m_handle != nullptr)
            ::dlclose(m_handle);
    }

    LibraryLoader(LibraryLoader const&) = delete;
    LibraryLoader& operator=(LibraryLoader const&) = delete;

    std::string const& GetPath() const { return m_path; }

    // Calls the entry point (C linkage, no argument) and returns the new
    // object it made; the caller decides who owns it.
    T* InstantiateFactory(std::string const& entryPointName)
    {
        if (m_handle == nullptr)
            Fail("Library not loaded");
        ::dlerror();
        void* symbol = ::dlsym(m_handle, entryPointName.c_str());
        if (symbol == nullptr)
            Fail("Undefined Symbol: " + entryPointName);
        using EntryPoint = T* (*)();
        return reinterpret_cast<EntryPoint>(symbol)();
    }

private:
    [[noreturn]] void Fail(std::string const& reason) const
    {
        throw LibraryLoaderException(
            ("Error Instantiate Factory From Library: " + m_path + " Error: " + reason).c_str());
    }

    std::string m_path;
    void* m_handle = nullptr;
};

} // namespace LibraryLoader
} // namespace Qor
