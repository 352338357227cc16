/*
 * Keeps one 32-bit and one 64-bit engine per thread, so concurrent draws share no state. The
 * bounded draw can return both min and max.
 */
#include "Qor/Monitoring/RandomNumberGenerator.h"

namespace Qor::Monitoring
{

std::mt19937& RandomNumberGenerator::UI32Generator()
{
    thread_local std::mt19937 engine(std::random_device{}());
    return engine;
}

std::mt19937_64& RandomNumberGenerator::UI64Generator()
{
    thread_local std::mt19937_64 engine(std::random_device{}());
    return engine;
}

int RandomNumberGenerator::GetRandomValue(int min, int max)
{
    return std::uniform_int_distribution<int>(min, max)(UI32Generator());
}

int64_t RandomNumberGenerator::GetRandomValue()
{
    // The unsigned 64-bit draw is converted to a signed type, so results can be negative.
    return static_cast<int64_t>(UI64Generator()());
}

} // namespace Qor::Monitoring
