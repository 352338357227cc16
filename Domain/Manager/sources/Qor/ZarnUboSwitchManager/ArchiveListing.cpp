#include "Qor/ZarnUboSwitchManager/ArchiveListing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "Qor/ZarnUboSwitchManager/CommandRunner.h"
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

constexpr std::uint32_t END_OF_DIRECTORY_SIGNATURE = 0x06054b50;
constexpr std::uint32_t DIRECTORY_ENTRY_SIGNATURE = 0x02014b50;
constexpr std::uint32_t ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
constexpr std::size_t END_OF_DIRECTORY_SIZE = 22;
constexpr std::size_t ZIP64_LOCATOR_SIZE = 20;
constexpr std::size_t DIRECTORY_ENTRY_SIZE = 46;
constexpr std::size_t MAXIMUM_COMMENT = 0xFFFF;
constexpr std::uint32_t MAXIMUM_DIRECTORY_SIZE = 64u << 20;

// Little-endian fields of a byte buffer, always read within its bounds.
class Bytes
{
public:
    explicit Bytes(std::string data)
        : m_data(std::move(data))
    {
    }
    std::size_t Size() const { return m_data.size(); }
    bool Has(std::size_t offset, std::size_t length) const
    {
        return offset <= m_data.size() && length <= m_data.size() - offset;
    }
    std::uint32_t U16(std::size_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
    std::uint32_t U32(std::size_t offset) const { return U16(offset) | U16(offset + 2) << 16; }
    std::string Text(std::size_t offset, std::size_t length) const { return m_data.substr(offset, length); }

private:
    std::uint32_t Byte(std::size_t offset) const { return static_cast<unsigned char>(m_data.at(offset)); }
    std::string m_data;
};

bool ReadAt(std::ifstream& file, std::uint64_t offset, std::size_t length, std::string& data)
{
    data.assign(length, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(&data[0], static_cast<std::streamsize>(length)));
}

char ZipEntryType(std::uint32_t externalAttributes, std::string const& name)
{
    auto const mode = static_cast<mode_t>(externalAttributes >> 16);
    switch (mode & S_IFMT)
    {
    case 0:
        return !name.empty() && name.back() == '/' ? 'd' : '-';
    case S_IFREG:
        return '-';
    case S_IFDIR:
        return 'd';
    case S_IFLNK:
        return 'l';
    case S_IFCHR:
        return 'c';
    case S_IFBLK:
        return 'b';
    case S_IFIFO:
        return 'p';
    case S_IFSOCK:
        return 's';
    default:
        return '?';
    }
}

// unzip also takes a backslash as a folder separator.
bool LeavesTheFolder(std::string const& name)
{
    if (name.empty())
        return false;
    if (name.front() == '/' || name.front() == '\\')
        return true;
    std::size_t begin = 0;
    while (begin <= name.size())
    {
        std::size_t end = name.find_first_of("/\\", begin);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(begin, end - begin, "..") == 0 && end - begin == 2)
            return true;
        begin = end + 1;
    }
    return false;
}

} // namespace

std::vector<ArchiveListing::Entry> ArchiveListing::ListTar(Logger const& logger, std::string const& tarProgram,
                                                           std::string const& archive,
                                                           std::chrono::milliseconds deadline)
{
    SystemTools::ProcessOptions options;
    options.deadline = deadline;
    options.mergeStandardError = false;
    // One line per member either way: names escaped, the verbose form led by the
    // member's type, with its size third after the numeric owner.
    // The lines are taken as they come: the output kept for messages is cut when long.
    auto list = [&](char const* mode)
    {
        std::vector<std::string> lines;
        SystemTools::LineSplitter splitter([&](std::string const& line) { lines.push_back(line); });
        options.outputSink = [&](char const* data, std::size_t size) { splitter.Append(data, size); };
        std::vector<std::string> const argv{tarProgram, mode, archive, "--quoting-style=escape", "--numeric-owner"};
        auto const result = SystemTools::ProcessRunner::Run(argv, options);
        if (!result.Succeeded())
            ErrorReport::Throw(logger, CommandRunner::FailureText(argv, result));
        if (!splitter.Rest().empty())
            lines.push_back(splitter.Rest());
        return lines;
    };
    auto const names = list("-tzf");
    auto const details = list("-tvzf");
    if (names.size() != details.size())
        ErrorReport::Throw(logger, "Unreadable archive listing: " + archive);
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        std::istringstream fields(details[i]);
        std::string permissions, owner;
        std::uint64_t size = 0;
        fields >> permissions >> owner >> size;
        entries.push_back({names[i], details[i].empty() ? '?' : details[i].front(), fields ? size : 0});
    }
    return entries;
}

