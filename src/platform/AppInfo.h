// The app information the host sends once at start-up: six display strings (already UTF-8) and
// two integers. The game shows only the fourth string; the rest is kept for the run and unused.
// A plain record: no behaviour, nothing here talks to the host.
#pragma once

#include <cstdint>
#include <string>

constexpr int kAppInfoStringCount = 6;
constexpr int kAppInfoIntCount = 2;

struct S_APP_INFO {
    std::string text[kAppInfoStringCount];  // in the order the host sends them; [3] is shown
    int32_t value[kAppInfoIntCount] = {0, 0};
};
