#include "engine/app/DesktopOptions.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/Program.h"

namespace eng {

namespace {

bool parseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v <= 0 || v > 1e7) return false;
    out = v;
    return true;
}

bool parseEpoch(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

std::string DesktopOptions::usage(const std::vector<ExtraOption>& extra) {
    std::string text =
        "usage: " + Program::current().name +
        " [options]\n"
        "  --headless         run on the offscreen renderer: no window, no audio device\n"
        "  --data-dir DIR     writable directory (the save file goes there)\n"
        "  --assets DIR       assets root (pictures, sounds, fonts)\n"
        "  --seconds N        run N seconds of game time at the fixed frame step, then quit\n"
        "                     (headless default: 10)\n"
        "  --screenshot FILE  write the last frame as PNG\n"
        "  --clock EPOCH      fixed wall clock in seconds, advancing with game time\n"
        "  --software         use the software renderer in the window\n"
        "  --help             show this help\n";
    for (const ExtraOption& o : extra) {
        std::string left = "  " + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        // A long option name gets its help on the next line, in the help column.
        if (left.size() >= 21) left += "\n";
        left.resize(left.size() < 21 ? 21 : left.size() + 21, ' ');
        text += left + o.help + "\n";
    }
    return text;
}

bool DesktopOptions::parse(const std::vector<std::string>& args, DesktopOptions& out,
                           std::string& error, const std::vector<ExtraOption>& extra) {
    out = DesktopOptions{};
    std::vector<std::pair<const ExtraOption*, std::string>> extraValues;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option " + a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--software") {
            out.softwareRenderer = true;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(out.assetsDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            if (!parseSeconds(v, out.seconds)) {
                error = "--seconds needs a positive number, not '" + v + "'";
                return false;
            }
        } else if (a == "--clock") {
            if (!value(v)) return false;
            int64_t epoch = 0;
            if (!parseEpoch(v, epoch)) {
                error = "--clock needs whole seconds since 1970, not '" + v + "'";
                return false;
            }
            out.clockEpoch = epoch;
        } else {
            auto it = std::find_if(extra.begin(), extra.end(),
                                   [&](const ExtraOption& o) { return o.name == a; });
            if (it == extra.end()) {
                error = "unknown option '" + a + "'";
                return false;
            }
            if (!it->valueName.empty() && !value(v)) return false;
            extraValues.push_back({&*it, it->valueName.empty() ? "" : v});
        }
    }
    for (auto& [option, optionValue] : extraValues) {
        if (option->apply && !option->apply(optionValue)) {
            error = "bad value for " + option->name +
                    (optionValue.empty() ? "" : ": '" + optionValue + "'");
            return false;
        }
    }
    return true;
}

}  // namespace eng
