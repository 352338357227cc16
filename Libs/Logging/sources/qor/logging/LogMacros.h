/*
 * Stream-style logging macros. QOR_LOG takes the level explicitly, and the six wrappers below each
 * fix it to one ILogger level. A message is admitted when the logger's own level is at or below
 * the message level. So a logger at Warning (40) passes Error (50) and drops Info (30), and one at
 * NoLog (100) drops all six.
 */
#pragma once

#include <sstream>

#include "qor/logging/ILogger.h"

// Builds the message only when the logger exists and admits the level, and
// passes the call site's file and line.
#define QOR_LOG(loggerPtr, level, streamExpr)                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        auto const& qorLogger_ = (loggerPtr);                                                                          \
        if (qorLogger_ && qorLogger_->GetLevel() <= (level))                                                           \
        {                                                                                                              \
            std::ostringstream qorLogStream_;                                                                          \
            qorLogStream_ << streamExpr;                                                                               \
            qorLogger_->Log((level), qorLogStream_.str(), __FILE__, __LINE__);                                         \
        }                                                                                                              \
    } while (false)

// Use as QOR_LOG_INFO(logger, "port " << n). The stream expression is evaluated only for admitted
// messages, and loggerPtr is evaluated once. The do-while wrapper makes each call a single
// statement that needs its semicolon.
#define QOR_LOG_TRACE(loggerPtr, streamExpr) QOR_LOG(loggerPtr, ::qor::logging::ILogger::Trace, streamExpr)
#define QOR_LOG_DEBUG(loggerPtr, streamExpr) QOR_LOG(loggerPtr, ::qor::logging::ILogger::Debug, streamExpr)
#define QOR_LOG_INFO(loggerPtr, streamExpr) QOR_LOG(loggerPtr, ::qor::logging::ILogger::Info, streamExpr)
#define QOR_LOG_WARNING(loggerPtr, streamExpr) QOR_LOG(loggerPtr, ::qor::logging::ILogger::Warning, streamExpr)
#define QOR_LOG_ERROR(loggerPtr, streamExpr) QOR_LOG(loggerPtr, ::qor::logging::ILogger::Error, streamExpr)
#define QOR_LOG_FATAL(loggerPtr, streamExpr) QOR_LOG(loggerPtr, ::qor::logging::ILogger::Fatal, streamExpr)
