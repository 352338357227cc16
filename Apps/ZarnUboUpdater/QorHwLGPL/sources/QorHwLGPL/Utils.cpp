/*
 * Supplies intrusive circular doubly-linked lists whose empty head points to itself, and a
 * lock-free LIFO whose head pairs the top pointer with a sequence number. Also provides recursive
 * priority-inheriting mutex setup, timespec arithmetic, and closing every descriptor from a given
 * number up. The list functions only relink entries the caller owns, and the LIFO entries must
 * outlive every thread that may still read them.
 */
#include "QorHwLGPL/Utils.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace QorHwLGPL
{
namespace
{

constexpr long kNanosecondsPerSecond = 1000000000L;

using Pair = unsigned __int128;

Pair Pack(SListEntry* top, uint64_t sequence)
{
    // The sequence fills the high 64 bits and the pointer the low ones, which on a little-endian
    // target matches SListEntry's layout of next and then sequence.
    return (static_cast<Pair>(sequence) << 64) | reinterpret_cast<uintptr_t>(top);
}

// Both words are read apart; a torn pair never matches in the swap.
bool SwapHead(SListEntry* head, SListEntry* oldTop, uint64_t oldSequence, SListEntry* newTop)
{
    // Each successful swap bumps the sequence, so a top popped and pushed back meanwhile no longer
    // matches the old pair.
    return __sync_bool_compare_and_swap(reinterpret_cast<Pair*>(head), Pack(oldTop, oldSequence),
                                        Pack(newTop, oldSequence + 1));
}

SListEntry* LoadTop(SListEntry* head, uint64_t& sequence)
{
    sequence = __atomic_load_n(&head->sequence, __ATOMIC_ACQUIRE);
    return __atomic_load_n(&head->next, __ATOMIC_ACQUIRE);
}

} // namespace

void ListInitHead(ListEntry* head)
{
    // An empty list is a head linked to itself on both sides.
    head->next = head->prev = head;
}

void ListInsertHead(ListEntry* head, ListEntry* entry)
{
    entry->next = head->next;
    entry->prev = head;
    head->next->prev = entry;
    head->next = entry;
}

void ListInsertTail(ListEntry* head, ListEntry* entry)
{
    entry->prev = head->prev;
    entry->next = head;
    head->prev->next = entry;
    head->prev = entry;
}

ListEntry* ListRemoveHead(ListEntry* head)
{
    ListEntry* entry = head->next;
    // On an empty list the head itself is returned and nothing is unlinked.
    if (entry != head)
        ListRemoveItem(entry);
    return entry;
}

ListEntry* ListRemoveTail(ListEntry* head)
{
    ListEntry* entry = head->prev;
    if (entry != head)
        ListRemoveItem(entry);
    return entry;
}

int ListRemoveItem(ListEntry* entry)
{
    // A self-linked entry counts as unlinked, and removal relinks the entry to itself, so removing
    // it twice returns 0 the second time.
    if (entry->next == entry)
        return 0;
    entry->prev->next = entry->next;
    entry->next->prev = entry->prev;
    entry->next = entry->prev = entry;
    return 1;
}

void SListInitHead(SListEntry* head)
{
    // The empty marker is the head itself, not null.
    head->next = head;
    head->sequence = 0;
}

SListEntry* SListInsertHead(SListEntry* head, SListEntry* entry)
{
    for (;;)
    {
        uint64_t sequence = 0;
        SListEntry* top = LoadTop(head, sequence);
        __atomic_store_n(&entry->next, top, __ATOMIC_RELAXED);
        if (SwapHead(head, top, sequence, entry))
            return top == head ? nullptr : top;
    }
}

SListEntry* SListRemoveHead(SListEntry* head)
{
    for (;;)
    {
        uint64_t sequence = 0;
        SListEntry* top = LoadTop(head, sequence);
        if (top == head)
            return nullptr;
        // The entries live as long as the list, so a stale top's link can be read.
        SListEntry* next = __atomic_load_n(&top->next, __ATOMIC_ACQUIRE);
        if (SwapHead(head, top, sequence, next))
            return top;
    }
}

int CreateMutex(pthread_mutex_t* mutex)
{
    pthread_mutexattr_t attributes;
    int rc = pthread_mutexattr_init(&attributes);
    if (rc != 0)
        return rc;
    // The first failing step's code is returned, and the attributes are destroyed in every case
    // once initialised.
    rc = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    if (rc == 0)
        rc = pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
    if (rc == 0)
        rc = pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    return rc;
}

int DestroyMutex(pthread_mutex_t* mutex)
{
    return pthread_mutex_destroy(mutex);
}

void timespec_now(timespec* ts)
{
    clock_gettime(CLOCK_REALTIME, ts);
}

void timespec_addns(timespec* ts, long ns)
{
    // This normalises the carry: tv_nsec 900000000 plus 300000000 gives 1200000000, which becomes
    // one more second and 200000000.
    ts->tv_sec += ns / kNanosecondsPerSecond;
    ts->tv_nsec += ns % kNanosecondsPerSecond;
    ts->tv_sec += ts->tv_nsec / kNanosecondsPerSecond;
    ts->tv_nsec %= kNanosecondsPerSecond;
}

void timespec_addms(timespec* ts, long ms)
{
    ts->tv_sec += ms / 1000;
    // For example, 2500 ms adds 2 seconds, then 500000000 ns through the carrying path.
    timespec_addns(ts, (ms % 1000) * 1000000L);
}

void timespec_addns_cap(timespec* ts, long ns)
{
    // Only one carry is made, so the result stays normalised only for ns under one second on an
    // already normalised time.
    ts->tv_nsec += ns;
    if (ts->tv_nsec >= kNanosecondsPerSecond)
    {
        ts->tv_nsec -= kNanosecondsPerSecond;
        ts->tv_sec += 1;
    }
}

void timespec_addms_cap(timespec* ts, long ms)
{
    timespec_addns_cap(ts, ms * 1000000L);
}

int32_t timespec_compare(const timespec* a, const timespec* b)
{
    // The sign orders the times by seconds first, then nanoseconds.
    if (a->tv_sec != b->tv_sec)
        return static_cast<int32_t>(a->tv_sec - b->tv_sec);
    return static_cast<int32_t>(a->tv_nsec - b->tv_nsec);
}

void timespec_subtract(timespec* a, const timespec* b)
{
    a->tv_sec -= b->tv_sec;
    a->tv_nsec -= b->tv_nsec;
    // This borrows a second: 5.1 s minus 2.3 s gives 3 and -200000000, which becomes 2 and
    // 800000000.
    if (a->tv_nsec < 0)
    {
        a->tv_nsec += kNanosecondsPerSecond;
        a->tv_sec -= 1;
    }
}

uint32_t timespec_milliseconds(const timespec* ts)
{
    // The result is truncated to 32 bits, so 1.5 s gives 1500.
    return static_cast<uint32_t>(ts->tv_sec * 1000 + ts->tv_nsec / 1000000);
}

uint32_t timespec_microseconds(const timespec* ts)
{
    return static_cast<uint32_t>(ts->tv_sec * 1000000 + ts->tv_nsec / 1000);
}

void closefrom(int fd)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/fd", static_cast<long>(getpid()));
    if (DIR* dir = opendir(path))
    {
        // The listing's own descriptor is skipped so reading can go on.
        const int own = dirfd(dir);
        // Collected first: closing while reading would change the listing.
        int found[1024];
        bool more = true;
        while (more)
        {
            int count = 0;
            more = false;
            // Each pass rescans from the start and closes up to 1024 descriptors, repeating while
            // a pass filled up.
            rewinddir(dir);
            while (dirent* entry = readdir(dir))
            {
                char* end = nullptr;
                errno = 0;
                const long number = std::strtol(entry->d_name, &end, 10);
                // Only all-decimal names at or above fd and below 2147483647 are kept.
                if (entry->d_name[0] < '0' || entry->d_name[0] > '9' || *end != '\0' || errno != 0 ||
                    number > 2147483646L || number < fd || number == own)
                    continue;
                if (count == 1024)
                {
                    more = true;
                    break;
                }
                found[count++] = static_cast<int>(number);
            }
            for (int i = 0; i < count; ++i)
                close(found[i]);
        }
        closedir(dir);
        return;
    }
    rlimit limit{};
    // Without /proc this closes every number from fd up to the soft limit, or up to 1024 when the
    // limit is unlimited or unreadable.
    const long max = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                         ? static_cast<long>(limit.rlim_cur)
                         : 1024;
    for (long n = fd; n < max; ++n)
        close(static_cast<int>(n));
}

} // namespace QorHwLGPL
