/*
 * Helpers for the job's files in its run folder. Opens go through OpenParent and then OpenPlain or
 * MakeFolder: the containing folder is opened with O_NOFOLLOW, and the name is then opened
 * relative to it, so a link at either level fails with ELOOP. OpenError and NotPlain turn such
 * failures into messages. ReadFile keeps only the end of a file, Lines splits text into lines,
 * LineOf and LastLineIn search by prefix, and Tail fits a file's end to line and byte bounds.
 * Escaped and Shown turn outside text into one printable line, and Shown cuts only at UTF-8
 * character starts.
 */
#include "Qor/StandIns/MainJob/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

// The folder that holds the path, opened without following a link, and the
// name in it; -1 when that folder cannot be opened, with errno ELOOP when it
// is a link or not a folder.
int OpenParent(std::string const& path, std::string& name)
{
    std::string::size_type const slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Examples: "run/job.log" gives folder "run" and name "job.log"; "/x" gives "/" and "x"; "x"
    // gives "." and "x".
    std::string const folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int const fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A link or a non-folder can fail as ENOTDIR. Mapping that to ELOOP lets OpenError show the
    // NotPlain line for both.
    if (fd < 0 && errno == ENOTDIR)
        errno = ELOOP;
    return fd;
}

} // namespace

int OpenPlain(std::string const& path, int flags)
{
    std::string name;
    int const folder = OpenParent(path, name);
    if (folder < 0)
        return -1;
    // Not blocking, so that a named pipe planted there is refused, not waited on.
    int const fd =
        ::openat(folder, name.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
    // errno is saved before close, which may change it.
    int const error = errno;
    ::close(folder);
    if (fd < 0)
    {
        errno = error;
        return -1;
    }
    struct stat status
    {
    };
    // st_nlink == 1 refuses a hard link to a file elsewhere, which O_NOFOLLOW cannot catch.
    bool const plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    if (!plain || ((flags & O_TRUNC) && ::ftruncate(fd, 0) != 0))
    {
        // A failed check reports ELOOP, while a failed ftruncate keeps its own errno.
        int const why = plain ? errno : ELOOP;
        ::close(fd);
        errno = why;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void MakeFolder(std::string const& path)
{
    std::string name;
    int const folder = OpenParent(path, name);
    if (folder < 0)
        throw OpenError(path, "a folder");
    // EEXIST counts as success. The existing name is then checked by opening it as a folder
    // without following links.
    int error = ::mkdirat(folder, name.c_str(), 0755) == 0 || errno == EEXIST ? 0 : errno;
    int const fd = error == 0 ? ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    // A name that exists as a file or a link fails that open and is reported as ELOOP, which gives
    // the NotPlain line.
    if (error == 0 && fd < 0)
        error = errno == ENOTDIR ? ELOOP : errno;
    if (fd >= 0)
        ::close(fd);
    ::close(folder);
    // errno is set after both closes so that OpenError reads this cause.
    errno = error;
    if (error != 0)
        throw OpenError(path, "a folder");
}

std::string NotPlain(std::string const& path, char const* kind)
{
    return path + " is a link or not " + kind + "; the job opens no other in its run folder (remove it).";
}

std::runtime_error OpenError(std::string const& path, char const* kind)
{
    // OpenError reads errno, so it must be called before anything else can change errno.
    if (errno == ELOOP)
        return std::runtime_error(NotPlain(path, kind));
    return std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
}

std::string ReadFile(std::string const& path, std::size_t last)
{
    std::string text;
    int const fd = OpenPlain(path, O_RDONLY);
    if (fd < 0)
        return text;
    struct stat status
    {
    };
    // Example: a 10-byte file with last 4 is read from offset 6.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) > last)
        ::lseek(fd, status.st_size - static_cast<off_t>(last), SEEK_SET);
    char chunk[4096];
    // The loop stops once last bytes are in. A file that grows meanwhile adds at most one extra
    // chunk, which the return trims.
    for (ssize_t got; text.size() < last && (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return text.size() > last ? text.substr(text.size() - last) : text;
}

std::size_t WriteAll(int fd, char const* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size)
    {
        ssize_t const written = ::write(fd, data + done, size - done);
        // An interrupted write is retried. Any other error, or a zero-byte write, ends the loop
        // with a short count.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    return done;
}

void WriteFile(std::string const& path, std::string const& text)
{
    int const fd = OpenPlain(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        throw OpenError(path);
    std::size_t const written = WriteAll(fd, text.data(), text.size());
    ::close(fd);
    // A short write throws after the file is closed, and what was written stays in it.
    if (written < text.size())
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> Lines(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline but keeps a final line that has none. An empty text gives no
    // lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string LineOf(std::string const& path, std::string const& prefix, bool last)
{
    std::string found;
    for (auto const& line : Lines(ReadFile(path)))
    {
        // rfind(prefix, 0) == 0 tests for the prefix. With last false, only the first match is
        // kept; with true, each later match replaces it.
        if (line.rfind(prefix, 0) == 0 && (last || found.empty()))
            found = line;
    }
    return found;
}

std::string LastLineIn(std::vector<std::string> const& paths, std::string const& prefix)
{
    for (std::string const& path : paths)
    {
        // Paths are tried in order. A file with no matching line, or one that cannot be read,
        // passes on to the next.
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
    // The file is longer than what was read when its size exceeds the 65536 bytes kept, and then
    // the first line read may be partial.
    bool const partial = ::lstat(path.c_str(), &status) == 0 && static_cast<std::size_t>(status.st_size) > end.size();
    std::vector<std::string> all = Lines(end);
    // cut starts true when the read missed the file's start. A partial first line gets a leading
    // "...". If that line is long, only its last LineBytes - 3 bytes are kept; for example, 509 of
    // 600.
    cut = partial;
    // The first line read may be the end of a longer one.
    if (partial && !all.empty() && all.front().size() > LineBytes - 3)
        all.front() = "..." + all.front().substr(all.front().size() - (LineBytes - 3));
    else if (partial && !all.empty())
        all.front() = "..." + all.front();
    std::size_t total = 0;
    std::size_t first = all.size();
    // Lines are taken from the end backward, each counting its shown size plus one for its
    // newline. Example: with bytes 100 and shown lines of 60 then 50 bytes from the end, the 50
    // fits (51), but the 60 would make 112, so only one line is returned.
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
    // Leaving out earlier lines also counts as cut.
    cut = cut || first > 0;
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
}

std::string Escaped(std::string const& text)
{
    std::string escaped;
    for (char const c : text)
    {
        // Tabs and bytes from 0x80 up pass through unchanged, so UTF-8 stays intact. Other control
        // bytes and 0x7f become \xNN; for example, byte 0x1b becomes \x1b.
        unsigned char const byte = static_cast<unsigned char>(c);
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if ((byte < 0x20 && c != '\t') || byte == 0x7f)
        {
            // This holds four characters plus the terminator.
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
    // The bound is tested on the escaped length, so each control byte counts as its escape.
    bool const shortened = shown.size() > bound;
    if (cut)
        *cut = shortened;
    if (!shortened)
        return shown;
    shown.clear();
    // The text is rebuilt one UTF-8 character at a time: a lead byte and its 10xxxxxx continuation
    // bytes, each escaped whole. Building stops before the total would pass bound - 3, leaving
    // room for "...". Example: bound 10 and "abcdefghijk" give "abcdefg...".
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
