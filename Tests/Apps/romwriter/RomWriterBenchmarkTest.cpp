// romwriter-benchmark in a shared folder: its files go into a folder of its
// own, so a name planted there beforehand is never written through.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Qor/SystemTools/ProcessRunner.h"
#include "Support/ProgramRun.h"

namespace
{

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(RomWriterBenchmarkTest, LinksPlantedInTheSharedFolderAreNotWrittenThrough)
{
    std::string shared = (fs::temp_directory_path() / "romwriter-benchmark-test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(&shared[0]), nullptr);
    const fs::path folder(shared);
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "keep\n";
    for (const char* planted : {"romwriter-bench-image.bin", "romwriter-bench-target.bin"})
        fs::create_symlink(victim, folder / planted);

    Qor::SystemTools::ProcessOptions options;
    options.deadline = std::chrono::minutes(5);
    const auto run = QorTest::RunProgram({QOR_ROMWRITER_BENCHMARK, shared, "1"}, options);
    EXPECT_TRUE(run.Succeeded()) << run.output;
    EXPECT_TRUE(ReadText(victim) == "keep\n") << "the planted link was written through";
    // Its own folder is gone again: only what was there before is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
    fs::remove_all(folder);
}
