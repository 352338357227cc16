#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace QorTest
{

// The sanitizer options of this process (ASAN_OPTIONS, UBSAN_OPTIONS,
// TSAN_OPTIONS, LSAN_OPTIONS), which its children inherit, as the sanitizer
// build's tests get them from CMake.

// The exit statuses that the options give a process that made a report (exitcode=).
std::vector<int> SanitizerExitCodes();

// Where a process under the options writes its report (log_path=): into
// <path>.<pid>; empty when the options name no such path.
std::string SanitizerLogPath();

// From the first sanitizer line of the text on, cut to what a failure shows.
std::string ReportFrom(std::string const& text);

struct SanitizerReport
{
    std::string file;
    std::string text; // as ReportFrom cuts it
};

// Marks the report files there now as seen: an earlier run left them.
void IgnoreEarlierSanitizerReports();

// The report files written since they were last seen, each handed out once
// (a file written again counts again).
std::vector<SanitizerReport> TakeSanitizerReports();

// The report of that process, when it wrote one not handed out yet; the
// text is empty otherwise.
SanitizerReport TakeSanitizerReport(pid_t pid);

} // namespace QorTest
