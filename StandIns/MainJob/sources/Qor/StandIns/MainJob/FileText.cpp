#include "Qor/StandIns/MainJob/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

std::string ReadFile(std::string const& path, std::size_t last)
{
    std::string text;
    int const fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    struct stat status
    {
    };
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) > last)
        ::lseek(fd, status.st_size - static_cast<off_t>(last), SEEK_SET);
    char chunk[4096];
    for (ssize_t got; text.size() < last && (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return text.size() > last ? text.substr(text.size() - last) : text;
}

void WriteFile(std::string const& path, std::string const& text)
{
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> Lines(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string LineOf(std::string const& path, std::string const& prefix, bool last)
{
    std::string found;
    for (auto const& line : Lines(ReadFile(path)))
    {
        if (line.rfind(prefix, 0) == 0 && (last || found.empty()))
            found = line;
    }
    return found;
}

std::string LastLineIn(std::vector<std::string> const& paths, std::string const& prefix)
{
    for (std::string const& path : paths)
    {
        if (std::string const line = LineOf(path, prefix, true); !line.empty())
            return line;
    }
    return {};
}

std::vector<std::string> Tail(std::string const& path, std::size_t lines, std::size_t bytes, bool& cut)
{
    constexpr std::size_t LineBytes = ShownLineBytes;
    constexpr std::size_t Read = 65536;
    std::string const end = ReadFile(path, Read);
    struct stat status
    {
    };
    bool const partial = ::stat(path.c_str(), &status) == 0 && static_cast<std::size_t>(status.st_size) > end.size();
    std::vector<std::string> all = Lines(end);
    cut = partial;
    // The first line read may be the end of a longer one.
    if (partial && !all.empty() && all.front().size() > LineBytes - 3)
        all.front() = "..." + all.front().substr(all.front().size() - (LineBytes - 3));
    else if (partial && !all.empty())
        all.front() = "..." + all.front();
    std::size_t total = 0;
    std::size_t first = all.size();
    while (first > 0 && all.size() - first < lines)
    {
        std::string& line = all[first - 1];
        bool shortened = false;
        line = Shown(line, LineBytes, &shortened);
        cut = cut || shortened;
        if (total + line.size() + 1 > bytes)
            break;
        total += line.size() + 1;
        --first;
    }
    cut = cut || first > 0;
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
}

std::string Escaped(std::string const& text)
{
    std::string escaped;
    for (char const c : text)
    {
        unsigned char const byte = static_cast<unsigned char>(c);
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if ((byte < 0x20 && c != '\t') || byte == 0x7f)
        {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            escaped += hex;
        }
        else
            escaped += c;
    }
    return escaped;
}

std::string Shown(std::string const& text, std::size_t bound, bool* cut)
{
    std::string shown = Escaped(text);
    bool const shortened = shown.size() > bound;
    if (cut)
        *cut = shortened;
    if (!shortened)
        return shown;
    shown.clear();
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        std::string const character = Escaped(text.substr(at, next - at));
        if (shown.size() + character.size() > bound - 3)
            break;
        shown += character;
        at = next;
    }
    return shown + "...";
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
