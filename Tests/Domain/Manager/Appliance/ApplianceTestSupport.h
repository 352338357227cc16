#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ApplianceTest
{

// A throw-away folder; everything below it is removed at the end.
class TempDir
{
public:
    TempDir()
    {
        char pattern[] = "/tmp/appliance-test-XXXXXX";
        char const* made = mkdtemp(pattern);
        m_path = made != nullptr ? made : "";
        ::chmod(m_path.c_str(), 0755);
    }
    ~TempDir()
    {
        std::error_code ignored;
        for (auto const& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
        {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                ::chmod(entry.path().c_str(), 0755);
        }
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;

    std::string const& Path() const { return m_path; }
    std::string operator/(std::string const& relative) const { return m_path + "/" + relative; }

private:
    std::string m_path;
};

inline void WriteFile(std::string const& path, std::string const& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program that appends its arguments to a record file, then runs the body
// (for instance "echo text; exit 2"). Each call is one record; arguments are
// kept whole, newlines included.
class StandIn
{
public:
    StandIn(std::string path, std::string const& body = "exit 0")
        : m_path(std::move(path)),
          m_record(m_path + ".calls")
    {
        std::filesystem::remove(m_record);
        WriteFile(m_path,
                  "#!/bin/sh\n{ printf '%s\\0' \"$@\"; printf '\\036'; } >> '" + m_record + "'\n" + body + "\n");
        ::chmod(m_path.c_str(), 0755);
    }
    std::string const& Path() const { return m_path; }

    // The arguments of every call, in call order.
    std::vector<std::vector<std::string>> Calls() const
    {
        std::vector<std::vector<std::string>> calls;
        std::string const text = ReadFile(m_record);
        std::size_t begin = 0;
        for (std::size_t end; (end = text.find('\036', begin)) != std::string::npos; begin = end + 1)
        {
            std::vector<std::string> arguments;
            std::string const record = text.substr(begin, end - begin);
            for (std::size_t from = 0, to; (to = record.find('\0', from)) != std::string::npos; from = to + 1)
            {
                arguments.push_back(record.substr(from, to - from));
            }
            calls.push_back(arguments);
        }
        return calls;
    }

private:
    std::string m_path;
    std::string m_record;
};

struct ZipMember
{
    std::string name;
    std::string data;
    std::uint32_t mode = 0100644; // 0120777 with the target as data: a symbolic link
};

// The little-endian fields of a zip file.
inline void PutU16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void PutU32(std::string& s, std::uint32_t v)
{
    PutU16(s, v & 0xFFFF);
    PutU16(s, v >> 16);
}

// The two halves of a zip file of stored members: the entries, and the central
// directory that points at them as if they began at `base` in the file.
struct ZipParts
{
    std::string entries;
    std::string directory;
};

// Made by hand, so that any name or mode can be written.
inline ZipParts BuildZip(std::vector<ZipMember> const& members, std::uint32_t base = 0)
{
    auto crc32 = [](std::string const& data)
    {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char byte : data)
        {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    ZipParts zip;
    std::string& out = zip.entries;
    std::string& directory = zip.directory;
    for (auto const& member : members)
    {
        std::uint32_t const offset = base + static_cast<std::uint32_t>(out.size());
        std::uint32_t const crc = crc32(member.data);
        auto const size = static_cast<std::uint32_t>(member.data.size());
        auto const nameLength = static_cast<std::uint32_t>(member.name.size());
        PutU32(out, 0x04034b50);
        PutU16(out, 10);
        PutU16(out, 0);
        PutU16(out, 0);
        PutU16(out, 0);
        PutU16(out, 0x21);
        PutU32(out, crc);
        PutU32(out, size);
        PutU32(out, size);
        PutU16(out, nameLength);
        PutU16(out, 0);
        out += member.name + member.data;
        PutU32(directory, 0x02014b50);
        PutU16(directory, (3 << 8) | 30);
        PutU16(directory, 10);
        PutU16(directory, 0);
        PutU16(directory, 0);
        PutU16(directory, 0);
        PutU16(directory, 0x21);
        PutU32(directory, crc);
        PutU32(directory, size);
        PutU32(directory, size);
        PutU16(directory, nameLength);
        PutU16(directory, 0);
        PutU16(directory, 0);
        PutU16(directory, 0);
        PutU16(directory, 0);
        PutU32(directory, member.mode << 16);
        PutU32(directory, offset);
        directory += member.name;
    }
    return zip;
}

// An end of central directory; the count is written in its 16 bits, as a
// writer without zip64 does.
inline std::string EndRecord(std::size_t count, std::size_t directorySize, std::size_t directoryOffset,
                             std::size_t commentLength = 0)
{
    std::string end;
    PutU32(end, 0x06054b50);
    PutU16(end, 0);
    PutU16(end, 0);
    PutU16(end, static_cast<std::uint32_t>(count));
    PutU16(end, static_cast<std::uint32_t>(count));
    PutU32(end, static_cast<std::uint32_t>(directorySize));
    PutU32(end, static_cast<std::uint32_t>(directoryOffset));
    PutU16(end, static_cast<std::uint32_t>(commentLength));
    return end;
}

inline void WriteZip(std::string const& path, std::vector<ZipMember> const& members)
{
    ZipParts const zip = BuildZip(members);
    WriteFile(path, zip.entries + zip.directory + EndRecord(members.size(), zip.directory.size(), zip.entries.size()));
}

inline bool IsEmptyFolder(std::string const& path)
{
    return std::filesystem::is_directory(path) && std::filesystem::is_empty(path);
}

} // namespace ApplianceTest
