#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace QorTest
{

// Polls until `condition` holds; the bound only keeps a broken test from
// hanging. False when the bound has passed first.
inline bool WaitUntil(std::function<bool()> const& condition,
                      std::chrono::milliseconds bound = std::chrono::seconds(30),
                      std::chrono::milliseconds poll = std::chrono::milliseconds(2))
{
    auto const deadline = std::chrono::steady_clock::now() + bound;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(poll);
    }
    return true;
}

} // namespace QorTest
