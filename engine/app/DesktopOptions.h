// The command line of the game executable, parsed into plain values. Parsing only: nothing
// here touches files, the clock or the display, so every option can be tested on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// An option the game adds to the command line. apply runs once the whole line has parsed (so a
// bad line applies nothing); it returns false to refuse the value.
struct ExtraOption {
    std::string name;       // e.g. "--host-answers"
    std::string valueName;  // e.g. "FILE"; empty for a flag without a value
    std::string help;
    std::function<bool(const std::string& value)> apply;
};

struct DesktopOptions {
    bool help = false;
    bool headless = false;
    bool softwareRenderer = false;
    std::string dataDir;     // empty: the per-user data directory
    std::string assetsDir;   // empty: the built-in default
    double seconds = 0;      // 0: run until quit (headless: kDefaultHeadlessSeconds)
    std::string screenshot;  // empty: none
    std::optional<int64_t> clockEpoch;

    static constexpr double kDefaultHeadlessSeconds = 10;

    // False with a message in `error` for an unknown option, a missing or bad value.
    static bool parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error,
                      const std::vector<ExtraOption>& extra = {});
    static std::string usage(const std::vector<ExtraOption>& extra = {});
};

}  // namespace eng
