#pragma once

#include <cstdint>
#include <string>

namespace Qor::StandIns::ServiceBoard
{
// The archive the stand-in streams for a board path: byte i of it.
inline unsigned char archiveByte(const std::string& boardPath, uint64_t index)
{
    return static_cast<unsigned char>((index * 31u + boardPath.size() * 7u + (index >> 8)) & 0xFFu);
}

inline std::string archiveBytes(const std::string& boardPath, uint64_t size)
{
    std::string bytes(static_cast<size_t>(size), '\0');
    for (uint64_t i = 0; i < size; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(archiveByte(boardPath, i));
    return bytes;
}

constexpr uint64_t DefaultArchiveSize = 100000;
} // namespace Qor::StandIns::ServiceBoard