std::vector<ArchiveListing::Entry> ArchiveListing::ListZip(Logger const& logger, std::string const& archive)
{
    auto malformed = [&](std::string const& why)
    { ErrorReport::Throw(logger, "Unsupported zip file " + archive + ": " + why); };
    std::ifstream file(archive, std::ios::binary);
    if (!file)
        malformed("cannot be read");
    file.seekg(0, std::ios::end);
    auto const fileSize = static_cast<std::uint64_t>(file.tellg());
    std::size_t const tailSize =
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, END_OF_DIRECTORY_SIZE + MAXIMUM_COMMENT));
    std::string tailData;
    if (tailSize < END_OF_DIRECTORY_SIZE || !ReadAt(file, fileSize - tailSize, tailSize, tailData))
        malformed("too short");
    Bytes const tail(std::move(tailData));

    // unzip takes the last end record of the file, whatever its comment length
    // says, and so does this check. Its comment must reach exactly to the end
    // of the file: otherwise an earlier record, one that lies before it, could
    // be the one that fits, and readers would disagree on the directory.
    std::size_t end = tailSize - END_OF_DIRECTORY_SIZE + 1;
    bool found = false;
    while (!found && end-- > 0)
        found = tail.U32(end) == END_OF_DIRECTORY_SIGNATURE;
    if (!found)
        malformed("no end of central directory");
    if (end + END_OF_DIRECTORY_SIZE + tail.U16(end + 20) != tailSize)
        malformed("the last end of central directory does not end the file");
    std::uint32_t const count = tail.U16(end + 10);
    std::uint32_t const directorySize = tail.U32(end + 12);
    std::uint32_t const directoryOffset = tail.U32(end + 16);
    if (tail.U16(end + 4) != 0 || tail.U16(end + 6) != 0 || tail.U16(end + 8) != count)
        malformed("spans several disks");
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF)
        malformed("zip64 is not supported");
    std::uint64_t const endOffset = fileSize - tailSize + end;
    // unzip reads the 64-bit directory fields of a zip64 locator right before the end record.
    std::string locator;
    if (endOffset >= ZIP64_LOCATOR_SIZE && ReadAt(file, endOffset - ZIP64_LOCATOR_SIZE, 4, locator) &&
        Bytes(locator).U32(0) == ZIP64_LOCATOR_SIGNATURE)
    {
        malformed("zip64 is not supported");
    }
    // unzip moves every offset by the gap between the directory and the end
    // record; without a gap both read the directory at the same place.
    if (directorySize > MAXIMUM_DIRECTORY_SIZE || std::uint64_t{directoryOffset} + directorySize != endOffset)
    {
        malformed("central directory out of bounds");
    }
    std::string directoryData;
    if (!ReadAt(file, directoryOffset, directorySize, directoryData))
        malformed("central directory cannot be read");
    Bytes const directory(std::move(directoryData));

    // The entries must fill the directory to its end, and be as many as the end
    // record counts: unzip reads on past a short count (a 16-bit count of
    // 65,537 entries is 1), and zip64, which counts more, is refused above.
    std::vector<Entry> entries;
    std::size_t offset = 0;
    while (offset < directory.Size())
    {
        if (!directory.Has(offset, DIRECTORY_ENTRY_SIZE) || directory.U32(offset) != DIRECTORY_ENTRY_SIGNATURE)
        {
            malformed("damaged central directory");
        }
        std::size_t const nameLength = directory.U16(offset + 28);
        std::size_t const entryLength =
            DIRECTORY_ENTRY_SIZE + nameLength + directory.U16(offset + 30) + directory.U16(offset + 32);
        if (!directory.Has(offset, entryLength))
            malformed("damaged central directory");
        std::string name = directory.Text(offset + DIRECTORY_ENTRY_SIZE, nameLength);
        if (name.find('\0') != std::string::npos)
            malformed("member name holds a zero byte");
        char const type = ZipEntryType(directory.U32(offset + 38), name);
        std::uint32_t const size = directory.U32(offset + 24);
        if (size == 0xFFFFFFFF || directory.U32(offset + 20) == 0xFFFFFFFF || directory.U32(offset + 42) == 0xFFFFFFFF)
            malformed("zip64 is not supported");
        entries.push_back({std::move(name), type, size});
        offset += entryLength;
    }
    if (entries.size() != count)
    {
        malformed("the end of central directory counts " + std::to_string(count) +
                  " entries, the central directory holds " + std::to_string(entries.size()));
    }
    return entries;
}

std::string ArchiveListing::Refusal(std::vector<Entry> const& entries)
{
    for (auto const& entry : entries)
    {
        if (LeavesTheFolder(entry.name))
            return "member outside the archive folder: " + entry.name;
        if (entry.type != '-' && entry.type != 'd')
            return "member is not a plain file or folder: " + entry.name;
    }
    return {};
}

std::string ArchiveListing::Refusal(std::vector<Entry> const& entries, std::string const& folder,
                                    std::optional<std::uint64_t> freeSpace, std::uint64_t margin)
{
    std::string refusal = Refusal(entries);
    if (!refusal.empty())
        return refusal;
    if (!freeSpace)
        return "the free space of " + folder + " cannot be read";
    std::uint64_t total = 0;
    for (auto const& entry : entries)
        total += std::min(entry.size, ~std::uint64_t{0} - total);
    if (*freeSpace >= margin && total <= *freeSpace - margin)
        return {};
    return "it expands to " + std::to_string(total) + " bytes, more than the " + std::to_string(*freeSpace) +
           " bytes free in " + folder + " less " + std::to_string(margin) + " bytes kept free";
}

bool ArchiveListing::HoldsFile(std::vector<Entry> const& entries, std::string const& name)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](Entry const& entry)
                       { return entry.type == '-' && (entry.name == name || entry.name == "./" + name); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
