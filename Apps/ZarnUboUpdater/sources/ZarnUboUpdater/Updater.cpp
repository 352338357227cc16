/*
 * Runs the updater program. UpdaterMain installs a message logger as the global one and calls Run.
 * Run parses the options and answers help and version itself; otherwise it builds the UDP or the
 * Thrift protocol, updates, and then optionally reboots the board. The module table feeds both the
 * version listing and the program's own version queries. A std::exception from the run is logged
 * with its type name and turns into exit code 1.
 */
#include "ZarnUboUpdater/Updater.h"

#include "QorHwLGPL/ModuleVersion.h"
#include "ZarnUboUpdater/CLogger.h"
#include "ZarnUboUpdater/HwProto.h"
#include "ZarnUboUpdater/ThriftProto.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <typeinfo>

// Points at the logger only while UpdaterMain runs; it is null before and after.
QorHwLGPL::CMsgLogger* gpLogger = nullptr;

namespace ZarnUboUpdater
{
namespace
{

constexpr int MessageItems = 64;
constexpr unsigned DeliveredSeverity = 3;

struct VersionRecord
{
    const char* name;
    unsigned major, minor, build;
    const char* dateCode;
    unsigned char licence;
    bool main;
};

// The modules this program is built from, in the order "--version" lists them.
const VersionRecord Modules[] = {
    {"ZarnUboUpdater", 1, 0, 2, "0x200521", 2, true},
    {"libQorSwitchApi", 1, 3, 0, "0x290323", 2, false},
    {"libKTXUtils", 1, 5, 55, "0x151222", 2, false},
    {"libQorHwLGPL", 1, 5, 7, "0x171022", 1, false},
};

int Run(int argc, char** argv)
{
    // With no arguments at all the help is printed, but the exit code is 1, unlike an explicit
    // --help, which returns 0.
    if (argc <= 1)
    {
        Help();
        return 1;
    }
    const UpdaterOptions options = ParseUpdaterOptions(argc, argv);
    if (options.action == UpdaterOptions::Action::Help)
    {
        Help();
        return 0;
    }
    if (options.action == UpdaterOptions::Action::Version)
    {
        Version();
        return 0;
    }
    // A port of 0 means none was given, so each protocol falls back to its own default: 1979 for
    // the board's UDP commands, 1976 for Thrift.
    std::unique_ptr<Proto> proto;
    if (options.hwproto)
        proto = std::make_unique<HwProto>(options.address, options.port ? options.port : BoardDefaultPort);
    else
        proto = std::make_unique<ThriftProto>(options.address, options.port ? options.port : ThriftDefaultPort);
    proto->quiet = options.quiet;
    if (options.update)
    {
        // A failed update ends the run before any reboot, so with both --updatefile and --reboot
        // the reboot only follows a successful update.
        if (const int result = proto->BoardUpdate(options.path); result != 0)
            return result;
    }
    return options.reboot ? proto->Reboot() : 0;
}

} // namespace

void Proto::LogFailure(const char* operation, const char* text)
{
    if (QorHwLGPL::_g_pLogger)
        QorHwLGPL::_g_pLogger->AddMessage(1, "(%s) failed: %s\n", operation, text);
}

UpdaterOptions ParseUpdaterOptions(int argc, char** argv)
{
    UpdaterOptions options;
    // Arguments are matched whole. An option missing its value stops the parsing and keeps what
    // was set so far; a trailing --updatefile still sets update, leaving an empty path. Unknown
    // arguments are skipped.
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasNext = i + 1 < argc;
        if (arg == "--updatefile")
        {
            options.update = true;
            if (!hasNext)
                break;
            options.path = argv[++i];
        }
        else if (arg == "--ip" || arg == "--port")
        {
            if (!hasNext)
                break;
            const char* value = argv[++i];
            if (arg == "--ip")
                options.address = value;
            else
                options.port = static_cast<unsigned short>(std::strtol(value, nullptr, 10));
        }
        else if (arg == "--version" || arg == "--help")
        {
            // The first --help or --version ends the parsing, so any options after it are ignored.
            options.action = arg == "--help" ? UpdaterOptions::Action::Help : UpdaterOptions::Action::Version;
            return options;
        }
        else if (arg == "--quiet")
        {
            options.quiet = true;
        }
        else if (arg == "--reboot")
        {
            options.reboot = true;
        }
        else if (arg == "--hwproto")
        {
            options.hwproto = true;
        }
    }
    return options;
}

void Help()
{
    std::cout << "ZarnUBOUpdater" << std::endl;
    std::cout << "\t--updatefile  UpdateFlash.img or package.bin" << std::endl;
    std::cout << "\t--version" << std::endl;
    std::cout << "\t--help" << std::endl;
}

void Version()
{
    QorHwLGPL::CModuleVersion modules(10);
    for (const auto& m : Modules)
        modules.addModule(m.name, static_cast<uint8_t>(m.major), static_cast<uint8_t>(m.minor),
                          static_cast<uint8_t>(m.build), m.dateCode, m.licence, m.main);
    char line[55];
    std::memset(line, 0, sizeof line);
    for (modules.begin(); !modules.end();)
        std::cout << modules.getModule(line) << std::endl;
}

void GetVersion(const char** name, unsigned* major, unsigned* minor, unsigned* build, const char** dateCode)
{
    // Only the first entry, the program itself, is reported, and each null out-pointer is skipped.
    const VersionRecord& own = Modules[0];
    if (name)
        *name = own.name;
    if (major)
        *major = own.major;
    if (minor)
        *minor = own.minor;
    if (build)
        *build = own.build;
    if (dateCode)
        *dateCode = own.dateCode;
}

int GetVersionStr(char* buffer, unsigned size)
{
    // The result is snprintf's: the length the full text needs, which can exceed size when the
    // text was cut short, or -1 for a null buffer.
    if (buffer == nullptr)
        return -1;
    const VersionRecord& own = Modules[0];
    uint8_t day = 0, month = 0, year = 0;
    QorHwLGPL::strDateToDMY(own.dateCode, &day, &month, &year);
    // Day, month and year are printed with %02X, in hexadecimal like the version numbers.
    return std::snprintf(buffer, size, "ZarnUboUpdater - %X.%X.%X - %02X/%02X/%02X", own.major, own.minor, own.build,
                         day, month, year);
}

int UpdaterMain(int argc, char** argv)
{
    auto sink = std::make_unique<CLogger>();
    auto logger = std::make_unique<QorHwLGPL::CMsgLogger>(sink.get(), MessageItems);
    gpLogger = logger.get();
    logger->ChangeMsgSev(DeliveredSeverity);
    QorHwLGPL::SetGlobalLoggerPointer(logger.get());

    int result = 1;
    try
    {
        result = Run(argc, argv);
    }
    catch (const std::exception& e)
    {
        const char* type = typeid(e).name();
        if (*type == '*')
            ++type;
        if (QorHwLGPL::_g_pLogger)
            QorHwLGPL::_g_pLogger->AddMessage(1, "%s : %s , reason is : %s\n", "int main(int, char**)", type, e.what());
        result = 1;
    }
    catch (...)
    {
        result = 1;
    }
    // Every way out: the logger delivers what it holds, then goes.
    QorHwLGPL::SetGlobalLoggerPointer(nullptr);
    gpLogger = nullptr;
    // Both global pointers are already null here, so nothing can reach the logger while it is
    // destroyed; the sink goes after it because the logger was built with the sink's raw pointer.
    logger.reset();
    sink.reset();
    return result;
}

} // namespace ZarnUboUpdater
