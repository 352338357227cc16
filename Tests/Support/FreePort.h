#pragma once

#include <netinet/in.h>

#include <vector>

namespace QorTest
{

// `count` distinct TCP ports nobody listens on at the moment, found by binding
// to `address` (host order). All are held until every one is found.
std::vector<int> FreePorts(int count, in_addr_t address = INADDR_LOOPBACK);

// One such port, free on every address unless told otherwise.
int FreePort(in_addr_t address = INADDR_ANY);

} // namespace QorTest
