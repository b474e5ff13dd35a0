// monkey [--seed N] [--seconds S] [--save FILE]: random gestures over every screen of the real
// game, headless on the screen stage, checking the save after every frame. Prints what it
// reached; exits 1 at the first fault (with the inputs that led to it), 2 on a bad argument.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Monkey.h"

namespace {

bool parse(int argc, char** argv, MonkeyOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        char* end = nullptr;
        if (arg == "--seed") {
            o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), &end, 10));
        } else if (arg == "--seconds") {
            o.seconds = std::strtod(value.c_str(), &end);
            if (o.seconds <= 0) return false;
        } else if (arg == "--save") {
            o.startSave = value;
            continue;
        } else {
            return false;
        }
        if (!end || *end != '\0') return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    MonkeyOptions options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: monkey [--seed N] [--seconds S] [--save FILE]\n");
        return 2;
    }
    Monkey monkey(options);
    const bool ok = monkey.run();
    std::printf("%s", monkey.report().c_str());
    if (!ok) {
        std::fprintf(stderr, "%s", monkey.failure().c_str());
        return 1;
    }
    return 0;
}
