#pragma once

#include <time.h>

namespace QorHwLGPL
{
// Stopwatch over one POSIX clock; all values are nanoseconds.
class CTimers
{
public:
    explicit CTimers(int clockId);
    virtual ~CTimers() = default;

    void Start();
    void Stop();
    bool IsTimeElapsed(long duration);
    bool IsTimeElapsed(long duration, long now);
    long GetTimeElapsed();
    long GetCurrTimeElapsed();
    long GetCurrTimeElapsed(long now);
    long GetDeltaTimeElapsed();
    long GetCurrent();
    void WaitSync(long duration);

    timespec start;
    timespec stop;
    timespec last;
    int clockId;
};

long timespec_to_ns(const timespec* value);
long GetTick();
bool IsTimeElapsed(long start, long duration);
bool IsTimeElapsed(long start, long now, long duration);
void WaitSync(long duration);

// The broken-down time is UTC (timegm); 0 on success, -1 on failure.
int SetSystemTimeInUTC(long nanoseconds, int second, int minute, int hour, int day, int month, int year);
int GetSystemTimeInUTC(long* nanoseconds, int* second, int* minute, int* hour, int* day, int* month, int* year);
// The hardware clock device defaults to "/dev/rtc"; -1 when it cannot be opened.
int SetrtcTimeInUTC(int second, int minute, int hour, int day, int month, int year);
int GetrtcTimeInUTC(int* second, int* minute, int* hour, int* day, int* month, int* year);
void SetRtcDevice(const char* path);
} // namespace QorHwLGPL
