// What the sanitizer build checks holds also in a process that has run out of
// file descriptors, as the hostile-input tests make the daemons do.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace
{

// Used nowhere else, so the call below is its first checked member call.
struct Counter
{
    virtual ~Counter() = default;
    void Add() { ++count; }
    int count = 0;
};

TEST(SanitizerBuildTest, AMemberCallWithNoDescriptorLeftIsNoReport)
{
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0; fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
        taken.push_back(fd);

    auto counter = std::make_unique<Counter>();
    counter->Add();

    for (int fd : taken)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(counter->count, 1);
}

} // namespace
