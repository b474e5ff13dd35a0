// One call the game made of the desktop host, as kept in its call log: the host method, its
// signature and the arguments in order. A plain record for tests and the debug log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HostCall {
    std::string method;
    std::string signature;
    std::vector<int64_t> args;

    bool operator==(const HostCall& o) const {
        return method == o.method && signature == o.signature && args == o.args;
    }
};
