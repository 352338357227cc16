/*
 * Asynchronous message logger. CKtxLogger keeps a fixed pool of message items on a lock-free list
 * and a ring of slots. A producer formats into a free item, stores it in the next ring slot and
 * posts a semaphore. A background thread takes the slots in order, hands each item to the sink and
 * returns it to the pool. CMsgLogger is the front end: it creates a stdout sink when none is given
 * and forwards every call to its engine. When the thread cannot start, each message is delivered
 * on the calling thread.
 */
#include "QorHwLGPL/KtxLogger.h"
#include "QorHwLGPL/MsgLogger.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace QorHwLGPL
{

// Stored by SetGlobalLoggerPointer and not owned; nothing here frees it.
CMsgLogger* _g_pLogger = nullptr;

void SetGlobalLoggerPointer(CMsgLogger* logger)
{
    _g_pLogger = logger;
}

int CLoggerSink::Message(unsigned, const char* text, unsigned length)
{
    // Writes exactly length bytes, with no terminator and no added newline, and flushes after
    // every message.
    std::fwrite(text, 1, length, stdout);
    std::fflush(stdout);
    return static_cast<int>(length);
}

int CLoggerSink::Message(unsigned severity, unsigned, const char* text, unsigned length)
{
    return Message(severity, text, length);
}

// The item count is clamped to the range 0 to MaxItems.
CKtxLogger::CKtxLogger(CLoggerSink* sink, int items)
    : m_items(items > MaxItems ? MaxItems : items),
      m_sink(sink)
{
    if (m_items < 0)
        m_items = 0;
    for (auto& slot : m_ring)
        slot.store(nullptr, std::memory_order_relaxed);
    SListInitHead(&m_freeList);
    // At least one element is allocated, so a zero count still gets a block. If allocation fails,
    // the count drops to zero and every message is dropped with result 0.
    m_block = static_cast<_STRUCT_LOGGER_MSG_ITEM*>(std::calloc(m_items > 0 ? m_items : 1, sizeof *m_block));
    if (m_block == nullptr)
        m_items = 0;
    for (int i = 0; i < m_items; ++i)
        SListInsertHead(&m_freeList, &m_block[i].link);
    // Counts stored messages that are not yet taken; it starts at zero.
    sem_init(&m_semaphore, 0, 0);

    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    sched_param parameters{};
    parameters.sched_priority = 0;
    // A 131072-byte stack at normal scheduling with priority 0. If any attribute call fails, no
    // thread exists and messages are delivered inline.
    if (pthread_attr_setstacksize(&attributes, 131072) == 0 &&
        pthread_attr_setschedpolicy(&attributes, SCHED_OTHER) == 0 &&
        pthread_attr_setschedparam(&attributes, &parameters) == 0)
    {
        // Set before creation and cleared again if pthread_create fails.
        m_threadRunning = true;
        if (pthread_create(&m_thread, &attributes, &CKtxLogger::ThreadStartRoutine, this) != 0)
            m_threadRunning = false;
    }
    pthread_attr_destroy(&attributes);
}

CKtxLogger::~CKtxLogger()
{
    if (m_threadRunning)
    {
        // The post wakes the thread even with no pending message; it then sees the stop flag,
        // drains the ring and returns.
        m_stop.store(true);
        sem_post(&m_semaphore);
        for (;;)
        {
            timespec deadline{};
            timespec_now(&deadline);
            deadline.tv_sec += 2;
            // Waits up to two seconds per attempt. On a timeout it cancels the thread and keeps
            // joining until the join succeeds.
            if (pthread_timedjoin_np(m_thread, nullptr, &deadline) == 0)
                break;
            pthread_cancel(m_thread);
        }
        m_threadRunning = false;
    }
    // Freed only after the thread has ended, because the thread releases items back into this
    // block.
    std::free(m_block);
    sem_destroy(&m_semaphore);
}

_STRUCT_LOGGER_MSG_ITEM* CKtxLogger::GetFreeMsgItem()
{
    return reinterpret_cast<_STRUCT_LOGGER_MSG_ITEM*>(SListRemoveHead(&m_freeList));
}

void CKtxLogger::ReleaseMsgItem(_STRUCT_LOGGER_MSG_ITEM* item)
{
    SListInsertHead(&m_freeList, &item->link);
}

// Accepts 0 to 5 and silently ignores any other value; always returns 0.
int CKtxLogger::ChangeMsgSev(unsigned severity)
{
    if (severity <= 5)
        m_threshold = severity;
    return 0;
}

int CKtxLogger::AddMessageV(unsigned severity, unsigned module, bool wait, const char* format, va_list args)
{
    // A larger number means a less important message: anything above the threshold is dropped with
    // result 0.
    if (severity > m_threshold)
        return 0;
    _STRUCT_LOGGER_MSG_ITEM* item = GetFreeMsgItem();
    // With no free item the call sleeps one microsecond. A non-waiting call then gives up with 0,
    // and a waiting call keeps polling unless the pool is empty by construction.
    while (item == nullptr)
    {
        usleep(1);
        if (!wait || m_items == 0)
            return 0;
        item = GetFreeMsgItem();
    }
    // vsnprintf returns the length the full text needs, which can exceed what fits. Zero or an
    // error gives the item back and returns that value.
    const int length = std::vsnprintf(item->text, TextSize, format, args);
    if (length <= 0)
    {
        ReleaseMsgItem(item);
        return length;
    }
    item->severity = static_cast<uint16_t>(severity);
    item->module = static_cast<uint16_t>(module);
    // When the text needs N characters and N is at least TextSize, TextSize - 1 characters are
    // stored and delivered, but N is still returned.
    item->length = static_cast<uint32_t>(length < static_cast<int>(TextSize) ? length : TextSize - 1);
    if (!m_threadRunning)
    {
        // Nothing would ever deliver or free the item: write it now.
        Deliver(*item);
        ReleaseMsgItem(item);
        return length;
    }
    // fetch_add gives each producer its own ticket, wrapped onto the ring. The slot must be empty:
    // if it still holds an undelivered item, the exchange fails and this message is dropped with
    // -28.
    const uint32_t slot = m_producer.fetch_add(1) % RingSize;
    _STRUCT_LOGGER_MSG_ITEM* expected = nullptr;
    if (!m_ring[slot].compare_exchange_strong(expected, item))
    {
        ReleaseMsgItem(item);
        return -28;
    }
    // One post per stored item; the thread matches each post with one delivery.
    sem_post(&m_semaphore);
    return length;
}

void CKtxLogger::Deliver(const _STRUCT_LOGGER_MSG_ITEM& item)
{
    if (m_sink == nullptr)
        return;
    // Module 0 selects the sink overload without a module argument.
    if (item.module != 0)
        m_sink->Message(item.severity, item.module, item.text, item.length);
    else
        m_sink->Message(item.severity, item.text, item.length);
}

void* CKtxLogger::ThreadStartRoutine(void* logger)
{
    // A null argument ends the thread with -1 as its result.
    if (logger == nullptr)
        return reinterpret_cast<void*>(static_cast<intptr_t>(-1));
    static_cast<CKtxLogger*>(logger)->MessageThread();
    return nullptr;
}

void CKtxLogger::MessageThread()
{
    pthread_setname_np(pthread_self(), "KtxMsgThread");
    unsigned index = 0;
    // Wake-ups not yet matched by a delivery: a producer may post for a later
    // slot before an earlier one is stored, so an empty slot is retried on the
    // next wake-up instead of being passed over.
    unsigned owed = 0;
    // With all set, delivery runs until an empty slot. Otherwise it stops when every owed wake-up
    // is matched.
    auto deliverReady = [&](bool all)
    {
        while (all || owed > 0)
        {
            // Exchanging in null takes the item and frees the slot for producers in one atomic
            // step.
            _STRUCT_LOGGER_MSG_ITEM* item = m_ring[index].exchange(nullptr);
            // The item for this slot is not stored yet. The index stays and owed is kept, so the
            // slot is retried on the next wake-up.
            if (item == nullptr)
                return;
            index = (index + 1) % RingSize;
            if (owed > 0)
                --owed;
            Deliver(*item);
            ReleaseMsgItem(item);
        }
    };
    for (;;)
    {
        // Retries only on EINTR; any other failure falls through and counts as a wake-up.
        while (sem_wait(&m_semaphore) != 0 && errno == EINTR)
        {
        }
        ++owed;
        const bool stopping = m_stop.load();
        // On stop no producer is left: everything stored is delivered first.
        deliverReady(stopping);
        if (stopping)
            return;
    }
}

// m_sink reads m_ownSink, so m_ownSink must be initialized first. A caller-given sink is not
// owned.
CMsgLogger::CMsgLogger(CLoggerSink* sink, int items)
    : m_ownSink(sink == nullptr ? new CLoggerSink : nullptr),
      m_sink(sink == nullptr ? m_ownSink.get() : sink),
      m_engine(new CKtxLogger(m_sink, items))
{
}

CMsgLogger::~CMsgLogger() = default;

// Returns -22 when no engine exists. va_start needs format to be the last named parameter of each
// function that uses this.
#define QOR_HWLGPL_ADD(wait, module)                                                                                   \
    if (!m_engine)                                                                                                     \
        return -22;                                                                                                    \
    va_list args;                                                                                                      \
    va_start(args, format);                                                                                            \
    const int result = m_engine->AddMessageV(severity, module, wait, format, args);                                    \
    va_end(args);                                                                                                      \
    return result

int CMsgLogger::AddMessage(unsigned severity, const char* format, ...)
{
    // Non-waiting: the message is dropped at once if no item is free.
    QOR_HWLGPL_ADD(false, 0);
}
int CMsgLogger::AddMessage(unsigned severity, unsigned module, const char* format, ...)
{
    QOR_HWLGPL_ADD(false, module);
}
int CMsgLogger::AddMessageSync(unsigned severity, const char* format, ...)
{
    // Sync variants wait for a free item instead of dropping the message.
    QOR_HWLGPL_ADD(true, 0);
}
int CMsgLogger::AddMessageSync(unsigned severity, unsigned module, const char* format, ...)
{
    QOR_HWLGPL_ADD(true, module);
}
#undef QOR_HWLGPL_ADD

// The caller owns va_start and va_end for the list passed in.
int CMsgLogger::AddMessageV(unsigned severity, const char* format, va_list args)
{
    return m_engine ? m_engine->AddMessageV(severity, 0, false, format, args) : -22;
}
int CMsgLogger::AddMessageV(unsigned severity, unsigned module, const char* format, va_list args)
{
    return m_engine ? m_engine->AddMessageV(severity, module, false, format, args) : -22;
}
int CMsgLogger::AddMessageSyncV(unsigned severity, const char* format, va_list args)
{
    return m_engine ? m_engine->AddMessageV(severity, 0, true, format, args) : -22;
}
int CMsgLogger::AddMessageSyncV(unsigned severity, unsigned module, const char* format, va_list args)
{
    return m_engine ? m_engine->AddMessageV(severity, module, true, format, args) : -22;
}

int CMsgLogger::ChangeMsgSev(unsigned severity)
{
    // -22 without an engine; otherwise the engine's result, always 0.
    return m_engine ? m_engine->ChangeMsgSev(severity) : -22;
}

} // namespace QorHwLGPL
