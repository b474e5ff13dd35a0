// Head/tail block exchange of the scrambled art files.
#include "draw/ImageScramble.h"

#include <algorithm>

bool ImageScramble::exchangeBlocks(std::vector<uint8_t>& data) {
    if (!canExchange(data.size())) {
        return false;
    }
    std::swap_ranges(data.begin(), data.begin() + kBlockSize, data.end() - kBlockSize);
    return true;
}

bool ImageScramble::isScrambledName(const std::string& fileName) {
    return fileName.find(".pdt") != std::string::npos || fileName.find(".jdt") != std::string::npos;
}
