#pragma once

#include <memory>

#include "qor/logging/ILogger.h"

namespace Qor
{
namespace LogBanner
{

// Lets a logger pass Info for the life of the object, then gives it its own
// level back. An empty logger is left alone.
class ScopedInfoLevel
{
public:
    explicit ScopedInfoLevel(std::shared_ptr<qor::logging::ILogger> const& logger)
        : m_logger(logger)
    {
        if (!m_logger)
            return;
        m_previous = m_logger->GetLevel();
        m_logger->SetLevel(qor::logging::ILogger::Info);
    }
    ~ScopedInfoLevel()
    {
        if (m_logger)
            m_logger->SetLevel(m_previous);
    }
    ScopedInfoLevel(ScopedInfoLevel const&) = delete;
    ScopedInfoLevel& operator=(ScopedInfoLevel const&) = delete;

private:
    std::shared_ptr<qor::logging::ILogger> m_logger;
    qor::logging::ILogger::Level m_previous = qor::logging::ILogger::NoLog;
};

} // namespace LogBanner
} // namespace Qor
