// romwriter as a process, on plain files in a temporary folder.
#include "Qor/RomWriter/RomWriter.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Support/ChildProcess.h"

namespace
{

namespace fs = std::filesystem;
using Qor::RomWriter::kVersionHeaderMagic;
using Qor::RomWriter::kVersionHeaderOffset;
using Bytes = std::vector<unsigned char>;

// 1 << 20 is 1048576, which fits in an int before it is widened.
constexpr uint64_t MiB = 1 << 20;

struct Outcome
{
    // Also -1 when the child had not ended by the two-minute wait in RunRomWriter.
    int status = -1; // exit status, or -1 when killed
    std::string out;
    std::string err;
};

// A missing file gives an empty string, because the stream fails and the iterator range is empty.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs romwriter with the arguments; a file-size limit is set in the child
// with SIGXFSZ ignored, as "ulimit -f" in a shell that traps the signal.
Outcome RunRomWriter(const fs::path& dir, const std::vector<std::string>& args,
                     std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    QorTest::ChildLaunch launch;
    launch.arguments = {QOR_ROMWRITER_PROGRAM};
    launch.arguments.insert(launch.arguments.end(), args.begin(), args.end());
    launch.outputFile = out;
    launch.errorFile = err;
    // Zero is passed when no limit is asked for.
    launch.maximumFileSize = fileSizeLimit.value_or(0);
    QorTest::ChildProcess romwriter(std::move(launch));
    const QorTest::ChildEnding ending = romwriter.WaitForEnd(std::chrono::minutes(2));
    EXPECT_TRUE(ending.ended) << "romwriter did not end within 2 minutes";
    Outcome run;
    // A run that did not end still returns an Outcome, with status -1 and whatever output was
    // written so far.
    run.status = ending.exited ? ending.exitCode : -1;
    run.out = ReadText(out);
    run.err = ReadText(err);
    return run;
}

// PutHeader lays a header out at a given position. The 4-byte magic is at +0 and the 8-byte
// version at +8, both little-endian. The text field runs from +16 to +512, 496 bytes.
struct Header
{
    uint32_t magic;
    uint64_t version;
    std::string text;
};

// Bytes are written one by one, so the layout does not depend on the host's byte order. Bytes +4
// to +7 are left as they were.
void PutHeader(Bytes& bytes, uint64_t at, const Header& h)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(h.magic >> (8 * i));
    for (int i = 0; i < 8; ++i)
        bytes[at + 8 + i] = static_cast<unsigned char>(h.version >> (8 * i));
    // The field is zeroed first, so shorter text ends with zeros. A 496-byte text fills it with no
    // terminating zero.
    std::fill(bytes.begin() + at + 16, bytes.begin() + at + 512, 0);
    std::memcpy(&bytes[at + 16], h.text.data(), std::min<size_t>(h.text.size(), 496));
}

// Bytes that differ with the seed, so a copy at the wrong place shows.
Bytes Pattern(size_t size, unsigned seed)
{
    // Different seeds give different bytes. At i = 1, seed 7 gives 138 >> 3 = 17, and seed 99
    // gives 230 >> 3 = 28.
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 131 + seed) >> 3);
    return bytes;
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes ReadFile(const fs::path& path)
{
    const std::string s = ReadText(path);
    return Bytes(s.begin(), s.end());
}

bool SameAt(const Bytes& device, uint64_t at, const Bytes& image)
{
    // The size check comes first, so std::equal never reads past the end of the device.
    return device.size() >= at + image.size() && std::equal(image.begin(), image.end(), device.begin() + at);
}

