#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include "Support/ManagerProcess.h"

namespace QorSystemTest
{

// Writes folder/Loggers.json, which loads the logging plug-in at library and
// writes every line to folder/manager.log (rotated when it is opened), and
// returns the manager's argument that names it.
inline std::string LoggerConfiguration(TemporaryFolder const& folder, std::string const& library)
{
    std::string const path = folder / "Loggers.json";
    std::ofstream file(path, std::ios::trunc);
    file << R"({"version":"1.0.0","loggers":[{"name":"spd","libraryPath":")" << library << R"(","LoggerPath":")"
         << (folder / "manager") << R"(","Extension":"log","ForceFlush":true}]})";
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
    return "logger_configurations_path:" + path;
}

} // namespace QorSystemTest
