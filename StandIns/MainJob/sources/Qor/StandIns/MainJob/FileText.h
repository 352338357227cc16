#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// Reading and writing the job's files, none of them ever through a link:
// the run folder may be another user's, who may plant links there.

// Opens a file of the run folder (open's flags) as a plain file of one name:
// neither it nor the folder that holds it may be a link, and O_TRUNC empties
// it only once it is known to be such a file. -1 with errno ELOOP for a link
// or anything but such a file, or with open's errno.
int OpenPlain(std::string const& path, int flags);
// Makes a folder of the run folder where there is none; throws with
// NotPlain's line when it is a link or not a folder.
void MakeFolder(std::string const& path);
// The line that refuses such a file (or folder: kind "a folder").
std::string NotPlain(std::string const& path, char const* kind = "a plain file");
// An open's failure as an exception: NotPlain's line for ELOOP.
std::runtime_error OpenError(std::string const& path, char const* kind = "a plain file");

// Writes as much of the data as the descriptor takes; the bytes written.
std::size_t WriteAll(int fd, char const* data, std::size_t size);
// The file's text, or its last `last` bytes; empty when it cannot be read.
std::string ReadFile(std::string const& path, std::size_t last = 1 << 20);
void WriteFile(std::string const& path, std::string const& text);
std::vector<std::string> Lines(std::string const& text);
// The first (or the last) line of a file that begins with the prefix; empty
// when none does.
std::string LineOf(std::string const& path, std::string const& prefix, bool last = false);
// The last line that begins with the prefix in the first of the files that
// has one; empty when none has.
std::string LastLineIn(std::vector<std::string> const& paths, std::string const& prefix);
// The end of a file as lines to show: at most `lines` of them and `bytes` in
// all, each cut to fit; `cut` tells whether anything was left out.
std::vector<std::string> Tail(std::string const& path, std::size_t lines, std::size_t bytes, bool& cut);
// The text with control characters but tabs escaped (\n, \r, \xNN), for one line.
std::string Escaped(std::string const& text);
// A text from outside as one line to show: escaped, and cut to at most
// `bound` bytes with "..." (at the start of a character, never inside an
// escape); `cut` tells whether it was.
constexpr std::size_t ShownLineBytes = 512;
std::string Shown(std::string const& text, std::size_t bound = ShownLineBytes, bool* cut = nullptr);

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
