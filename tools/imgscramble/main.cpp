// imgscramble IN OUT: writes IN with its head and tail blocks exchanged. Running it again on the
// result gives the original file back, so the same command scrambles and unscrambles.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "draw/ImageScramble.h"

namespace {

bool readWhole(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeWhole(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    out.close();
    return static_cast<bool>(out);
}

int usage() {
    std::fprintf(stderr,
                 "usage: imgscramble IN OUT\n"
                 "  Exchanges the first and last %zu bytes of IN and writes OUT; the same command\n"
                 "  turns a .png/.jpg into a .pdt/.jdt and back.\n",
                 ImageScramble::kBlockSize);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return usage();
    }
    std::vector<uint8_t> data;
    if (!readWhole(argv[1], data)) {
        std::fprintf(stderr, "imgscramble: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!ImageScramble::exchangeBlocks(data)) {
        std::fprintf(stderr, "imgscramble: %s is shorter than two %zu-byte blocks\n", argv[1],
                     ImageScramble::kBlockSize);
        return 1;
    }
    if (!writeWhole(argv[2], data)) {
        std::fprintf(stderr, "imgscramble: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
