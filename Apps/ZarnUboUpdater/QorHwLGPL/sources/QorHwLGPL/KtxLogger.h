/*
 * Declares a message logger engine whose items carry a lock-free list link and a 512-byte text
 * buffer, taken by GetFreeMsgItem and given back by ReleaseMsgItem. Items pass to MessageThread
 * through a ring of atomic item pointers indexed by a producer counter, with a semaphore and a
 * stop flag shared between the adding threads and that thread. ThreadStartRoutine is the static
 * entry that receives the logger as its argument, and the sink is the final destination.
 */
#pragma once

#include "QorHwLGPL/LoggerSink.h"
#include "QorHwLGPL/Utils.h"

#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>

namespace QorHwLGPL
{

// The 16-byte alignment matches SListEntry, whose head and links are swapped by a 16-byte
// compare-and-swap.
struct alignas(16) _STRUCT_LOGGER_MSG_ITEM
{
    SListEntry link;
    uint16_t severity;
    uint16_t module;
    uint32_t length;
    char text[512];
};

// Formats on the caller's thread into a preallocated item and delivers on the
// thread "KtxMsgThread"; no lock and no allocation per message.
class CKtxLogger
{
public:
    static constexpr int MaxItems = 511;
    static constexpr unsigned RingSize = 512;
    static constexpr unsigned TextSize = 512;

    CKtxLogger(CLoggerSink* sink, int items);
    virtual ~CKtxLogger();
    CKtxLogger(const CKtxLogger&) = delete;
    CKtxLogger& operator=(const CKtxLogger&) = delete;

    int AddMessageV(unsigned severity, unsigned module, bool wait, const char* format, va_list args);
    int ChangeMsgSev(unsigned severity);
    void MessageThread();
    static void* ThreadStartRoutine(void* logger);

    _STRUCT_LOGGER_MSG_ITEM* GetFreeMsgItem();
    void ReleaseMsgItem(_STRUCT_LOGGER_MSG_ITEM* item);

    bool ThreadRunning() const { return m_threadRunning; }
    int Items() const { return m_items; }

private:
    void Deliver(const _STRUCT_LOGGER_MSG_ITEM& item);

    SListEntry m_freeList;
    int m_items;
    _STRUCT_LOGGER_MSG_ITEM* m_block;
    // One atomic slot per ring position.
    std::atomic<_STRUCT_LOGGER_MSG_ITEM*> m_ring[RingSize];
    std::atomic<uint32_t> m_producer{0};
    unsigned m_threshold = 3;
    sem_t m_semaphore;
    std::atomic<bool> m_stop{false};
    bool m_threadRunning = false;
    pthread_t m_thread{};
    CLoggerSink* m_sink;
};

} // namespace QorHwLGPL
