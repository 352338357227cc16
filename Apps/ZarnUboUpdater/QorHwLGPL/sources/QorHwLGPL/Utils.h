#pragma once

#include <pthread.h>
#include <time.h>

#include <cstdint>

// Lists, mutexes, time arithmetic and descriptor closing of the support library.
namespace QorHwLGPL
{

struct ListEntry
{
    ListEntry* next;
    ListEntry* prev;
};

void ListInitHead(ListEntry* head);
void ListInsertHead(ListEntry* head, ListEntry* entry);
void ListInsertTail(ListEntry* head, ListEntry* entry);
// The head itself when the list is empty.
ListEntry* ListRemoveHead(ListEntry* head);
ListEntry* ListRemoveTail(ListEntry* head);
// 0 when the entry is linked to itself only.
int ListRemoveItem(ListEntry* entry);

// Lock-free LIFO: the head pairs the top with a sequence changed by every
// push and pop, swapped together by one 16-byte compare-and-swap.
struct alignas(16) SListEntry
{
    SListEntry* next;
    uint64_t sequence;
};

void SListInitHead(SListEntry* head);
// The previous top, or null when the list was empty.
SListEntry* SListInsertHead(SListEntry* head, SListEntry* entry);
// The old top, or null when the list was empty.
SListEntry* SListRemoveHead(SListEntry* head);

int CreateMutex(pthread_mutex_t* mutex);
int DestroyMutex(pthread_mutex_t* mutex);

void timespec_now(timespec* ts);
void timespec_addms(timespec* ts, long ms);
void timespec_addns(timespec* ts, long ns);
void timespec_addms_cap(timespec* ts, long ms);
void timespec_addns_cap(timespec* ts, long ns);
int32_t timespec_compare(const timespec* a, const timespec* b);
void timespec_subtract(timespec* a, const timespec* b);
uint32_t timespec_milliseconds(const timespec* ts);
uint32_t timespec_microseconds(const timespec* ts);

// Closes every open descriptor numbered fd or above.
void closefrom(int fd);

} // namespace QorHwLGPL
