#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// Reading and writing the job's small files.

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
