#pragma once

#include <cstdint>
#include <optional>

namespace Qor::RomWriter
{

// The 512-byte version header of a boot-loader image, at 0xFFE00 of the image
// and at the target offset + 0xFFE00 of the device; little-endian.
struct BootLoaderVersionHeader
{
    unsigned char bytes[512];

    uint32_t Magic() const;
    uint64_t Version() const;
    // The label, up to its 0 byte or the end of its 496-byte field.
    const char* Text() const { return reinterpret_cast<const char*>(bytes + 16); }
    int TextLength() const;
};

constexpr uint32_t kVersionHeaderMagic = 0x1B514F52;
constexpr uint64_t kVersionHeaderOffset = 0xFFE00;
constexpr uint64_t kDefaultEnvironmentOffset = 0x100000;
constexpr uint64_t kEnvironmentSize = 8192;
constexpr uint64_t kCopyBufferSize = 65536;

// Decimal, or hexadecimal after "0x"; the whole text, no sign, fits in off_t.
std::optional<uint64_t> ParseOffset(const char* text);

// 0, or -3 (open), -4 (seek), -5 (short read).
int ReadVersionHeader(const char* path, BootLoaderVersionHeader& header, uint64_t offset);

// 0, or -2 (the cleared area overlaps the image), -5 (seek, read, write, size,
// sync or close), -12 (buffer), -23 (open).
int WriteImage(const char* source, const char* target, uint64_t targetOffset, bool clear, uint64_t environmentOffset);

// The program: options, header comparison, writing; returns the exit code.
int RomWriterMain(int argc, char** argv);

} // namespace Qor::RomWriter
