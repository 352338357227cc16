/*
 * Writes a boot-loader image to a device or file when it is newer than the installed one.
 * RomWriterMain parses the options and reads the 512-byte version header from the target and from
 * the image. Unless --force is given, it compares their magic and version. WriteImage then checks
 * sizes and overlap before writing anything, copies the image in 64 KiB chunks, optionally zeroes
 * the 8 KiB environment area and syncs. Each failure is printed and returned as a negative code.
 */
#include "Qor/RomWriter/RomWriter.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor::RomWriter
{
namespace
{

// The largest offset accepted, so every offset stays a non-negative signed 64-bit value; sums are
// checked against it before they are formed.
constexpr uint64_t kMaxOffset = static_cast<uint64_t>(INT64_MAX);

// Bytes are taken least significant first: 01 02 00 00 gives 0x201.
uint64_t LittleEndian(const unsigned char* p, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

void PrintUsage()
{
    std::puts("Usage : ");
    std::puts("romwriter --fn [u-boot bin] --tgt [target dev] [--clear] [--force] ");
}

// Closes what is open when the routine ends, whatever the path.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded.
    bool Close()
    {
        // The descriptor is marked released before closing, so the destructor never closes it a
        // second time, even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// False on a read error, or with errno 0 when the file ends first.
bool ReadFully(int fd, unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        // Partial reads resume where they stopped, and EINTR retries the call.
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = 0;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteFully(int fd, const unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // A write of 0 bytes would make no progress, so it fails with EIO to give perror a
            // reason.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The size of a block device or a regular file; nothing for other kinds.
std::optional<uint64_t> Capacity(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    if (S_ISBLK(st.st_mode))
    {
        uint64_t size = 0;
        // A block device's st_size is 0, so its size in bytes comes from the BLKGETSIZE64 ioctl.
        if (::ioctl(fd, BLKGETSIZE64, &size) != 0)
            return std::nullopt;
        return size;
    }
    if (S_ISREG(st.st_mode))
        return static_cast<uint64_t>(st.st_size);
    return std::nullopt;
}

bool SeekTo(int fd, uint64_t offset)
{
    return ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

} // namespace

uint32_t BootLoaderVersionHeader::Magic() const
{
    // The magic is bytes 0 to 3; bytes 4 to 7 are read by none of these accessors.
    return static_cast<uint32_t>(LittleEndian(bytes, 4));
}
uint64_t BootLoaderVersionHeader::Version() const
{
    // The version is bytes 8 to 15 taken as one unsigned number, so newer versions must compare
    // greater as integers.
    return LittleEndian(bytes + 8, 8);
}
int BootLoaderVersionHeader::TextLength() const
{
    // Bounded by the 496-byte field, so a label without a 0 byte stops at the header's end (16 +
    // 496 = 512).
    return static_cast<int>(strnlen(Text(), 496));
}

std::optional<uint64_t> ParseOffset(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    int base = 10;
    const char* digits = text;
    // Only an 0x or 0X prefix selects hexadecimal; a leading 0 alone stays decimal, so "010" is
    // ten.
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        base = 16;
        digits = text + 2;
    }
    // strtoull alone would take spaces, a sign or a second "0x".
    if (*digits == '\0')
        return std::nullopt;
    for (const char* p = digits; *p != '\0'; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        if (!(base == 10 ? std::isdigit(c) : std::isxdigit(c)))
            return std::nullopt;
    }
    // strtoull reports overflow only through errno, hence the reset; twenty nines overflow and are
    // refused, as is anything above INT64_MAX.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(digits, &end, base);
    if (errno != 0 || *end != '\0' || value > kMaxOffset)
        return std::nullopt;
    return value;
}

int ReadVersionHeader(const char* path, BootLoaderVersionHeader& header, uint64_t offset)
{
    Descriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    if (!file.Valid())
    {
        std::printf("Cannot open %s\n", path);
        return -3;
    }
    if (offset > kMaxOffset || !SeekTo(file.Get(), offset))
    {
        std::perror("lseek failed\n");
        return -4;
    }
    if (!ReadFully(file.Get(), header.bytes, sizeof header.bytes))
    {
        // A short file or device sets no errno: say what happened instead of "Success".
        if (errno == 0)
            std::fprintf(stderr, "read failed\n: fewer than %zu bytes could be read\n", sizeof header.bytes);
        else
            std::perror("read failed\n");
        return -5;
    }
    return 0;
}

int WriteImage(const char* source, const char* target, uint64_t targetOffset, bool clear, uint64_t environmentOffset)
{
    std::printf("Updating bootloader...");
    std::fflush(stdout);
    // One buffer serves both the copy and the zeroing: 65536 bytes covers the 8192-byte
    // environment area.
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(kCopyBufferSize));
    if (buffer == nullptr)
    {
        std::puts("Malloc failed");
        return -12;
    }
    struct BufferRelease
    {
        unsigned char* p;
        ~BufferRelease() { std::free(p); }
    } release{buffer};

    Descriptor in(::open(source, O_RDONLY | O_CLOEXEC));
    Descriptor out(::open(target, O_RDWR | O_CLOEXEC));
    if (!in.Valid() || !out.Valid())
    {
        std::perror("Cannot open file\n");
        return -23;
    }
    // The source's size comes from seeking to its end, then back to 0 for the copy.
    const off_t end = ::lseek(in.Get(), 0, SEEK_END);
    if (end < 0 || ::lseek(in.Get(), 0, SEEK_SET) != 0)
    {
        std::perror("Cannot read source\n");
        return -5;
    }
    const uint64_t size = static_cast<uint64_t>(end);
    // Written as a subtraction, so that targetOffset + size, used below, stays within kMaxOffset.
    if (size > kMaxOffset - targetOffset)
    {
        std::puts("Target too small");
        return -5;
    }
    // Checked before anything is written: the zeroed area must not eat the image.
    if (clear && environmentOffset < targetOffset + size && targetOffset < environmentOffset + kEnvironmentSize)
    {
        std::puts("Environment area overlaps the image");
        return -2;
    }
    // When no capacity can be found, for example for a character device, the size checks are
    // skipped and writing goes ahead.
    if (const auto capacity = Capacity(out.Get()))
    {
        const bool imageFits = targetOffset + size <= *capacity;
        const bool areaFits = !clear || environmentOffset + kEnvironmentSize <= *capacity;
        if (!imageFits || !areaFits)
        {
            std::puts("Target too small");
            return -5;
        }
    }
    if (!SeekTo(out.Get(), targetOffset))
    {
        std::perror("Cannot seek target dev\n");
        return -5;
    }
    // Exactly size bytes are copied; a source that ends early fails in ReadFully instead of
    // leaving a silent short image.
    for (uint64_t left = size; left > 0;)
    {
        const size_t chunk = static_cast<size_t>(left < kCopyBufferSize ? left : kCopyBufferSize);
        if (!ReadFully(in.Get(), buffer, chunk))
        {
            std::perror("Cannot read source\n");
            return -5;
        }
        if (!WriteFully(out.Get(), buffer, chunk))
        {
            std::perror("Cannot write dest\n");
            return -5;
        }
        left -= chunk;
    }
    if (clear)
    {
        if (!SeekTo(out.Get(), environmentOffset))
        {
            std::perror("Cannot seek target dev\n");
            return -5;
        }
        std::memset(buffer, 0, kEnvironmentSize);
        if (!WriteFully(out.Get(), buffer, kEnvironmentSize))
        {
            std::perror("Cannot write dest\n");
            return -5;
        }
    }
    // Success only once the data has reached the device.
    if (::fsync(out.Get()) != 0 || !out.Close())
    {
        std::perror("Cannot write dest\n");
        return -5;
    }
    std::puts("success");
    return 0;
}

int RomWriterMain(int argc, char** argv)
{
    std::puts("romwriter");
    std::puts("----------");
    if (argc < 2)
    {
        PrintUsage();
        return -1;
    }
    const char* source = nullptr;
    const char* target = nullptr;
    const char* targetOffsetText = nullptr;
    const char* environmentOffsetText = nullptr;
    bool clear = false;
    bool force = false;
    for (int i = 1; i < argc; ++i)
    {
        // A value is taken from the next argument without skipping it, so "--fn --clear" both sets
        // clear and uses "--clear" as the path. A value option given last gets null, and a
        // repeated option keeps its last value.
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(argv[i], "--fn") == 0)
            source = next;
        if (std::strcmp(argv[i], "--tgt") == 0)
            target = next;
        if (std::strcmp(argv[i], "--tgt_offset") == 0)
            targetOffsetText = next;
        if (std::strcmp(argv[i], "--env_offset") == 0)
            environmentOffsetText = next;
        if (std::strcmp(argv[i], "--clear") == 0)
            clear = true;
        if (std::strcmp(argv[i], "--force") == 0)
            force = true;
    }
    // Missing offsets default to 0 for the image and 0x100000 for the environment. An offset that
    // does not parse leaves the optional empty and fails the check below.
    const auto targetOffset = targetOffsetText ? ParseOffset(targetOffsetText) : std::optional<uint64_t>(0);
    const auto environmentOffset =
        environmentOffsetText ? ParseOffset(environmentOffsetText) : std::optional<uint64_t>(kDefaultEnvironmentOffset);
    // The last condition keeps targetOffset + 0xFFE00 within kMaxOffset for the target's header
    // read.
    if (source == nullptr || *source == '\0' || target == nullptr || *target == '\0' || !targetOffset ||
        !environmentOffset || *targetOffset > kMaxOffset - kVersionHeaderOffset)
    {
        std::puts("Invalid arguments");
        PrintUsage();
        return -2;
    }

    BootLoaderVersionHeader installed{};
    BootLoaderVersionHeader update{};
    // The target is read first, so an unreadable device is reported before the image is opened;
    // its code becomes the exit code.
    if (const int rc = ReadVersionHeader(target, installed, *targetOffset + kVersionHeaderOffset); rc != 0)
    {
        std::puts("Cannot get Target Version");
        return rc;
    }
    if (const int rc = ReadVersionHeader(source, update, kVersionHeaderOffset); rc != 0)
    {
        std::puts("Cannot get Source Version");
        return rc;
    }
    const auto offset = static_cast<unsigned long long>(*targetOffset);
    if (force)
    {
        std::printf("Force Replacing version %.*s with version %.*s on dev %s at offset %llu\n", installed.TextLength(),
                    installed.Text(), update.TextLength(), update.Text(), target, offset);
    }
    else
    {
        // Without --force, a target header lacking the magic, or an image whose magic differs,
        // returns 0 with no message and nothing written.
        if (installed.Magic() != kVersionHeaderMagic || update.Magic() != installed.Magic())
            return 0;
        std::puts("Signature Match");
        if (update.Version() <= installed.Version())
        {
            std::printf("No upgrade : installed %.*s, updfile %.*s\n", installed.TextLength(), installed.Text(),
                        update.TextLength(), update.Text());
            return 0;
        }
        std::printf("Replacing version %.*s with version %.*s on dev %s at offset %llu\n", installed.TextLength(),
                    installed.Text(), update.TextLength(), update.Text(), target, offset);
    }
    return WriteImage(source, target, *targetOffset, clear, *environmentOffset);
}

} // namespace Qor::RomWriter
