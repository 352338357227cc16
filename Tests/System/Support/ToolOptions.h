#pragma once

// The options of the measuring tools, checked before anything is measured: an
// option a tool cannot use ends it with one line naming the option and why,
// and exit status 1.

#include <arpa/inet.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Qor/SystemTools/ChildLaunch.h"

namespace QorToolOptions
{

class Tool
{
public:
    explicit Tool(char const* name)
        : m_name(name)
    {
    }

    // "<tool>: <reason>" on standard error, exit status 1.
    [[noreturn]] void Refuse(std::string const& reason) const
    {
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", m_name, reason.c_str());
        std::exit(1);
    }

    [[noreturn]] void RefuseUnknown(std::string const& option) const
    {
        Refuse("unknown option " + option + " (see --help)");
    }

    [[noreturn]] void RefuseUnexpected(std::string const& argument) const
    {
        Refuse("unexpected argument " + argument + " (see --help)");
    }

    // The arguments of a tool that has no option but --help, at most `most`.
    std::vector<std::string> Arguments(int argc, char** argv, std::size_t most) const
    {
        std::vector<std::string> arguments;
        for (int k = 1; k < argc; ++k)
        {
            std::string const argument = argv[k];
            if (argument.size() > 1 && argument[0] == '-')
                RefuseUnknown(argument);
            if (arguments.size() == most)
                RefuseUnexpected(argument);
            arguments.push_back(argument);
        }
        return arguments;
    }

    // A whole decimal number from min to max.
    long Whole(std::string const& what, std::string const& text, long min, long max) const
    {
        char* end = nullptr;
        errno = 0;
        long const value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || errno != 0 || *end != '\0' || value < min || value > max)
            Refuse(what + " " + Quoted(text) + ": not a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max));
        return value;
    }

    // A decimal number above 0, up to max.
    double Positive(std::string const& what, std::string const& text, double max) const
    {
        char* end = nullptr;
        double const value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !(value > 0) || value > max)
        {
            std::ostringstream reason;
            reason << what << " " << Quoted(text) << ": not a number above 0 and up to " << max;
            Refuse(reason.str());
        }
        return value;
    }

    std::string const& Ipv4Address(std::string const& what, std::string const& text) const
    {
        in_addr address{};
        if (::inet_pton(AF_INET, text.c_str(), &address) != 1)
            Refuse(what + " " + Quoted(text) + ": not an IPv4 address");
        return text;
    }

    // A folder this user can create files in.
    std::string const& WritableFolder(std::string const& what, std::string const& path) const
    {
        struct stat status
        {
        };
        if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            Refuse(what + " " + Quoted(path) + ": no such folder");
        if (::access(path.c_str(), W_OK | X_OK) != 0)
            Refuse(what + " " + Quoted(path) + ": cannot write in this folder");
        return path;
    }

    // A program file that can be run: a path, or a name looked up in $PATH.
    std::string const& Program(std::string const& what, std::string const& program) const
    {
        if (!IsProgram(program))
            Refuse(what + " " + Quoted(program) + ": no such program");
        return program;
    }

    // A shared library that loads and has the entry point. It stays mapped:
    // what its initialisers registered may run at exit.
    std::string const& Plugin(std::string const& what, std::string const& path, char const* entryPoint) const
    {
        void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (library == nullptr)
        {
            char const* error = ::dlerror();
            Refuse(what + " " + Quoted(path) + ": cannot be loaded: " + (error != nullptr ? error : "unknown error"));
        }
        bool const hasEntryPoint = ::dlsym(library, entryPoint) != nullptr;
        ::dlclose(library);
        if (!hasEntryPoint)
            Refuse(what + " " + Quoted(path) + ": not a plug-in, it has no " + entryPoint);
        return path;
    }

private:
    static std::string Quoted(std::string const& text) { return "\"" + text + "\""; }

    static bool IsRunnable(std::string const& path)
    {
        struct stat status
        {
        };
        return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
    }

    static bool IsProgram(std::string const& program)
    {
        std::string const resolved = program.empty() ? std::string() : Qor::SystemTools::Detail::ResolveProgram(program);
        return !resolved.empty() && IsRunnable(resolved);
    }

    char const* m_name;
};

} // namespace QorToolOptions
