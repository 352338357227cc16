#pragma once

#include <cstdint>
#include <random>

namespace Qor::Monitoring
{

// Per-thread Mersenne Twister engines, each seeded once from the system's
// nondeterministic source on the thread's first draw.
class RandomNumberGenerator
{
public:
    static int GetRandomValue(int min, int max);
    static int64_t GetRandomValue();
    static std::mt19937& UI32Generator();
    static std::mt19937_64& UI64Generator();
};

} // namespace Qor::Monitoring