class RomWriterTest : public ::testing::Test
{
protected:
    // Each test gets its own folder, removed again in TearDown.
    void SetUp() override
    {
        char name[] = "/tmp/romwriter-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        image_ = dir_ / "u-boot.bin";
        device_ = dir_ / "device.img";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // An image of the size with its header, and a device holding a header at
    // offset + 0xFFE00.
    void Prepare(const Header& installed, const Header& update, uint64_t imageSize = MiB + 3392, uint64_t offset = 0,
                 uint64_t deviceSize = 4 * MiB)
    {
        // The image and the device use different seeds, so any byte the tool copies shows up as a
        // change against deviceBytes_.
        imageBytes_ = Pattern(imageSize, 7);
        PutHeader(imageBytes_, kVersionHeaderOffset, update);
        WriteFile(image_, imageBytes_);
        deviceBytes_ = Pattern(deviceSize, 99);
        // The installed header is moved by the same offset that --tgt_offset names, so the tool
        // finds it where it looks.
        PutHeader(deviceBytes_, offset + kVersionHeaderOffset, installed);
        WriteFile(device_, deviceBytes_);
    }
    // The extra arguments come after --fn and --tgt, so they can override those two.
    Outcome Write(std::vector<std::string> extra = {}, std::optional<rlim_t> limit = std::nullopt)
    {
        std::vector<std::string> args{"--fn", image_.string(), "--tgt", device_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunRomWriter(dir_, args, limit);
    }
    // Compares the whole file with the bytes Prepare wrote.
    bool DeviceUnchanged() const { return ReadFile(device_) == deviceBytes_; }

    fs::path dir_, image_, device_;
    Bytes imageBytes_, deviceBytes_;
};

struct CompareCase
{
    const char* name;
    Header installed;
    Header update;
    bool force;
    bool written;
    // Whether "Signature Match" must appear on standard output.
    bool signatureMatch;
    const char* line; // expected on standard output
};

// A magic used to mark headers the tool must not accept without --force.
const uint32_t kForeign = 0x12345678;

// From the table, an image is written only when its version is greater than the installed one,
// compared as unsigned 64-bit. That is why 0x8000000000000000 counts as newer than 1. Equal
// versions are refused even when the texts differ. A foreign magic on either side stops the tool
// right after the banner. --force writes in every case and prints no "Signature Match", even when
// both magics are valid.
TEST_F(RomWriterTest, WritesOnlyANewerImageUnlessForced)
{
    const CompareCase cases[] = {
        {"newer",
         {kVersionHeaderMagic, 1, "v1"},
         {kVersionHeaderMagic, 2, "v2"},
         false,
         true,
         true,
         "Replacing version v1 with version v2 on dev "},
        {"equal",
         {kVersionHeaderMagic, 5, "v5"},
         {kVersionHeaderMagic, 5, "v5b"},
         false,
         false,
         true,
         "No upgrade : installed v5, updfile v5b\n"},
        {"older",
         {kVersionHeaderMagic, 9, "v9"},
         {kVersionHeaderMagic, 3, "v3"},
         false,
         false,
         true,
         "No upgrade : installed v9, updfile v3\n"},
        {"unsigned",
         {kVersionHeaderMagic, 1, "v1"},
         {kVersionHeaderMagic, 0x8000000000000000ull, "vhigh"},
         false,
         true,
         true,
         "Replacing version v1 with version vhigh"},
        {"foreign device", {kForeign, 1, "x"}, {kVersionHeaderMagic, 2, "v2"}, false, false, false, "----------\n"},
        {"foreign image", {kVersionHeaderMagic, 1, "v1"}, {kForeign, 2, "x"}, false, false, false, "----------\n"},
        {"forced foreign",
         {kForeign, 1, "x"},
         {kVersionHeaderMagic, 2, "v2"},
         true,
         true,
         false,
         "Force Replacing version x with version v2 on dev "},
        {"forced older",
         {kVersionHeaderMagic, 9, "v9"},
         {kVersionHeaderMagic, 3, "v3"},
         true,
         true,
         false,
         "Force Replacing version v9 with version v3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both files are rebuilt for each case, so no case sees the device an earlier case wrote.
        Prepare(c.installed, c.update);
        const Outcome run = Write(c.force ? std::vector<std::string>{"--force"} : std::vector<std::string>{});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        // rfind with position 0 tests whether the output starts with the banner.
        EXPECT_EQ(run.out.rfind("romwriter\n----------\n", 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Signature Match") != std::string::npos, c.signatureMatch) << run.out;
        if (c.written)
        {
            EXPECT_NE(run.out.find("Updating bootloader...success\n"), std::string::npos) << run.out;
            const Bytes device = ReadFile(device_);
            EXPECT_TRUE(SameAt(device, 0, imageBytes_));
            // Bytes past the end of the image must keep their old values.
            EXPECT_TRUE(std::equal(device.begin() + imageBytes_.size(), device.end(),
                                   deviceBytes_.begin() + imageBytes_.size()));
        }
        else
        {
            EXPECT_TRUE(DeviceUnchanged());
            if (!c.signatureMatch)
            {
                // A foreign header leaves nothing on standard output but the banner.
                EXPECT_EQ(run.out, "romwriter\n----------\n");
            }
        }
    }
}

TEST_F(RomWriterTest, VersionTextStopsAtTheEndOfItsField)
{
    // Equal versions make this a refusal. Its message prints exactly 496 'a's, so reading the text
    // stops at +512 instead of running on into the pattern bytes behind it.
    Prepare({kVersionHeaderMagic, 1, std::string(496, 'a')}, {kVersionHeaderMagic, 1, "b"});
    const Outcome run = Write();
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("No upgrade : installed " + std::string(496, 'a') + ", updfile b\n"), std::string::npos)
        << run.out;
}

// The rules from the table: decimal digits, or hex after 0x or 0X. A leading zero stays decimal,
// so "0100" is 100. Signs, spaces, an empty text and a bare prefix are rejected.
// 9223372036854775807 (2^63 - 1) is the largest value accepted. 2^63 is rejected although it fits
// in 64 bits.
TEST(RomWriterOffsets, ParsesDecimalAndHexadecimalOnly)
{
    const struct
    {
        const char* text;
        std::optional<uint64_t> value;
    } cases[] = {
        {"0", 0},
        {"4096", 4096},
        {"0x1000", 4096},
        {"0X1f", 31},
        {"0100", 100},
        {"9223372036854775807", 9223372036854775807ull},
        {"0x100000000", 0x100000000ull},
        {"12ab", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"0x0x1", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551616", std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Qor::RomWriter::ParseOffset(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST_F(RomWriterTest, HexadecimalTargetOffsetPlacesHeaderAndImage)
{
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, MiB + 3392, 0x1000);
    const Outcome run = Write({"--tgt_offset", "0x1000"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // 0x1000 is printed as the decimal 4096.
    EXPECT_NE(run.out.find("at offset 4096\n"), std::string::npos) << run.out;
    const Bytes device = ReadFile(device_);
    EXPECT_TRUE(SameAt(device, 0x1000, imageBytes_));
    // The bytes before the offset must be untouched.
    EXPECT_TRUE(std::equal(device.begin(), device.begin() + 0x1000, deviceBytes_.begin()));
}

TEST_F(RomWriterTest, ClearZeroesTheEnvironmentAreaFromTheDeviceStart)
{
    // Image at 2 MiB; the area stays at its absolute 1 MiB.
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, MiB, 2 * MiB);
    const Outcome run = Write({"--tgt_offset", "2097152", "--clear"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const Bytes device = ReadFile(device_);
    EXPECT_TRUE(SameAt(device, 2 * MiB, imageBytes_));
    // With no --env_offset, 8192 bytes at 1 MiB are zeroed.
    EXPECT_TRUE(std::all_of(device.begin() + MiB, device.begin() + MiB + 8192, [](auto b) { return b == 0; }));
    // The first byte behind the area keeps its pattern value: ((1056768 * 131 + 99) >> 3) mod 256
    // = 12. This shows the area is exactly 8192 bytes.
    EXPECT_NE(device[MiB + 8192], 0);
    // Bytes before the area, 0 to 1 MiB, must be untouched.
    EXPECT_TRUE(std::equal(device.begin(), device.begin() + MiB, deviceBytes_.begin()));

    // Right behind an image that ends at the given offset.
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, MiB);
    // An area starting at exactly the image's end, 0x100000, counts as no overlap.
    ASSERT_EQ(Write({"--clear", "--env_offset", "0x100000"}).status, 0);
    const Bytes adjacent = ReadFile(device_);
    EXPECT_TRUE(SameAt(adjacent, 0, imageBytes_));
    EXPECT_TRUE(std::all_of(adjacent.begin() + MiB, adjacent.begin() + MiB + 8192, [](auto b) { return b == 0; }));
}

TEST_F(RomWriterTest, ClearOverlappingTheImageIsRefusedBeforeWriting)
{
    const struct
    {
        std::vector<std::string> args;
    } cases[] = {
        {{"--tgt_offset", "4096", "--clear"}},                      // image covers 1 MiB default
        {{"--clear", "--env_offset", "1040000"}},                   // area ends inside the image
        {{"--tgt_offset", "8192", "--clear", "--env_offset", "1"}}, // area ends just inside it
    };
    for (const auto& c : cases)
    {
        // The offset is taken from the first argument, so the device header sits where the tool
        // will read it.
        const uint64_t offset = c.args[0] == "--tgt_offset" ? std::stoull(c.args[1]) : 0;
        Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, MiB, offset);
        const Outcome run = Write(c.args);
        // 254 is the same status as invalid arguments, and the device is checked unchanged
        // afterwards.
        EXPECT_EQ(run.status, 254) << run.out;
        EXPECT_NE(run.out.find("Environment area overlaps the image"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("success"), std::string::npos);
        EXPECT_TRUE(DeviceUnchanged());
    }
}

// The statuses from the table: 255 for no arguments at all, 254 for invalid arguments, 253 when a
// file cannot be opened, and 251 when a 512-byte header cannot be read whole.
TEST_F(RomWriterTest, ArgumentAndHeaderFailuresEndWithTheirCodes)
{
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"});
    // This file is only 100 bytes longer than the header position, so just 100 of the header's 512
    // bytes can be read.
    WriteFile(dir_ / "short.img", Bytes(kVersionHeaderOffset + 100));
    // At 100 bytes, this file ends before the header position itself.
    WriteFile(dir_ / "tiny.img", Bytes(100));
    const std::string img = image_.string(), dev = device_.string(), shortDev = (dir_ / "short.img").string();
    const std::string tinyDev = (dir_ / "tiny.img").string();
    const char* const shortRead = "read failed\n: fewer than 512 bytes could be read\n";
    const std::string missing = (dir_ / "missing").string();
    const struct
    {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"no argument", {}, 255, "Usage : \nromwriter --fn [u-boot bin] --tgt [target dev] [--clear] [--force] \n", ""},
        {"fn last", {"--tgt", dev, "--fn"}, 254, "Invalid arguments\nUsage : \n", ""},
        {"tgt missing", {"--fn", img, "--force"}, 254, "Invalid arguments\n", ""},
        {"empty fn", {"--fn", "", "--tgt", dev}, 254, "Invalid arguments\n", ""},
        {"bad offset", {"--fn", img, "--tgt", dev, "--tgt_offset", "12ab"}, 254, "Invalid arguments\n", ""},
        {"signed offset", {"--fn", img, "--tgt", dev, "--env_offset", "-1"}, 254, "Invalid arguments\n", ""},
        {"no device", {"--fn", img, "--tgt", missing}, 253, "Cannot open ", ""},
        {"no image", {"--fn", missing, "--tgt", dev}, 253, "Cannot get Source Version\n", ""},
        {"short device", {"--fn", img, "--tgt", shortDev, "--force"}, 251, "Cannot get Target Version\n", shortRead},
        {"device shorter than the header position",
         {"--fn", img, "--tgt", tinyDev},
         251,
         "Cannot get Target Version\n",
         shortRead},
        {"short image", {"--fn", shortDev, "--tgt", dev}, 251, "Cannot get Source Version\n", shortRead},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Outcome run = RunRomWriter(dir_, c.args);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        EXPECT_EQ(run.out.rfind("romwriter\n----------\n", 0), 0u);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Success"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Updating"), std::string::npos);
    }
    // No failing case, including the forced one, may have touched the real device.
    EXPECT_TRUE(DeviceUnchanged());
}

TEST_F(RomWriterTest, LaterOptionOverridesAndUnknownArgumentsAreIgnored)
{
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"});
    // The second --fn replaces the nonexistent path, and --bogus is skipped.
    const Outcome run =
        RunRomWriter(dir_, {"--fn", "/nonexistent", "--bogus", "--tgt", device_.string(), "--fn", image_.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(SameAt(ReadFile(device_), 0, imageBytes_));
}

TEST_F(RomWriterTest, TargetTooSmallForTheImageIsRefusedBeforeWriting)
{
    // The header fits, the image does not.
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, 2 * MiB, 0, MiB + 4096);
    Outcome run = Write();
    EXPECT_EQ(run.status, 251);
    EXPECT_NE(run.out.find("Target too small"), std::string::npos) << run.out;
    EXPECT_TRUE(DeviceUnchanged());

    // The cleared area lies beyond the end.
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, MiB, 0, MiB + 4096);
    run = Write({"--clear"});
    EXPECT_EQ(run.status, 251);
    EXPECT_TRUE(DeviceUnchanged());
}

TEST_F(RomWriterTest, WriteStoppedByTheFileSizeLimitIsAFailure)
{
    Prepare({kVersionHeaderMagic, 1, "v1"}, {kVersionHeaderMagic, 2, "v2"}, 3 * MiB, 0, 4 * MiB);
    // Writes past the 2 MiB position fail, although the device file is 4 MiB long. The 3 MiB copy
    // is stopped partway and has to end in status 251, not "success".
    const Outcome run = Write({}, 2 * MiB);
    EXPECT_EQ(run.status, 251) << run.out << run.err;
    EXPECT_NE(run.err.find("Cannot write dest\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("success"), std::string::npos) << run.out;
}

// A static 64-bit binary has no program interpreter and no dynamic segment. The test checks every
// program header for either type.
TEST(RomWriterProgram, IsStaticallyLinked)
{
    if (!QOR_ROMWRITER_STATIC)
        GTEST_SKIP() << "sanitizer builds link romwriter dynamically";
    std::ifstream in(QOR_ROMWRITER_PROGRAM, std::ios::binary);
    Elf64_Ehdr ehdr{};
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(&ehdr), sizeof ehdr));
    ASSERT_EQ(std::memcmp(ehdr.e_ident, ELFMAG, SELFMAG), 0);
    ASSERT_EQ(ehdr.e_ident[EI_CLASS], ELFCLASS64);
    for (int i = 0; i < ehdr.e_phnum; ++i)
    {
        Elf64_Phdr phdr{};
        // The program headers start at e_phoff and are e_phentsize bytes apart.
        in.seekg(static_cast<std::streamoff>(ehdr.e_phoff + i * ehdr.e_phentsize));
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(&phdr), sizeof phdr));
        EXPECT_NE(phdr.p_type, static_cast<Elf64_Word>(PT_INTERP)) << "has a program interpreter";
        EXPECT_NE(phdr.p_type, static_cast<Elf64_Word>(PT_DYNAMIC)) << "has a dynamic section";
    }
}

} // namespace
