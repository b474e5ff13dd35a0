// tovrel: the desktop entry point of the game. Parses the command line and hands over to the app.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: tovrel [--headless] [--data-dir DIR] [--assets DIR] [--seconds N]\n"
                      "              [--screenshot FILE] [--clock EPOCH] [--help]");
            return 0;
        }
    }
    std::fprintf(stderr, "tovrel: the game is not assembled yet\n");
    return 1;
}
