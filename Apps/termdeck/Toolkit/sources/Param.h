#pragma once

#include <cstdint>
#include <string>

// The console's settings, one object for the whole run.
class Param
{
public:
    static Param& Instance();

    std::string ip = "127.0.0.1";
    uint16_t port = 1976;

private:
    Param() = default;
};
