#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Qor/DynamicParameters/IDynamicParametersSerializer.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace DynamicParameters
{

class DynamicParametersSerializer : public IDynamicParametersSerializer
{
public:
    // Option files are small; a larger file is taken as invalid.
    static constexpr std::size_t MaximumFileSize = 1024 * 1024;

    // Takes the logger "OptionsSerializer" from the logger registry.
    explicit DynamicParametersSerializer(std::string path);
    DynamicParametersSerializer(std::string path, std::shared_ptr<qor::logging::ILogger> logger);

    // True when the file was read and parsed (comments allowed); the
    // document is left as it was otherwise.
    bool Read(Json::Value& document) override;
    // Rewrites the file in place (truncate, write, close), so a watcher sees
    // one close-after-write.
    void Write(Json::Value const& document) override;

private:
    std::string m_path;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace DynamicParameters
} // namespace Qor
