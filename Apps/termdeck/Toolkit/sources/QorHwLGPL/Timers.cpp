/*
 * Gives nanosecond timing and clock setting over POSIX clocks. CTimers is a stopwatch: Start
 * records the start and last marks, and the elapsed, delta and wait methods measure from them on
 * the clock chosen at construction. The free tick functions use CLOCK_MONOTONIC_RAW. The UTC
 * functions turn a calendar date into system or hardware-clock time and back, with months counted
 * from 1 and full years.
 */
#include "QorHwLGPL/Timers.h"

#include <fcntl.h>
#include <linux/rtc.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace QorHwLGPL
{
namespace
{
constexpr long NanosecondsPerSecond = 1000000000L;

std::string& rtcDevice()
{
    // A function-local static, so a path set by SetRtcDevice holds for every later open.
    static std::string path = "/dev/rtc";
    return path;
}

timespec now(int clockId)
{
    timespec value{};
    ::clock_gettime(clockId, &value);
    return value;
}

template <typename T>
void store(T* out, T value)
{
    // A null out-pointer is skipped, so callers can ask for only some of the fields.
    if (out != nullptr)
        *out = value;
}
} // namespace

long timespec_to_ns(const timespec* value)
{
    // Folds the seconds and nanoseconds into one count: 2 s and 500000000 ns give 2500000000.
    return static_cast<long>(value->tv_sec) * NanosecondsPerSecond + value->tv_nsec;
}

CTimers::CTimers(int clock)
    : start{},
      stop{},
      last{},
      clockId(clock)
{
}

void CTimers::Start()
{
    start = now(clockId);
    last = start;
}

void CTimers::Stop()
{
    stop = now(clockId);
}

bool CTimers::IsTimeElapsed(long duration)
{
    return GetCurrTimeElapsed() >= duration;
}

bool CTimers::IsTimeElapsed(long duration, long current)
{
    return GetCurrTimeElapsed(current) >= duration;
}

long CTimers::GetTimeElapsed()
{
    return timespec_to_ns(&stop) - timespec_to_ns(&start);
}

long CTimers::GetCurrTimeElapsed()
{
    return GetCurrent() - timespec_to_ns(&start);
}

long CTimers::GetCurrTimeElapsed(long current)
{
    return current - timespec_to_ns(&start);
}

long CTimers::GetDeltaTimeElapsed()
{
    const timespec current = now(clockId);
    // Measures from the previous delta call, or from Start, and then moves the mark, so
    // back-to-back calls give consecutive intervals.
    const long delta = timespec_to_ns(&current) - timespec_to_ns(&last);
    last = current;
    return delta;
}

long CTimers::GetCurrent()
{
    const timespec current = now(clockId);
    return timespec_to_ns(&current);
}

void CTimers::WaitSync(long duration)
{
    // Busy-waits without sleeping; it restarts the stopwatch, so the previous start mark is lost.
    Start();
    while (GetCurrTimeElapsed() < duration)
    {
    }
}

long GetTick()
{
    // The raw monotonic clock is not moved when the system time is set.
    const timespec current = now(CLOCK_MONOTONIC_RAW);
    return timespec_to_ns(&current);
}

bool IsTimeElapsed(long start, long duration)
{
    // Strictly greater: with start 100 and duration 50, this is true only from a tick of 151
    // onward.
    return GetTick() - start > duration;
}

bool IsTimeElapsed(long start, long current, long duration)
{
    return current - start > duration;
}

void WaitSync(long duration)
{
    const long begin = GetTick();
    while (GetTick() - begin < duration)
    {
    }
}

int SetSystemTimeInUTC(long nanoseconds, int second, int minute, int hour, int day, int month, int year)
{
    tm broken{};
    broken.tm_sec = second;
    broken.tm_min = minute;
    broken.tm_hour = hour;
    broken.tm_mday = day;
    broken.tm_mon = month - 1;
    broken.tm_year = year - 1900;
    // timegm reads the fields as UTC, so the local time zone plays no part.
    const time_t seconds = ::timegm(&broken);
    if (seconds == static_cast<time_t>(-1))
        return -1;
    timespec value{};
    // Whole seconds in the nanoseconds carry into tv_sec: 1500000000 adds 1 s and leaves 500000000
    // ns.
    value.tv_sec = seconds + nanoseconds / NanosecondsPerSecond;
    value.tv_nsec = nanoseconds % NanosecondsPerSecond;
    return ::clock_settime(CLOCK_REALTIME, &value) == 0 ? 0 : -1;
}

int GetSystemTimeInUTC(long* nanoseconds, int* second, int* minute, int* hour, int* day, int* month, int* year)
{
    timespec value{};
    const int result = ::clock_gettime(CLOCK_REALTIME, &value);
    if (result < 0)
        return result;
    tm broken{};
    // The out-pointers are written only after both the clock read and the conversion have
    // succeeded.
    if (::gmtime_r(&value.tv_sec, &broken) == nullptr)
        return -1;
    store(nanoseconds, static_cast<long>(value.tv_nsec));
    store(second, broken.tm_sec);
    store(minute, broken.tm_min);
    store(hour, broken.tm_hour);
    store(day, broken.tm_mday);
    store(month, broken.tm_mon + 1);
    store(year, broken.tm_year + 1900);
    return 0;
}

int SetrtcTimeInUTC(int second, int minute, int hour, int day, int month, int year)
{
    rtc_time record{};
    record.tm_sec = second;
    record.tm_min = minute;
    record.tm_hour = hour;
    record.tm_mday = day;
    record.tm_mon = month - 1;
    record.tm_year = year - 1900;
    // The device is opened and closed on every call, and the ioctl result is returned as it is.
    const int device = ::open(rtcDevice().c_str(), O_RDWR | O_CLOEXEC);
    if (device < 0)
        return -1;
    const int result = ::ioctl(device, RTC_SET_TIME, &record);
    ::close(device);
    return result;
}

int GetrtcTimeInUTC(int* second, int* minute, int* hour, int* day, int* month, int* year)
{
    const int device = ::open(rtcDevice().c_str(), O_RDONLY | O_CLOEXEC);
    if (device < 0)
        return -1;
    rtc_time record{};
    const int result = ::ioctl(device, RTC_RD_TIME, &record);
    ::close(device);
    if (result < 0)
        return result;
    store(second, record.tm_sec);
    store(minute, record.tm_min);
    store(hour, record.tm_hour);
    store(day, record.tm_mday);
    store(month, record.tm_mon + 1);
    store(year, record.tm_year + 1900);
    return result;
}

void SetRtcDevice(const char* path)
{
    if (path != nullptr)
        rtcDevice() = path;
}
} // namespace QorHwLGPL
