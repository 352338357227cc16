#include "Support/SanitizerReports.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace QorTest
{

namespace
{

// At most this much of a report is shown.
constexpr std::size_t ReportShown = 16384;
// How long a report file that is still empty is waited for.
constexpr std::chrono::seconds EmptyReportWait{10};
constexpr char Separators[] = ":, ";

// The values of the option in the sanitizer options, in the order of the variables.
std::vector<std::string> OptionValues(std::string const& name)
{
    std::vector<std::string> values;
    std::string const key = name + "=";
    for (char const* variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"})
    {
        char const* set = std::getenv(variable);
        std::string const options = set != nullptr ? set : "";
        for (std::size_t at = options.find(key); at != std::string::npos; at = options.find(key, at + 1))
        {
            if (at > 0 && std::strchr(Separators, options[at - 1]) == nullptr)
                continue;
            std::size_t const begin = at + key.size();
            values.push_back(options.substr(begin, options.find_first_of(Separators, begin) - begin));
        }
    }
    return values;
}

// When each report file was last seen written.
struct Seen
{
    std::mutex mutex;
    std::map<std::string, fs::file_time_type> written;
};

Seen& TheSeen()
{
    static Seen seen;
    return seen;
}

// True, and now seen, for a file with a report written since it was last
// seen. A sanitizer opens its file only to write a report, so an empty one is
// being written: it is waited for, within a bound, and counts either way.
bool Unseen(Seen& seen, fs::path const& file)
{
    std::error_code error;
    for (auto const until = std::chrono::steady_clock::now() + EmptyReportWait;
         fs::file_size(file, error) == 0 && !error && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (error)
        return false;
    fs::file_time_type const written = fs::last_write_time(file, error);
    if (error)
        return false;
    auto const [entry, added] = seen.written.emplace(file.string(), written);
    if (!added && entry->second == written)
        return false;
    entry->second = written;
    return true;
}

SanitizerReport ReportIn(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string const text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    return {file.string(),
            text.empty() ? "(the report file stayed empty: its writer ended before it wrote)" : ReportFrom(text)};
}

// The report files of the log path: <path>.<pid>.
std::vector<fs::path> ReportFiles()
{
    fs::path const path = SanitizerLogPath();
    std::vector<fs::path> files;
    if (path.empty())
        return files;
    std::string const prefix = path.filename().string() + ".";
    std::error_code error;
    for (auto const& entry : fs::directory_iterator(path.parent_path(), error))
    {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            files.push_back(entry.path());
    }
    return files;
}

} // namespace

std::vector<int> SanitizerExitCodes()
{
    std::vector<int> codes;
    for (std::string const& value : OptionValues("exitcode"))
        codes.push_back(std::atoi(value.c_str()));
    return codes;
}

std::string SanitizerLogPath()
{
    std::vector<std::string> const paths = OptionValues("log_path");
    return paths.empty() ? std::string() : paths.front();
}

std::string ReportFrom(std::string const& text)
{
    std::size_t begin = text.size() > ReportShown ? text.size() - ReportShown : 0;
    for (char const* mark : {"==ERROR: ", "WARNING: ThreadSanitizer", "runtime error: "})
    {
        std::size_t const found = text.find(mark);
        if (found != std::string::npos)
        {
            begin = text.rfind('\n', found);
            begin = begin == std::string::npos ? 0 : begin + 1;
            break;
        }
    }
    return text.substr(begin, ReportShown);
}

void IgnoreEarlierSanitizerReports()
{
    TakeSanitizerReports();
}

std::vector<SanitizerReport> TakeSanitizerReports()
{
    Seen& seen = TheSeen();
    std::lock_guard<std::mutex> const lock(seen.mutex);
    std::vector<SanitizerReport> reports;
    for (fs::path const& file : ReportFiles())
    {
        if (Unseen(seen, file))
            reports.push_back(ReportIn(file));
    }
    return reports;
}

SanitizerReport TakeSanitizerReport(pid_t pid)
{
    std::string const path = SanitizerLogPath();
    if (path.empty())
        return {};
    fs::path const file = path + "." + std::to_string(pid);
    Seen& seen = TheSeen();
    std::lock_guard<std::mutex> const lock(seen.mutex);
    return Unseen(seen, file) ? ReportIn(file) : SanitizerReport{file.string(), {}};
}

} // namespace QorTest
