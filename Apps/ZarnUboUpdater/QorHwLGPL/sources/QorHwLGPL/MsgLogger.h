#pragma once

#include "QorHwLGPL/KtxLogger.h"

#include <cstdarg>
#include <memory>

namespace QorHwLGPL
{

// The logger programs use: plain adds give up when no item is free, Sync adds
// wait for one. Results: the formatted length; 0 when filtered or no item was
// free; -22 without an engine; -28 when the ring slot was still occupied.
class CMsgLogger
{
public:
    CMsgLogger(CLoggerSink* sink, int items);
    virtual ~CMsgLogger();
    CMsgLogger(const CMsgLogger&) = delete;
    CMsgLogger& operator=(const CMsgLogger&) = delete;

    int AddMessage(unsigned severity, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int AddMessage(unsigned severity, unsigned module, const char* format, ...) __attribute__((format(printf, 4, 5)));
    int AddMessageV(unsigned severity, const char* format, va_list args);
    int AddMessageV(unsigned severity, unsigned module, const char* format, va_list args);
    int AddMessageSync(unsigned severity, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int AddMessageSync(unsigned severity, unsigned module, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    int AddMessageSyncV(unsigned severity, const char* format, va_list args);
    int AddMessageSyncV(unsigned severity, unsigned module, const char* format, va_list args);
    int ChangeMsgSev(unsigned severity);

    CKtxLogger* Engine() const { return m_engine.get(); }

private:
    std::unique_ptr<CLoggerSink> m_ownSink;
    CLoggerSink* m_sink;
    std::unique_ptr<CKtxLogger> m_engine;
};

extern CMsgLogger* _g_pLogger;
void SetGlobalLoggerPointer(CMsgLogger* logger);

} // namespace QorHwLGPL
